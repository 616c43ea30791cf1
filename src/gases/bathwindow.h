// A gas in a thermostated bath: twenty-one molecules in a flask whose wall returns them with speeds
// drawn from the bath's temperature, set on a thermometer's scroll bar.
#pragma once

#include <QImage>

#include "gases/flask.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"

namespace ui {
class Label;
class LineSprite;
class ScrollBar;
class ShapeSprite;
class Surface;
class Timer;
} // namespace ui

namespace gases {

class bulle : public shell::SimulationWindow {
    Q_OBJECT
public:
    // The window reseeds the program's generator from the clock and draws from it; `random`, when
    // given, feeds the molecules instead (tests fix the run this way).
    explicit bulle(QWidget *parent = nullptr, RandomSource random = {});

    // Controls, by their names.
    ui::Surface *cadre = nullptr;
    ui::ScrollBar *temperatu = nullptr; // "températu"
    ui::Label *Label1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *temp = nullptr;
    ui::LineSprite *MERCURE = nullptr;
    ui::ShapeSprite *ballon = nullptr;
    ui::LineSprite *Line1 = nullptr;
    ui::Timer *Timer1 = nullptr;

    const Flask &Model() const { return flask_; }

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

    Flask flask_;
};

// The bath, the white flask in it and the thermometer, under the drawing of `cadre`.
QImage BathPicture(int width, int height);

} // namespace gases
