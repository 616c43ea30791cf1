// Radioactive decay: a field of randomly placed nuclei that turn from red to green as they decay,
// and the plot of the number of remaining nuclei against time.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <utility>
#include <vector>

#include "decay/runtable.h"
#include "decay/sample.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace ui {
class Label;
class ShapeSprite;
class Surface;
class TextBox;
class Timer;
} // namespace ui

namespace decay {

constexpr ui::Color radioactiveColour = ui::RGB(255, 0, 0);
constexpr ui::Color stableColour = ui::RGB(0, 255, 0);

class DecayWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit DecayWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::Surface *fieldSurface = nullptr;              // the nuclei
        ui::Surface *plotSurface = nullptr;               // N against t
        ui::Surface *geigerSurface = nullptr;             // the picture of a Geiger counter
        ui::Label *countAxisLabel = nullptr;              // the title of the vertical axis
        ui::Label *timeAxisLabel = nullptr;               // "t (s)"
        ui::ControlArray<ui::Label> countGraduationLabel; // 0..10
        ui::ControlArray<ui::Label> timeGraduationLabel;  // 0..10
        ui::Label *durationLabel = nullptr;
        ui::Label *halfLifeLabel = nullptr;
        ui::ControlArray<ui::Label> unitLabel; // "s" after the duration (0) and the half-life (1)
        ui::Label *remainingCountLabel = nullptr;
        ui::Label *initialCountLabel = nullptr;
        ui::Label *geigerCaptionLabel = nullptr;
        ui::ControlArray<ui::Label> legendLabel;     // 0 radioactive, 1 stable
        ui::ControlArray<ui::ShapeSprite> legendDot; // 0 radioactive, 1 stable
        ui::TextBox *durationField = nullptr;
        ui::TextBox *halfLifeField = nullptr;
        ui::TextBox *initialCountField = nullptr;
        ui::TextBox *remainingCountField = nullptr;
        ui::CommandButton *startStopButton = nullptr;
        ui::CommandButton *validateButton = nullptr;
        ui::Timer *tickTimer = nullptr;
    };
    Controls controls;

    const Sample &Model() const { return sample_; }
    // Plot geometry: left margin and height (px), and the scales (px per s, px per nucleus).
    double plotMargin() const { return plotMargin_; }
    double plotHeight() const { return plotHeight_; }
    double timeScale() const { return timeScale_; }
    double countScale() const { return countScale_; }

    // Handlers, public so that tests drive them as the buttons and the timer do.
    void onValidateClicked();
    // The inputs the last validation accepted (the defaults before the first one), and the window
    // set to given inputs as if typed and validated, the run stopped.
    Settings CurrentSettings() const;
    void ApplySettings(const Settings &settings);
    void onStartStopClicked();
    void DecayTick();
    // The plot cleared with its axes and graduations, and every nucleus in the colour of its state.
    void DrawDecayScreen();

protected:
    // The picture is the whole window as the screen shows it: drawings, captions and readouts.
    QList<QWidget *> PictureWidgets() const override { return {Client()}; }
    void Paint() override { RepaintScreen(); }

private:
    void buildSurfaces();
    void buildInputs(int left, int top);
    void buildLegend(int left, int top);
    void ComputeScales();
    void validate(const Settings &inputs);
    void ShowRunState();
    // DrawDecayScreen, then the curve drawn since the last validation: the picture of the run as it is.
    void RepaintScreen();
    void PlotPoint(double t, double n);
    template <typename Nucleus> void DrawNuclei(std::size_t n, Nucleus nucleus, ui::Color colour);

    Sample sample_;
    double plotMargin_ = 0;      // px
    double plotHeight_ = 0;      // px
    double timeScale_ = 0;       // px per s
    double countScale_ = 0;      // px per nucleus
    double plottedDuration_ = 0; // s: the duration of the last accepted inputs, on the time axis
    std::vector<int> decayed_;   // nuclei that decayed at the last tick
    static constexpr qint64 readoutPeriodMs = 100; // the count's readout during a run
    QElapsedTimer readoutShown_;
    std::vector<QPointF> dots_;  // scratch: a batch of nuclei drawn in one colour
    // Points of the curve drawn since the last validation (s, nuclei), for a faithful repaint.
    std::vector<std::pair<double, double>> curve_;
    table::Recorder run_ = RunRecorder(); // the current run, for "Données"
};

// The picture beside the field: a Geiger counter listening to a radioactive source.
QImage GeigerCounterPicture(const ui::PictureSize &size);

} // namespace decay
