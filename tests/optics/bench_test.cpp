// The bench model: defaults, scales, the precision list and graduations, and the image chain with
// the worked examples a teacher checks by hand.
#include "optics/bench.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "ui/numbers.h"

using namespace optics;

namespace {

// The drawing's inner size in the window, px.
constexpr double kSW = 1000;
constexpr double kSH = 344;

BenchState DefaultBench()
{
    BenchState s;
    LoadBench(s, kSW, kSH);
    ResetBench(s);
    return s;
}

std::string Shown(double v, int decimals)
{
    return num::NumberToText(num::RoundHalfEven(v, decimals));
}

TEST(BenchDefaults, ResetGivesTheDefaultBench)
{
    const BenchState s = DefaultBench();
    EXPECT_EQ(s.xMin, -1);
    EXPECT_EQ(s.xMax, 1);
    EXPECT_EQ(s.kx, kSW / 2);
    EXPECT_EQ(s.ky, kSH / 0.4);
    EXPECT_EQ(s.step, 0.02);
    EXPECT_EQ(s.objectPosition, -0.5);
    EXPECT_EQ(s.objectSize, 0.05);
    EXPECT_EQ(s.savedObjectPosition, -0.5);
    EXPECT_EQ(s.savedObjectSize, 0.05);
    EXPECT_EQ(s.element[1].abscissa, 0);
    EXPECT_EQ(s.element[2].abscissa, 0.5);
    EXPECT_EQ(s.element[3].abscissa, 0.75);
    EXPECT_EQ(s.element[3].focalLength, static_cast<double>(0.125f));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.element[i].radius, 0.1);
        EXPECT_FALSE(s.element[i].active);
    }
    // The default radius is a quarter of the initial vertical extent.
    EXPECT_EQ(kSH / 4 / s.ky, kDefaultRadius);
    EXPECT_EQ(s.screenPosition, 0.6);
    EXPECT_EQ(s.screenPixelX, kSW);
    EXPECT_EQ(s.autoTrace, 1);
    EXPECT_EQ(s.raysFromObject, 1);
    EXPECT_EQ(s.showArrows, 1);
    EXPECT_EQ(s.stepCount, 0);
    EXPECT_EQ(s.singleColour, 0);
    EXPECT_EQ(s.centredObject, 0);
}

TEST(BenchDefaults, NewBenchKeepsTheRetinaDistanceAndFocusesTheEyeOnIt)
{
    BenchState s = DefaultBench();
    s.retinaDistance = 0.2f;
    s.screenPixelX = 123;
    s.xMax = 3;
    ResetBench(s);
    EXPECT_EQ(s.retinaDistance, 0.2f);
    EXPECT_EQ(s.element[3].focalLength, static_cast<double>(0.2f));
    EXPECT_EQ(s.xMax, 1);
}

TEST(BenchScales, ConversionsBetweenMetresAndPixels)
{
    BenchState s = DefaultBench();
    EXPECT_EQ(s.Px(-1), 0);
    EXPECT_EQ(s.Px(0), 500);
    EXPECT_EQ(s.Px(1), 1000);
    EXPECT_EQ(s.Py(0), 172);
    EXPECT_EQ(s.Py(0.1), 86); // a radius of 0.1 m spans half the height
    EXPECT_EQ(s.Py(-0.2), 344);
    EXPECT_EQ(s.BenchX(500), 0); // the centre of the drawing reads exactly 0, 0
    EXPECT_EQ(s.BenchY(172), 0);
    EXPECT_DOUBLE_EQ(s.BenchX(s.Px(0.37)), 0.37);
}

TEST(BenchScales, ScreenAbscissaAndLimitsThatLeaveNoWidth)
{
    BenchState s = DefaultBench();
    ComputeScales(s, true);
    EXPECT_EQ(s.screenPixelX, 800);
    ComputeScales(s, false);
    EXPECT_EQ(s.screenPixelX, kSW);
    s.xMin = 0;
    s.xMax = 4;
    ComputeScales(s, true);
    EXPECT_EQ(s.kx, 250);
    EXPECT_EQ(s.screenPixelX, 150);
    // Equal limits, or limits whose difference overflows, keep the scale in use.
    for (auto [lo, hi] : {std::pair{2.0, 2.0}, std::pair{-1e308, 1e308}}) {
        s.xMin = lo;
        s.xMax = hi;
        ComputeScales(s, false);
        EXPECT_EQ(s.kx, 250);
    }
}

