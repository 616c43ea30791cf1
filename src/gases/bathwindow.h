// A gas in a thermostated bath: twenty-one molecules in a flask whose wall returns them with speeds
// drawn from the bath's temperature, set on a thermometer's scroll bar.
#pragma once

#include <QImage>

#include "gases/flask.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"
#include "ui/surface.h"

namespace ui {
class Label;
class LineSprite;
class ScrollBar;
class ShapeSprite;
class Surface;
class Timer;
} // namespace ui

namespace gases {

class BathWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    // The window reseeds the program's generator from the clock and draws from it; `random`, when
    // given, feeds the molecules instead (tests fix the run this way).
    explicit BathWindow(QWidget *parent = nullptr, RandomSource random = {});

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::Surface *bathSurface = nullptr;         // the bath, the flask and the thermometer
        ui::ScrollBar *temperatureScroll = nullptr; // the bath's temperature, hottest at the top
        ui::Label *hotterLabel = nullptr;           // "+" at the top of the scroll bar
        ui::Label *colderLabel = nullptr;           // "-" at its bottom
        ui::Label *temperatureLabel = nullptr;      // the temperature's caption
        ui::LineSprite *mercuryLine = nullptr;      // the thermometer's red column
        ui::ShapeSprite *flaskShape = nullptr;      // a circle, hidden, never shown
        ui::LineSprite *topRuleLine = nullptr;      // the rule across the top of the window
        ui::Timer *tickTimer = nullptr;             // the animation, every 50 ms
    };
    Controls controls;

    const Flask &Model() const { return flask_; }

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
    void DrawGas(); // the molecules where they are, and the flask's outline over them

    Flask flask_;
    table::Recorder record_ = BathRecorder(); // what "Données" hands over
    bool gasDrawn_ = false; // the first tick has drawn the gas
};

// The bath, the white flask in it and the thermometer, under the drawing of the bath's surface.
QImage BathPicture(const ui::PictureSize &size);

} // namespace gases
