// A piston under constant pressure: 151 molecules in a cylinder push a damped piston against a
// constant outside force; the temperature, set on a scroll bar, moves it out or in.
#pragma once

#include "gases/cylinder.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"

namespace ui {
class Label;
class LineSprite;
class ScrollBar;
class Surface;
class Timer;
} // namespace ui

namespace gases {

class PistonWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    // The window reseeds the program's generator from the clock and draws from it; `random`, when
    // given, feeds the molecules instead (tests fix the run this way).
    explicit PistonWindow(QWidget *parent = nullptr, RandomSource random = {});

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::Surface *cylinderSurface = nullptr;     // the cylinder, its piston and the molecules
        ui::ScrollBar *temperatureScroll = nullptr; // the gas's temperature, hottest at the top
        ui::Label *temperatureLabel = nullptr;      // the temperature's caption
        ui::LineSprite *topRuleLine = nullptr;      // the rule across the top of the window
        ui::Timer *tickTimer = nullptr;             // the animation, every 50 ms
    };
    Controls controls;

    const Cylinder &Model() const { return cylinder_; }

    // Handlers, public so that tests drive them as the scroll bar and the timer do.
    void onTemperatureScrollChanged();
    void onTickTimer();

protected:
    // The rule at the top runs across the whole window, however wide the screen.
    void Paint() override { placeRule(); }
    void Resize() override { placeRule(); }

private:
    void buildControls();
    void placeRule();
    void DrawMolecules(ui::Color fill, ui::Color outline);
    void DrawPiston(ui::Color colour);
    void DrawCylinder(); // the molecules, the walls and the piston where they are

    Cylinder cylinder_;
    table::Recorder record_ = PistonRecorder(); // what "Données" hands over
    bool cylinderDrawn_ = false; // the first tick has drawn the cylinder
};

} // namespace gases
