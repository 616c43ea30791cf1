// Satellites near the Earth: a body launched 1000 km above the ground with a typed speed, its
// trace, the readouts of its distance and speed, the chronometer and the gravitation switch.
#pragma once

#include "satellites/satellitewindow.h"

namespace satellites {

class NearWindow : public SatelliteWindow {
    Q_OBJECT
public:
    explicit NearWindow(QWidget *parent = nullptr);

    // "Effacer": the drawing cleared, the body back at the launch point, the flight's table restarted.
    void onClearTriggered() override;

protected:
    // A repaint loses the drawing and puts the body back at the launch point; the table keeps the
    // flight, the next step starts the next one.
    void Paint() override;
    // The trace point goes under the body at its new place and shows white once the body moves on.
    void StepDrawn() override;
};

} // namespace satellites