TEST(BenchScales, PrecisionListAndGraduations)
{
    BenchState s = DefaultBench();
    const auto choices = StepChoices(s);
    EXPECT_EQ(choices[0], " .2");
    EXPECT_EQ(choices[1], " .02");
    EXPECT_EQ(choices[2], " .002");
    EXPECT_EQ(num::NumberToText(s.step), " .02");

    const char *expected[kGraduationCount] = {"-1",  "-.9", "-.8", "-.7", "-.6", "-.5", "-.4",
                                              "-.3", "-.2", "-.1", " 0",  " .1", " .2", " .3",
                                              " .4", " .5", " .6", " .7", " .8", " .9"};
    for (int i = 0; i < kGraduationCount; ++i)
        EXPECT_EQ(GraduationText(s, i), expected[i]) << i;

    // The step is not changed by new limits; the list follows them.
    s.xMin = 0;
    s.xMax = 3;
    EXPECT_EQ(StepChoices(s)[0], " .3");
    EXPECT_EQ(s.step, 0.02);
}

TEST(BenchObject, InfinityAndBack)
{
    BenchState s = DefaultBench();
    s.objectPosition = -0.3;
    s.objectSize = 0.02;
    SendObjectToInfinity(s);
    EXPECT_EQ(s.objectPosition, -1000);
    EXPECT_EQ(s.objectSize, 100);
    EXPECT_EQ(s.inclination, 0.1f);
    RestoreFiniteObject(s);
    EXPECT_EQ(s.objectPosition, -0.3);
    EXPECT_EQ(s.objectSize, 0.02);
}

// The image chain, as a table of benches.
struct Slot {
    double abscissa, focal, radius;
    bool active;
};
struct ChainCase {
    const char *name;
    Slot slots[3];
    double objectPosition, objectSize;
    std::vector<double> positions; // image 1 .. n
    std::vector<double> sizes;
    std::vector<bool> virtuals;
    std::vector<double> sortedFocals; // slot order of equal abscissas
};

void PrintTo(const ChainCase &c, std::ostream *os)
{
    *os << c.name;
}

// A value the case does not check.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

const ChainCase kChains[] = {
    {"two lenses at the defaults",
     {{0, 0.2, 0.1, true}, {0.5, 0.2, 0.1, true}, {0.75, 0.125, 0.1, false}},
     -0.5,
     0.05,
     {1.0 / 3, -0.5},
     {-1.0 / 30, -0.2},
     {false, true},
     {0.2, 0.2}},
    {"object at the object focal point",
     {{0, 0.2, 0.1, true}, {}, {}},
     -0.2,
     0.05,
     {1000},
     {0.05 * (0.2 - 1000) / 0.2},
     {false},
     {0.2}},
    {"object at infinity: the image focal plane",
     {{0, 0.2, 0.1, true}, {}, {}},
     -1000,
     100,
     {0.2 * 1000 / 999.8},
     {-100 * 0.2 / 999.8},
     {false},
     {0.2}},
    {"object on the element is its own image",
     {{-0.5, 0.2, 0.1, true}, {}, {}},
     -0.5,
     0.05,
     {-0.5},
     {0.05},
     {false},
     {0.2}},
    {"equal abscissas keep slot order, the eye sorted first",
     {{0.3, 0.1, 0.1, true}, {0.3, 0.4, 0.1, true}, {-0.2, 0.125, 0.1, true}},
     -0.5,
     0.05,
     {-0.2 + -0.3 * 0.125 / (-0.3 + 0.125), kNone, kNone},
     {},
     {false, false, false},
     {0.125, 0.1, 0.4}},
    {"diverging lens gives a virtual upright image",
     {{0, -0.2, 0.1, true}, {}, {}},
     -0.5,
     0.05,
     {-0.5 * -0.2 / (-0.5 - 0.2)},
     {0.05 * (-0.5 * -0.2 / (-0.5 - 0.2)) / -0.5},
     {true},
     {-0.2}},
    // Mended: 0.5 - 0.6 is not exactly -0.1, yet -0.1 - 0.5 + 0.6 is exactly 0. The image goes to
    // "infinity" instead of becoming infinite, and the next element still forms a finite image.
    {"object at F by its denominator only",
     {{0.5, 0.6, 0.1, true}, {2, 0.5, 0.1, true}, {}},
     -0.1,
     0.05,
     {1000, 2 + (998.0 * 0.5) / (998.0 + 0.5)},
     {0.05 * (0.6 - 1000) / 0.6, kNone},
     {false, false},
     {0.6, 0.5}},
    // Mended: a focal length of 0 (what "0,2" reads) gives an image on the element, of size 0.
    {"focal length 0",
     {{0, 0, 0.1, true}, {0.5, 0.2, 0.1, true}, {}},
     -0.5,
     0.05,
     {0, 0.5 - 0.5 * 0.2 / (-0.5 + 0.2)},
     {0, 0},
     {false, false},
     {0, 0.2}},
    {"no element", {{}, {}, {}}, -0.5, 0.05, {}, {}, {}, {}},
};

