// The "+" and "-" buttons with the limits of the eye, and the fields read by "VALIDATION" with the
// values they must not take.
#include "optics/edits.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "ui/numbers.h"

using namespace optics;

namespace {

// Each row and test starts from this bench, built at the window's size of 1000 x 344 px, so that
// no earlier press carries over; LoadBench has to come before ResetBench.
BenchState DefaultBench()
{
    BenchState s;
    LoadBench(s, 1000, 344);
    ResetBench(s);
    return s;
}

std::string Shown(double v)
{
    // The value is rounded half-even to three decimals and turned into text as the display would
    // show it, so the expected strings below take that form, such as " .125".
    return num::NumberToText(num::RoundHalfEven(v, 3));
}

TEST(Edits, CrystallineFocalLengthStaysBetweenHalfAndWholeRetinaDistance)
{
    // f'3 = 0.125 = the retina distance, precision 0.02.
    BenchState s = DefaultBench();
    // The crystalline's focal length is held between half the retina distance and the whole of it,
    // so + from 0.125 stays at 0.125.
    StepFocalLength(s, 3, +1);
    EXPECT_EQ(Shown(s.element[3].focalLength), " .125");
    // Each - takes 0.02 off: .125, .105, .085, .065. Going on would give .045, which is below
    // 0.0625 (half of 0.125), so the value stays at .065 after that.
    const char *down[] = {" .105", " .085", " .065", " .065", " .065"};
    for (const char *expected : down) {
        StepFocalLength(s, 3, -1);
        EXPECT_EQ(Shown(s.element[3].focalLength), expected);
    }
    // The limits look at the eye whichever slot's button is pressed.
    s.element[3].focalLength = 0.5;
    // Slot 3 is set above the retina distance, and then slot 1's + is pressed. Slot 1 goes up one
    // step, from 0.2 to 0.22, and slot 3 comes down one step of 0.02 to 0.48 rather than jumping
    // straight to 0.125.
    StepFocalLength(s, 1, +1);
    EXPECT_EQ(s.element[1].focalLength, 0.22);
    EXPECT_EQ(s.element[3].focalLength, 0.48);
}

TEST(Edits, EachButtonMovesItsValue)
{
    // A row names a press, reads back the value it moves, and gives the expected result. For
    // example, the zoom starts at 344 / 0.4 = 860 px/m, and at 860e6 / 1.05 a + press leaves it
    // where it is.
    struct Row {
        const char *what;
        std::function<void(BenchState &)> press;
        std::function<double(const BenchState &)> value;
        double expected;
    } rows[] = {
        {"position -", [](BenchState &s) { StepAbscissa(s, 2, -1); }, [](const BenchState &s) { return s.element[2].abscissa; }, 0.48},
        {"radius -", [](BenchState &s) { ScaleRadius(s, 1, -1); }, [](const BenchState &s) { return s.element[1].radius; }, 0.1 * 0.9},
        {"radius +", [](BenchState &s) { ScaleRadius(s, 1, +1); }, [](const BenchState &s) { return s.element[1].radius; }, 0.1 * 1.1},
        {"negative radius -", [](BenchState &s) { s.element[1].radius = -2; ScaleRadius(s, 1, -1); }, [](const BenchState &s) { return s.element[1].radius; }, 0},
        {"radius + beyond a million metres", [](BenchState &s) { s.element[1].radius = 950000; ScaleRadius(s, 1, +1); }, [](const BenchState &s) { return s.element[1].radius; }, 950000},
        {"retina +", [](BenchState &s) { StepRetinaDistance(s, +1); }, [](const BenchState &s) { return double(s.retinaDistance); }, double(0.145f)},
        {"retina - below 0 undone", [](BenchState &s) { s.retinaDistance = 0.01f; StepRetinaDistance(s, -1); }, [](const BenchState &s) { return double(s.retinaDistance); }, double(float(float(0.01 - 0.02) + 0.02))},
        {"size +", [](BenchState &s) { StepObjectSize(s, +1); }, [](const BenchState &s) { return s.objectSize; }, 0.07},
        {"object -", [](BenchState &s) { StepObjectPosition(s, -1); }, [](const BenchState &s) { return s.objectPosition; }, -0.52},
        {"screen +", [](BenchState &s) { StepScreen(s, +1); }, [](const BenchState &s) { return s.screenPixelX; }, 500 * (0.62 + 1)},
        {"zoom -", [](BenchState &s) { ZoomVertical(s, -1); }, [](const BenchState &s) { return s.ky; }, 344 / 0.4 * 0.9},
        {"zoom + at its top", [](BenchState &s) { s.ky = 860 * 1e6 / 1.05; ZoomVertical(s, +1); }, [](const BenchState &s) { return s.ky; }, 860 * 1e6 / 1.05},
        {"zoom - at its bottom", [](BenchState &s) { s.ky = 860 / 1e6 * 1.05; ZoomVertical(s, -1); }, [](const BenchState &s) { return s.ky; }, 860 / 1e6 * 1.05},
        {"zoom + from a file's tiny scale", [](BenchState &s) { s.ky = 1e-20; ZoomVertical(s, +1); }, [](const BenchState &s) { return s.ky; }, 1.1e-20},
        {"tilt -", [](BenchState &s) { SendObjectToInfinity(s); TiltObject(s, -1); }, [](const BenchState &s) { return double(s.inclination); }, double(0.09f)},
    };
    for (const Row &r : rows) {
        BenchState s = DefaultBench();
        r.press(s);
        // The tolerance is relative, 1e-12 times the expected value. A row that expects 0, such as
        // the negative radius, must therefore match exactly.
        EXPECT_NEAR(r.value(s), r.expected, std::fabs(r.expected) * 1e-12) << r.what;
    }
}

TEST(Edits, ValidationKeepsWhatItCannotTake)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Each row fills some typed fields and then checks what ValidateTypedValues left on a fresh
    // default bench.
    struct Row {
        const char *what;
        std::function<void(TypedValues &)> type;
        std::function<void(const BenchState &)> check;
    } rows[] = {
        {"typed values taken in order",
         [](TypedValues &t) {
             t.focalLength[1] = 0.3;
             t.abscissa[1] = -0.1;
             t.radius[1] = 0.05;
             t.objectSize = -0.02;
             t.objectPosition = -0.7;
             t.xMin = -2;
             t.xMax = 3;
             t.screenPosition = 0.4;
         },
         [](const BenchState &s) {
             EXPECT_EQ(s.element[1].focalLength, 0.3);
             EXPECT_EQ(s.element[1].abscissa, -0.1);
             EXPECT_EQ(s.element[1].radius, 0.05);
             EXPECT_EQ(s.objectSize, -0.02);
             EXPECT_EQ(s.objectPosition, -0.7);
             // The typed limits -2 and 3 span 5 m across 1000 px, so kx = 200. The screen at 0.4
             // lies 2.4 m from xMin, which gives 480 px.
             EXPECT_EQ(s.kx, 200);
             EXPECT_EQ(s.screenPixelX, 200 * 2.4);
         }},
        {"crystalline beyond the retina distance",
         [](TypedValues &t) { t.focalLength[3] = 0.3; },
         [](const BenchState &s) { EXPECT_EQ(s.element[3].focalLength, double(0.125f)); }},
        {"a new retina distance first",
         [](TypedValues &t) {
             // The retina distance is applied before the crystalline, so 0.3 is limited by the new
             // 0.2 and not by the old 0.125.
             t.focalLength[3] = 0.3;
             t.retinaDistance = 0.2;
         },
         [](const BenchState &s) { EXPECT_EQ(s.element[3].focalLength, double(0.2f)); }},
        {"a retina distance single precision cannot hold",
         [](TypedValues &t) { t.retinaDistance = 1e39; },
         [](const BenchState &s) { EXPECT_EQ(s.retinaDistance, 0.125f); }},
        {"reversed limits",
         [](TypedValues &t) {
             // Reversed limits are refused, so the default -1 and 1 stay and kx stays at 1000 / 2
             // = 500.
             t.xMin = 2;
             t.xMax = 1;
         },
         [](const BenchState &s) {
             EXPECT_EQ(s.xMin, -1);
             EXPECT_EQ(s.xMax, 1);
             EXPECT_EQ(s.kx, 500);
         }},
        {"equal limits",
         [](TypedValues &t) { t.xMin = t.xMax = 0; },
         [](const BenchState &s) { EXPECT_EQ(s.xMax - s.xMin, 2); }},
        {"limits equal in single precision",
         [](TypedValues &t) {
             // These limits differ only below single precision. As with equal limits, the span
             // that results is 2 m.
             t.xMin = 0.5;
             t.xMax = 0.5 + 1e-12;
         },
         [](const BenchState &s) { EXPECT_EQ(s.xMax - s.xMin, 2); }},
        {"one limit beyond a million metres: the other is taken",
         [](TypedValues &t) {
             // Only the limit beyond a million metres is refused; the other limit is still taken.
             t.xMin = -5;
             t.xMax = 2e6;
         },
         [](const BenchState &s) {
             EXPECT_EQ(s.xMin, -5);
             EXPECT_EQ(s.xMax, 1);
         }},
        {"lengths that are no numbers or too long",
         [=](TypedValues &t) {
             // Each of these values is refused on its own, so every field keeps its default.
             t.focalLength[2] = kNaN;
             t.abscissa[2] = kInf;
             t.radius[2] = -1.5e6;
             t.objectSize = 1e300;
             t.objectPosition = -kInf;
             t.screenPosition = 99999999999999999999.0;
         },
         [](const BenchState &s) {
             EXPECT_EQ(s.element[2].focalLength, 0.2);
             EXPECT_EQ(s.element[2].abscissa, 0.5);
             EXPECT_EQ(s.element[2].radius, 0.1);
             EXPECT_EQ(s.objectSize, 0.05);
             EXPECT_EQ(s.objectPosition, -0.5);
             EXPECT_EQ(s.screenPosition, 0.6);
         }},
        {"a million metres is still taken",
         [](TypedValues &t) { t.abscissa[1] = -1e6; },
         [](const BenchState &s) { EXPECT_EQ(s.element[1].abscissa, -1e6); }},
    };
    for (const Row &r : rows) {
        // The row's name is attached to any failure inside r.check.
        SCOPED_TRACE(r.what);
        BenchState s = DefaultBench();
        TypedValues typed;
        r.type(typed);
        ValidateTypedValues(s, typed);
        r.check(s);
    }
}

} // namespace
