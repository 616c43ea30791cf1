// The ray construction on benches at the window's real size (1000 x 344 px), compared with pixels
// computed by hand: at the defaults x = 500 (X + 1) and y = 172 - 860 Y.
#include "optics/rays.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace optics;

namespace {

using Kind = RaySegment::Kind;

struct Px {
    double x1, y1, x2, y2;
};

class Rays : public ::testing::Test {
protected:
    Rays()
    {
        LoadBench(s, 1000, 344);
        ResetBench(s);
        s.element[1].active = true;
        s.element[2].active = true;
    }

    // What RefreshBench computes before drawing, then one family.
    std::vector<RaySegment> Trace(RayFamily family)
    {
        Prepare();
        std::vector<RaySegment> out;
        TraceRayFamily(s, choices, family, out);
        return out;
    }
    std::vector<RaySegment> TraceAll()
    {
        Prepare();
        std::vector<RaySegment> out;
        TraceAllRays(s, choices, out);
        return out;
    }
    void Prepare()
    {
        SetRayColours(s);
        ComputeScales(s, choices.screenPlaced);
        ComputeImageChain(s);
    }
    void TickAll()
    {
        choices.box = {false, true, true, true, true, true};
        s.raysPresent = 1;
    }

    static std::vector<RaySegment> OfKind(const std::vector<RaySegment> &all, Kind kind)
    {
        std::vector<RaySegment> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                     [kind](const RaySegment &g) { return g.kind == kind; });
        return out;
    }

    BenchState s;
    RayChoices choices;
};

void ExpectSegments(const std::vector<RaySegment> &got, std::initializer_list<Px> expected)
{
    ASSERT_EQ(got.size(), expected.size());
    int k = 0;
    for (const Px &e : expected) {
        const RaySegment &g = got[k];
        EXPECT_NEAR(g.x1, e.x1, 1) << "segment " << k;
        EXPECT_NEAR(g.y1, e.y1, 1) << "segment " << k;
        EXPECT_NEAR(g.x2, e.x2, 1) << "segment " << k;
        EXPECT_NEAR(g.y2, e.y2, 1) << "segment " << k;
        ++k;
    }
}

TEST_F(Rays, FamiliesOnTheDefaultBench)
{
    choices.box[4] = true;
    // From B parallel to the axis (height 0.05), through F'1 towards B1, turned at lens 2 towards
    // B2, to the right edge: heights 0.05, -0.075 at lens 2, -0.0125 at the right edge.
    ExpectSegments(OfKind(Trace(RayFamily::ParallelB), Kind::Propagation),
                   {{250, 129, 500, 129}, {500, 129, 750, 236.5}, {750, 236.5, 1000, 182.75}});

    // Through O1 undeviated (slope -0.1) to lens 2 at height -0.05, then slope 0.15.
    choices.box[2] = true;
    ExpectSegments(OfKind(Trace(RayFamily::CentreB), Kind::Propagation),
                   {{250, 129, 500, 172}, {500, 172, 750, 215}, {750, 215, 1000, 150.5}});

    // Through F1 (-0.2): parallel after lens 1 at the height of B1, -1/30, then towards B2.
    choices.box[3] = true;
    ExpectSegments(OfKind(Trace(RayFamily::FocusB), Kind::Propagation),
                   {{250, 129, 500, 200.67}, {500, 200.67, 750, 200.67}, {750, 200.67, 1000, 129}});

    // From A to the rims: the first segments end on the rims (y 86 and 258), then both rays
    // cross the axis at A1 (1/3).
    choices.box[1] = true;
    const auto fromA = OfKind(Trace(RayFamily::RimsA), Kind::Propagation);
    ASSERT_EQ(fromA.size(), 6u);
    EXPECT_NEAR(fromA[0].y2, 86, 1);
    EXPECT_NEAR(fromA[3].y2, 258, 1);
    for (const RaySegment &g : {fromA[1], fromA[4]}) {
        const double slope = (g.y2 - g.y1) / (g.x2 - g.x1);
        EXPECT_NEAR(g.y1 + slope * (s.Px(1.0 / 3) - g.x1), 172, 0.01); // through A1
    }
    for (const RaySegment &g : fromA)
        EXPECT_EQ(g.colour, Rgb(0, 255, 0));
}

