// Satellites far from the Earth: orbits up to 100000 km from the Earth's centre, the launch radius
// and speed typed, the trace, the velocity and force arrows carried with the body, and the yellow
// mark of the Earth's rotation, one turn in about 24 hours, to find a geostationary orbit.
#pragma once

#include "satellites/satellitewindow.h"

namespace satellites {

class FarWindow : public SatelliteWindow {
    Q_OBJECT
public:
    explicit FarWindow(QWidget *parent = nullptr);

    bool ShowTrace() const { return showTrace_; }
    bool ShowSpeedVector() const { return showSpeedVector_; }
    bool ShowForceVector() const { return showForceVector_; }

    void onTraceBoxClicked();
    void onSpeedVectorBoxClicked();
    void onForceVectorBoxClicked();
    // "Effacer": the drawing cleared, the body back at the launch point.
    void onClearTriggered() override;

protected:
    // A repaint clears the drawing; the body is drawn again where it is and goes on from there.
    void Paint() override;
    void ResetOrbit() override;
    // The trace point where the body was, and the Earth turns.
    void StepDrawn() override;

private:
    void moveMark();
};

} // namespace satellites
