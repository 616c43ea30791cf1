// The construction rays: five families from B (and, for the centred object, from C), two from A,
// traced through the sorted elements of the bench with their dotted extensions and propagation
// arrows. The tracer returns the segments to draw, in pixels of the drawing; it draws nothing.
#pragma once

#include <array>
#include <vector>

#include "optics/bench.h"

namespace optics {

// The check boxes the construction reads.
struct RayChoices {
    // The five ray boxes ticked, [1] to [5]: rays from A, through the centre, through the focus,
    // parallel, rims from B ([0] unused).
    std::array<bool, 6> box{};
    bool objectAtInfinity = false; // "Objet à l'infini"
    bool virtualObject = false;    // "Objet virtuel": extensions towards an object after the first element
    bool virtualImages = false;    // "Images virtuelles": extensions towards virtual images
    bool screenPlaced = false;     // "Placer un écran "
};

// One ray of the construction, as data.
struct RayRule {
    enum class Point { A, B, C };                                               // where it comes from
    enum class Slope { Horizontal, ToCentre, ToFocus, ToUpperRim, ToLowerRim }; // of its first line
    enum class Through { ObjectPoint, Aim };                              // the first line's fixed point
    enum class Height { OfPoint, Zero, LineAtFirst, UpperRim, LowerRim }; // at the first element

    Point from;
    Slope slope;
    Through through;
    Height firstHeight;   // its height at the first element, h1
    Height aim;           // where its first segment ends on the first element
    int colour;           // index into rayColours
    double epsilon;       // stands in for a horizontal distance of zero in its first slope
    bool strictExtension; // extension to a virtual image drawn when |h| < R (else |h| <= R)
};

// The families, in the order the drawing traces them; each is one ticked box's rays from one point.
enum class RayFamily { ParallelB, CentreB, FocusB, RimsB, RimsA, ParallelC, CentreC, FocusC, RimsC };
constexpr std::array<RayFamily, 5> kFamiliesOfB = {RayFamily::ParallelB, RayFamily::CentreB,
                                                   RayFamily::FocusB, RayFamily::RimsB, RayFamily::RimsA};
constexpr std::array<RayFamily, 4> kFamiliesOfC = {RayFamily::ParallelC, RayFamily::CentreC,
                                                   RayFamily::FocusC, RayFamily::RimsC};

// The twelve rays; RaysOf gives the rows of one family (one or two).
extern const std::array<RayRule, 12> kRayTable;
struct RayRows {
    int first = 0;
    int count = 0;
    int box = 0; // the ray box that draws it, 1..5 as in RayChoices::box
};
RayRows RaysOf(RayFamily family);

// A segment as drawn: pen width 1, in the ray's colour.
struct RaySegment {
    enum class Kind { Propagation, Extension, Barb };
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // px of the drawing
    Colour colour = 0;
    Kind kind = Kind::Propagation; // an extension is dotted, the rest solid
    bool Dotted() const { return kind == Kind::Extension; }
};

// Whether a family is drawn: its box ticked, an object present, at least one element; the parallel
// rays need a finite object and the C families the centred object.
bool FamilyDrawn(const BenchState &state, const RayChoices &choices, RayFamily family);

// Appends the segments of one family (nothing when it is not drawn). The chain must be computed.
void TraceRayFamily(const BenchState &state, const RayChoices &choices, RayFamily family,
                    std::vector<RaySegment> &out);

// Every family in drawing order: those of B and A, then those of C.
void TraceAllRays(const BenchState &state, const RayChoices &choices, std::vector<RaySegment> &out);

} // namespace optics