TEST_F(Rays, ArrowsPointAlongTheLightAndOnlyOnSolidSegments)
{
    choices.box[4] = true;
    choices.virtualImages = true;
    const auto all = Trace(RayFamily::ParallelB);
    const auto barbs = OfKind(all, Kind::Barb);
    ASSERT_EQ(barbs.size(), 6u); // two per solid segment, none on the extension
    // The first segment is horizontal to the right: the barbs start at its middle and open back.
    EXPECT_NEAR(barbs[0].x1, 375, 1e-9);
    EXPECT_NEAR(barbs[0].x2, 375 - 10 * std::cos(0.5), 1e-4);
    EXPECT_NEAR(barbs[0].y2, 129 - 10 * std::sin(0.5), 1e-4);
    EXPECT_NEAR(barbs[1].y2, 129 + 10 * std::sin(0.5), 1e-4);

    s.showArrows = 0;
    EXPECT_TRUE(OfKind(Trace(RayFamily::ParallelB), Kind::Barb).empty());
}

TEST_F(Rays, VirtualImageExtensionsMeetAtTheImage)
{
    // Image 2 is virtual at (-0.5, -0.2): every ray meeting lens 2 is extended back to it, dotted.
    TickAll();
    choices.virtualImages = true;
    const auto all = TraceAll();
    const auto back = OfKind(all, Kind::Extension);
    int toImage2 = 0;
    for (const RaySegment &g : back) {
        EXPECT_TRUE(g.Dotted());
        if (std::fabs(g.x1 - 750) < 1e-9) {
            ++toImage2;
            EXPECT_NEAR(g.x2, 250, 1e-6);
            // A2 on the axis for the rays from A, B2 at -0.2 for the rays from B.
            EXPECT_TRUE(std::fabs(g.y2 - 344) < 1 || std::fabs(g.y2 - 172) < 1) << g.y2;
        }
    }
    EXPECT_EQ(toImage2, 7); // the seven rays of B and A, all within lens 2
    choices.virtualImages = false;
    EXPECT_TRUE(OfKind(TraceAll(), Kind::Extension).empty());
}

TEST_F(Rays, TheScreenCutsEveryRayAtItsAbscissa)
{
    TickAll();
    choices.screenPlaced = true; // at 0.6: x = 800
    const auto all = OfKind(TraceAll(), Kind::Propagation);
    ASSERT_FALSE(all.empty());
    double furthest = 0;
    for (const RaySegment &g : all) {
        EXPECT_LE(g.x2, 800);
        furthest = std::max(furthest, g.x2);
    }
    EXPECT_EQ(furthest, 800);
    // The parallel ray ends on the screen at -0.075 + 0.125 x 0.1 = -0.0625 m.
    choices.box = {false, false, false, false, true, false};
    const auto parallel = OfKind(Trace(RayFamily::ParallelB), Kind::Propagation);
    EXPECT_NEAR(parallel.back().y2, 172 + 860 * 0.0625, 1e-9);

    // Screen between the lenses: nothing beyond it.
    TickAll();
    s.screenPosition = 0.25;
    for (const RaySegment &g : TraceAll())
        EXPECT_LE(std::max(g.x1, g.x2), 625 + 1e-9);
}

TEST_F(Rays, AScreenBeforeTheObjectStopsNothing)
{
    TickAll();
    choices.screenPlaced = true;
    s.screenPosition = -0.8;
    const auto all = OfKind(TraceAll(), Kind::Propagation);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(std::max_element(all.begin(), all.end(), [](auto &a, auto &b) { return a.x2 < b.x2; })->x2,
              1000);
}

TEST_F(Rays, StepByStepDrawsOneMoreElementPerStep)
{
    choices.box[4] = true;
    s.autoTrace = 0;
    for (int step = 0; step <= 2; ++step) {
        s.stepCount = step;
        EXPECT_EQ(OfKind(Trace(RayFamily::ParallelB), Kind::Propagation).size(), 1u + step);
    }
    s.stepCount = 7; // beyond the elements: held at n
    EXPECT_EQ(OfKind(Trace(RayFamily::ParallelB), Kind::Propagation).size(), 3u);
}

TEST_F(Rays, ObjectAtInfinityStartsAtTheLeftEdgeWithoutParallelRays)
{
    TickAll();
    choices.objectAtInfinity = true;
    s.element[2].active = false;
    SendObjectToInfinity(s);
    EXPECT_TRUE(Trace(RayFamily::ParallelB).empty());
    const auto centre = OfKind(Trace(RayFamily::CentreB), Kind::Propagation);
    ASSERT_EQ(centre.size(), 2u);
    // Slope -0.1 through O1: height 0.1 at the left edge.
    ExpectSegments(centre, {{0, 86, 500, 172}, {500, 172, 1000, 258}});
}

