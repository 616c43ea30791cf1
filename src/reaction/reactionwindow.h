// The reaction A+B = C+D seen from its entities: the user sets the initial numbers and the
// encounter probabilities, "SIMULATION " computes the populations, and the timer replays them on
// gauges, on a plot that keeps the curves of up to ten runs, and in a box of coloured dots.
#pragma once

#include <array>

#include "reaction/transformation.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"
#include "ui/controls.h"

namespace ui {
class Label;
class ShapeSprite;
class Surface;
class TextBox;
class Timer;
} // namespace ui

namespace reaction {

// Colours of the kinds, indexed by Kind (0 is the solvent).
constexpr std::array<ui::Color, kindCount + 1> kindColours = {
    ui::RGB(155, 155, 155), ui::RGB(255, 0, 0), ui::RGB(0, 0, 255), ui::RGB(0, 255, 0), ui::RGB(255, 255, 0),
};

class ReactionWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit ReactionWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here). Arrays by
    // kind are indexed 1..4 (A, B, C, D).
    struct Controls {
        ui::Surface *mixtureSurface = nullptr; // the box of dots: a snapshot of the mixture
        ui::Surface *plotSurface = nullptr;    // the populations against time
        ui::ControlArray<ui::ScrollBar> initialCountScroll;
        std::array<ui::ShapeSprite *, kindCount + 1> initialGauge{}; // the "Etat initial" group
        std::array<ui::ShapeSprite *, kindCount + 1> currentGauge{}; // the step being replayed
        ui::ControlArray<ui::Label> initialGaugeLabel;
        ui::ControlArray<ui::Label> currentGaugeLabel;
        ui::ControlArray<ui::Label> gaugeNameLabel;  // 0..3 under the initial gauges, 4..7 under the others
        ui::ControlArray<ui::Label> groupTitleLabel; // 0 the initial group, 1 the other
        ui::CommandButton *probabilityABDown = nullptr;
        ui::CommandButton *probabilityABUp = nullptr;
        ui::CommandButton *probabilityCDDown = nullptr;
        ui::CommandButton *probabilityCDUp = nullptr;
        ui::CommandButton *collisionRateDown = nullptr;
        ui::CommandButton *collisionRateUp = nullptr;
        ui::CommandButton *solventCountDown = nullptr;
        ui::CommandButton *solventCountUp = nullptr;
        ui::TextBox *probabilityABField = nullptr; // percent
        ui::TextBox *probabilityCDField = nullptr; // percent
        ui::TextBox *collisionRateField = nullptr;
        ui::TextBox *solventCountField = nullptr;
        ui::CheckBox *removeCBox = nullptr;      // "Elimination instantanée de C:"
        ui::ControlArray<ui::CheckBox> curveBox; // which population curves are drawn
        ui::CommandButton *simulateButton = nullptr;
        ui::CommandButton *pauseButton = nullptr;
        ui::CommandButton *stopButton = nullptr;
        ui::CommandButton *clearButton = nullptr;
        ui::Timer *replayTimer = nullptr;
        ui::Label *titleLabel = nullptr; // "A+B = C+D"
    };
    Controls controls;

    const Transformation &Model() const { return model_; }
    // Full-scale height of a gauge (500 entities), in pixels.
    static constexpr double gaugeScale = 72;

    // Handlers, public so that tests drive them as the controls and the timer do.
    void onInitialCountScrollChanged(int kind);
    // One of the eight "-" and "+" buttons of the settings.
    void onStepperClicked(ui::CommandButton *stepper);
    void onSimulateClicked();
    void onReplayTimer();
    void onPauseClicked();
    void onStopClicked();
    void onClearClicked();
    void onCurveBoxClicked();

    // The point of the plot for step t and n entities, in the plot surface's pixels.
    double PlotX(double t) const;
    double PlotY(double n) const;

protected:
    void Paint() override { DrawPopulationAxes(); }

private:
    void buildPlots();
    void buildGauges();
    void buildGaugeGroup(int group, int left, int top);
    void buildSettings(int left, int top);
    void buildButtons(int left, int top);
    void connectControls();

    void ShowGauge(ui::ShapeSprite *gauge, ui::Label *label, double n);
    void ShowCurrentGauges(const Counts &counts);
    void ShowSettings();
    void DrawParticles(int t);
    void DrawPopulationAxes();
    void DrawCurve(int run, int kind, int lastStep);
    void RedrawAllCurves();
    void EnableSettings(bool enabled);

    Transformation model_;
    double gaugeBottom_ = 0; // px in the client area: where every gauge stands
};

} // namespace reaction
