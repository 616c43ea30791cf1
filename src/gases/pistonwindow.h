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

class piston : public shell::SimulationWindow {
    Q_OBJECT
public:
    // The window reseeds the program's generator from the clock and draws from it; `random`, when
    // given, feeds the molecules instead (tests fix the run this way).
    explicit piston(QWidget *parent = nullptr, RandomSource random = {});

    // Controls, by their names.
    ui::Surface *cadrepiston = nullptr;
    ui::ScrollBar *temperatu = nullptr; // "températu"
    ui::Label *temp = nullptr;
    ui::LineSprite *Line1 = nullptr;
    ui::Timer *Timer1 = nullptr;

    const Cylinder &Model() const { return cylinder_; }

    // Handlers, public so that tests drive them as the scroll bar and the timer do.
    void temperatu_Change();
    void Timer1_Timer();

protected:
    // The rule at the top runs across the whole window, however wide the screen.
    void Paint() override { placeRule(); }
    void Resize() override { placeRule(); }

private:
    void buildControls();
    void placeRule();
    void DrawMolecules(ui::Color fill, ui::Color outline);
    void DrawPiston(ui::Color colour);

    Cylinder cylinder_;
};

} // namespace gases
