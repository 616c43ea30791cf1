// The composition of sinusoids: seven signed amplitudes set by scroll bars, each sinusoid on its
// small screen and their sum on the green board, with a time readout under the pointer.
#pragma once

#include "shell/simulationwindow.h"
#include "ui/canvas.h"
#include "sinusoids/sinesum.h"
#include "ui/controls.h"

namespace ui {
class Label;
class LineSprite;
class ShapeSprite;
class Surface;
} // namespace ui

namespace sinusoids {

class SinusoidsWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit SinusoidsWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::ControlArray<ui::Surface> sineScreens;        // 1 to 7, one sinusoid each
        ui::ControlArray<ui::Label> screenTitles;         // 1 to 7, the captions above them
        ui::ControlArray<ui::ScrollBar> amplitudeScrolls; // 1 to 7
        ui::ControlArray<ui::ShapeSprite> amplitudeBars;  // 1 to 7, the red bars
        ui::ControlArray<ui::Label> scaleLabels;          // 0 to 20, the bars' scales: "1", "0", "-1"
        ui::Label *frequencyLabel = nullptr;              // "fo = 1 Hz"
        ui::Label *boardTitle = nullptr;                  // above the board
        ui::Label *boardScaleLabel = nullptr;             // "Echelle verticale"
        ui::Surface *boardSurface = nullptr;              // the sum
        ui::ScrollBar *boardScaleScroll = nullptr;        // the board's vertical scale
        ui::Label *timeReadout = nullptr;                 // the time under the pointer, on the board
    };
    Controls controls;

    const SineSum &Model() const { return model_; }

    // Handlers, public so that tests drive them as the controls do.
    void onAmplitudeScrollChanged(int k);
    void onBoardScaleScrollChanged();
    void onBoardMouseDown(int button, int shift, double x, double y);
    void onBoardMouseMove(int button, int shift, double x, double y);
    void onBoardMouseUp(int button, int shift, double x, double y);

    // Every screen and the board; the board alone.
    void FullRedraw();
    void BoardRedraw();

protected:
    void Resize() override { FullRedraw(); }
    // The picture is the whole window as the screen shows it: the screens with their titles, the
    // amplitude bars with their scales, the board with its title.
    QList<QWidget *> PictureWidgets() const override { return {Client()}; }

private:
    void buildSmallScreens();
    void buildBoard();
    void connectHandlers();
    void Draw(bool smallScreens);
    void ShowReadout(double x, double y);
    void PlaceBar(int k, double top, double height);

    SineSum model_;
};

} // namespace sinusoids