TEST_F(Rays, VirtualObjectRaysComeFromTheLeftEdgeAndPointAtIt)
{
    choices.box[2] = true;
    s.objectPosition = 0.3; // after lens 1
    auto first = OfKind(Trace(RayFamily::CentreB), Kind::Propagation);
    EXPECT_EQ(first[0].x1, 0);
    EXPECT_TRUE(OfKind(Trace(RayFamily::CentreB), Kind::Extension).empty());
    choices.virtualObject = true;
    const auto ext = OfKind(Trace(RayFamily::CentreB), Kind::Extension);
    ASSERT_EQ(ext.size(), 1u);
    ExpectSegments(ext, {{500, 172, 650, 129}});
}

TEST_F(Rays, CentredObjectAndColours)
{
    TickAll();
    EXPECT_TRUE(Trace(RayFamily::ParallelC).empty()); // only with the centred object
    s.centredObject = 1;
    const auto c = OfKind(Trace(RayFamily::ParallelC), Kind::Propagation);
    ExpectSegments(c, {{250, 215, 500, 215}, {500, 215, 750, 107.5}, {750, 107.5, 1000, 161.25}});
    EXPECT_EQ(c[0].colour, Rgb(0, 255, 255));
    EXPECT_EQ(Trace(RayFamily::RimsC)[0].colour, Rgb(255, 0, 255));
    EXPECT_EQ(Trace(RayFamily::RimsB)[0].colour, Rgb(0, 0, 255));
    s.singleColour = 1;
    for (const RaySegment &g : TraceAll())
        EXPECT_EQ(g.colour, Rgb(255, 0, 0));
}

TEST_F(Rays, NothingWithoutObjectOrElement)
{
    TickAll();
    s.objectPresent = 0;
    EXPECT_TRUE(TraceAll().empty());
    s.objectPresent = 1;
    s.element[1].active = s.element[2].active = false;
    EXPECT_TRUE(TraceAll().empty());
}

// Mended faults of the construction.

TEST_F(Rays, ObjectAtTheFocusByRoundingStillTracesBeyondTheLens)
{
    // Lens at 0.5, f' 0.6, object typed at -0.1: the parallel ray leaves through F' (1.1).
    s.element[1] = {0.5, 0.6, 0.1, true};
    s.element[2].active = false;
    s.objectPosition = -0.1;
    choices.box[4] = true;
    const auto all = OfKind(Trace(RayFamily::ParallelB), Kind::Propagation);
    ASSERT_EQ(all.size(), 2u);
    const RaySegment &after = all[1];
    EXPECT_NEAR(after.x1, 750, 1e-9);
    EXPECT_NEAR(after.y2, s.Py(0.05 - 0.05 / 0.6 * 0.5), 1e-6);
}

TEST_F(Rays, ARayBesideALensIsTurnedWhereItMeetsTheNext)
{
    // Lens 1 of radius 0.05, lens 2 of radius 0.2, a parallel ray at 0.08: beside lens 1, it
    // meets lens 2 at 0.08 and crosses F'2 (0.7) on the axis.
    s.element[1].radius = 0.05;
    s.element[2].radius = 0.2;
    s.objectSize = 0.08;
    choices.box[4] = true;
    const auto all = OfKind(Trace(RayFamily::ParallelB), Kind::Propagation);
    ASSERT_EQ(all.size(), 3u);
    ExpectSegments(all, {{250, s.Py(0.08), 500, s.Py(0.08)},
                         {500, s.Py(0.08), 750, s.Py(0.08)},
                         {750, s.Py(0.08), 1000, s.Py(0.08 - 0.4 * 0.5)}});
    const RaySegment &last = all[2];
    EXPECT_NEAR(last.y1 + (last.y2 - last.y1) * (850 - last.x1) / (last.x2 - last.x1), 172, 1e-6);
}

