// Satellites far from the Earth: orbits up to 100000 km from the Earth's centre, the launch radius
// and speed typed, the trace, the velocity and force arrows carried with the body, and the yellow
// mark of the Earth's rotation, one turn in about 24 hours, to find a geostationary orbit.
#pragma once

#include "satellites/satellitewindow.h"

namespace ui {
class LineSprite;
}

namespace satellites {

class Gravitation2 : public SatelliteWindow {
    Q_OBJECT
public:
    explicit Gravitation2(QWidget *parent = nullptr);

    ui::CheckBox *Check4 = nullptr; // " Trajectoire"
    ui::CheckBox *Check3 = nullptr; // " Vecteur vitesse"
    ui::CheckBox *Check2 = nullptr; // " Vecteur force"
    ui::LineSprite *LineTerre = nullptr;

    bool ShowTrace() const { return showTrace_; }
    bool ShowSpeedVector() const { return showSpeedVector_; }
    bool ShowForceVector() const { return showForceVector_; }

    void Check4_Click();
    void Check3_Click();
    void Check2_Click();
    // "Effacer": the drawing cleared, the body back at the launch point.
    void Effac_Click() override;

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
