// Two waves sent towards each other along a 5 m rope by a vibrator at each end, in phase or in
// opposition, damped along their way; the rope shows their sum. Plain C++: no Qt.
#pragma once

#include <array>

#include "waves/rope.h"

namespace waves {

constexpr double twoWaveSpeed = 2;            // m/s, v
constexpr float twoWaveTimeStep = 0.1F;       // s per tick: (L/v)/25, the rope crossed in 25 ticks
constexpr float twoWavePiValue = 3.1415926F;  // the value of pi of the sinusoid
constexpr double periodMax = 2 * ropeLength / twoWaveSpeed; // s: 5
constexpr double amplitudeMax = ropeLength / 10;           // m: 0.5
constexpr double dampingMax = 20;

// The surface's inner size in pixels.
constexpr double twoWaveScaleWidth = 997;
constexpr double twoWaveScaleHeight = 301;

enum TwoWaveShape { sinusoidalWave = 1, bellWave = 2 };

class Superposition {
public:
    explicit Superposition(double scaleWidth = twoWaveScaleWidth, double scaleHeight = twoWaveScaleHeight);

    int shapeKind = sinusoidalWave;
    float period = 1;        // s: period of the sinusoid, or the bell's duration parameter
    float amplitude = 0.25F; // m, A of both vibrators
    int phaseFactor = 1;     // vibrator 2 in phase (+1) or in opposition (-1) with vibrator 1
    int transverse = 1;      // 1 transverse, 0 longitudinal
    int markHeight = 2;      // px, length of every mark
    float time = 0;          // s, t: the clock since the last reset

    // Geometry of the surface (pixels).
    double ropeLeft() const { return ropeLeft_; }           // x0 = W/22
    double unitsPerMetre() const { return unitsPerMetre_; } // k = (W - 2 x0)/L
    double ropeCentreY() const { return ropeCentreY_; }     // yc = H/2

    // Number of marks N, held in 20..100; the damping table follows it.
    int markTotal() const { return markTotal_; }
    void SetMarkTotal(int count);
    double markSpacing() const { return ropeLength / (markTotal_ - 1); } // m
    double MarkAbscissa(int i) const; // m: L·i/(N - 1), exact at both ends

    // Damping rate alpha (0 to 20) and the damping after j marks of travel, exp(-alpha·j/N).
    float dampingRate() const { return dampingRate_; }
    void SetDampingRate(float rate);
    float attenuation(int j) const { return attenuation_[static_cast<std::size_t>(j)]; }

    // Vibrator k (1 or 2). Switching one on starts its wave at the current time, from its own end;
    // switching it off removes its wave at once.
    bool VibratorOn(int k) const { return vibratorOn_[index(k)] != 0; }
    float StartTime(int k) const { return startTime_[index(k)]; }
    void SwitchVibrator(int k, bool on);
    bool AnyVibratorOn() const { return vibratorOn_[0] != 0 || vibratorOn_[1] != 0; }

    // The clock back to 0, both vibrators off.
    void Reset();
    // Reset, then both vibrators on together from time 0.
    void StartBoth();

    // Displacement (m) of a vibrator tau seconds after it started.
    double Deformation(double tau) const;
    // Displacement of mark i at the current time: the damped wave of vibrator 1 from x = 0 plus
    // phaseFactor times the damped wave of vibrator 2 from x = L.
    double Displacement(int i) const;
    // Mark i at the current time (transverse: raised by its displacement; longitudinal: moved
    // along the rope by it) and at rest, in metres and on the surface.
    MarkPosition Position(int i) const;
    MarkPosition RestPosition(int i) const { return {MarkAbscissa(i), 0}; }
    MarkSegment SegmentOf(const MarkPosition &position) const;
    MarkSegment Segment(int i) const { return SegmentOf(Position(i)); }
    MarkSegment RestSegment(int i) const { return SegmentOf(RestPosition(i)); }

    void Advance() { time = time + twoWaveTimeStep; }

private:
    static std::size_t index(int k) { return k == 2 ? 1 : 0; }
    void computeAttenuation();

    double ropeLeft_;
    double unitsPerMetre_;
    double ropeCentreY_;
    int markTotal_ = 80;
    float dampingRate_ = 4;
    std::array<float, markSlots> attenuation_{};
    std::array<int, 2> vibratorOn_{0, 0};
    std::array<float, 2> startTime_{0, 0}; // s on the clock
};

} // namespace waves