// An object in the focal plane of the first element sends the rays from A out parallel at the
// rims' height; the next element, of the same radius, must still turn them onto its focus.
TEST_F(Rays, RaysLeavingParallelAtTheRimMeetTheNextElement)
{
    struct Case {
        const char *name;
        BenchElement first, second; // second in slot 2, or the eye in slot 3
        int secondSlot;
        double objectPosition;
        double focus; // m, where both rays must cross the axis after the second element
    };
    const Case cases[] = {
        {"collimator", {0, 0.2, 0.1, true}, {0.5, 0.2, 0.1, true}, 2, -0.2, 0.7},
        {"magnifier, relaxed eye", {0.2, 0.2, 0.1, true}, {0.75, 0.125, 0.1, true}, 3, 0, 0.875},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoadBench(s, 1000, 344);
        ResetBench(s);
        s.element[1] = c.first;
        s.element[2].active = false;
        s.element[c.secondSlot] = c.second;
        s.objectPosition = c.objectPosition;
        choices = {};
        choices.box[1] = true;
        const auto all = OfKind(Trace(RayFamily::RimsA), Kind::Propagation);
        ASSERT_EQ(all.size(), 6u);
        for (const RaySegment &last : {all[2], all[5]}) {
            const double slope = (last.y2 - last.y1) / (last.x2 - last.x1);
            EXPECT_NEAR(last.y1 + slope * (s.Px(c.focus) - last.x1), 172, 0.01);
        }
    }
}

TEST_F(Rays, AnObjectOnTheLensIsTurnedByTheLens)
{
    // B on lens 1 (at -0.5): the parallel ray comes from the left edge at B's height and leaves
    // through F'1 at -0.3.
    s.element[1] = {-0.5, 0.2, 0.1, true};
    s.element[2].active = false;
    choices.box[4] = true;
    const auto all = OfKind(Trace(RayFamily::ParallelB), Kind::Propagation);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].x1, 0);
    const RaySegment &after = all[1];
    EXPECT_NEAR(after.y1 + (after.y2 - after.y1) * (s.Px(-0.3) - after.x1) / (after.x2 - after.x1), 172,
                1e-6);
}

TEST_F(Rays, AFocalLengthOfZeroEndsTheRaysThatMeetIt)
{
    TickAll();
    s.element[1].focalLength = 0; // "0,2" typed with a comma
    for (const RaySegment &g : OfKind(TraceAll(), Kind::Propagation))
        EXPECT_LE(g.x1, 500 + 1e-9);
    s.element[1].focalLength = 0.2;
    s.element[2].focalLength = 0;
    for (const RaySegment &g : OfKind(TraceAll(), Kind::Propagation))
        EXPECT_LE(g.x1, 750 + 1e-9);
}

TEST_F(Rays, NegativeRadiusStillMeetsTheRays)
{
    s.element[1].radius = -0.1;
    s.element[2].active = false;
    choices.box[4] = true;
    const auto all = OfKind(Trace(RayFamily::ParallelB), Kind::Propagation);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(all[1].y2, s.Py(0.05 - 0.25), 1e-6); // through F'1
}

TEST_F(Rays, NoSegmentRunsBackwards)
{
    // Lens 2 beyond the right edge and a screen left of the object: the piece from lens 2 back to
    // the right edge would run leftwards with a backwards arrow.
    TickAll();
    s.element[2].abscissa = 1.5;
    choices.screenPlaced = true;
    s.screenPosition = -0.8;
    const auto all = TraceAll();
    ASSERT_FALSE(all.empty());
    for (const RaySegment &g : OfKind(all, Kind::Propagation))
        EXPECT_GE(g.x2, g.x1);
}

TEST_F(Rays, HostileBenchesGiveOnlyFiniteSegmentsWithinReach)
{
    const double values[] = {0, 1e-300, -1e-300, 1e300, -1e300, 0.2, -0.2, 1000, -1000, 0.5};
    for (double x : values)
        for (double f : values)
            for (double p : values) {
                LoadBench(s, 1000, 344);
                ResetBench(s);
                TickAll();
                choices.virtualImages = choices.virtualObject = true;
                s.centredObject = 1;
                s.element[1] = {x, f, 0.1, true};
                s.element[2] = {0.5, f, 1e300, true};
                s.objectPosition = p;
                s.objectSize = f;
                for (const RaySegment &g : TraceAll()) {
                    ASSERT_TRUE(std::isfinite(g.x1) && std::isfinite(g.y1) && std::isfinite(g.x2) &&
                                std::isfinite(g.y2));
                    if (g.kind != Kind::Barb) {
                        ASSERT_LE(std::fabs(g.x2), 1000 * s.kx);
                        ASSERT_LE(std::fabs(g.y2), 1000 * s.ky);
                    }
                }
            }
}

} // namespace