class ImageChainTable : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ImageChainTable, ImagesThroughTheSortedElements)
{
    const ChainCase &k = GetParam();
    BenchState s = DefaultBench();
    for (int i = 1; i <= 3; ++i)
        s.element[i] = {k.slots[i - 1].abscissa, k.slots[i - 1].focal, k.slots[i - 1].radius,
                        k.slots[i - 1].active};
    s.objectPosition = k.objectPosition;
    s.objectSize = k.objectSize;
    ComputeImageChain(s);
    const ImageChain &c = s.chain;
    ASSERT_EQ(c.n, static_cast<int>(k.positions.size()));
    EXPECT_EQ(s.stepCount, c.n); // automatic tracing
    EXPECT_EQ(c.imagePosition[0], k.objectPosition);
    EXPECT_EQ(c.imageSize[0], k.objectSize);
    EXPECT_EQ(c.sortedPosition[c.n + 1], 1); // the right edge
    for (int i = 1; i <= c.n; ++i) {
        // The conjugation's own rounding leaves a few units in the last places (image 2 of the
        // default bench comes out as -0.49999999999999833).
        if (!std::isnan(k.positions[i - 1])) {
            EXPECT_NEAR(c.imagePosition[i], k.positions[i - 1], 1e-12) << i;
        }
        if (i <= static_cast<int>(k.sizes.size()) && !std::isnan(k.sizes[i - 1])) {
            EXPECT_NEAR(c.imageSize[i], k.sizes[i - 1], 1e-12) << i;
        }
        EXPECT_TRUE(std::isfinite(c.imagePosition[i]) && std::isfinite(c.imageSize[i])) << i;
        EXPECT_EQ(c.Virtual(i), k.virtuals[i - 1]) << i;
        EXPECT_EQ(c.sortedFocal[i], k.sortedFocals[i - 1]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Benches, ImageChainTable, ::testing::ValuesIn(kChains), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(ImageChain, TheWorkedNumbersAsTheFieldsShowThem)
{
    BenchState s = DefaultBench();
    s.element[1].active = true;
    s.element[2].active = true;
    ComputeImageChain(s);
    EXPECT_EQ(Shown(s.chain.imagePosition[1], 4), " .3333");
    EXPECT_EQ(Shown(s.chain.imagePosition[2], 4), "-.5");
    EXPECT_EQ(Shown(s.chain.imageSize[2], 4), "-.2");

    // Object at infinity with lens 1 alone: 0.20004 m and -0.020004 m, shown " .2" and "-.02".
    s.element[2].active = false;
    SendObjectToInfinity(s);
    ComputeImageChain(s);
    EXPECT_EQ(Shown(s.chain.imagePosition[1], 4), " .2");
    EXPECT_EQ(Shown(s.chain.imageSize[1], 4), "-.02");
    EXPECT_NEAR(s.chain.imagePosition[1], 0.20004, 1e-8);
    EXPECT_NEAR(s.chain.imageSize[1], -0.020004, 1e-9);
}

TEST(ImageChain, NegativeRadiusIsTheSameLens)
{
    BenchState s = DefaultBench();
    s.element[1] = {0, 0.2, -0.1, true};
    ComputeImageChain(s);
    EXPECT_EQ(s.chain.sortedRadius[1], 0.1f);
}

TEST(ImageChain, StepCountStaysWithinTheElements)
{
    BenchState s = DefaultBench();
    s.autoTrace = 0;
    s.element[1].active = true;
    s.element[2].active = true;
    s.stepCount = 2;
    ComputeImageChain(s);
    EXPECT_EQ(s.stepCount, 2);   // step-by-step: kept
    s.element[2].active = false; // an element unticked after "Suivant >"
    ComputeImageChain(s);
    EXPECT_EQ(s.stepCount, 1);
    s.stepCount = -4;
    ComputeImageChain(s);
    EXPECT_EQ(s.stepCount, 0);
    s.autoTrace = 1;
    ComputeImageChain(s);
    EXPECT_EQ(s.stepCount, 1);
}

} // namespace
