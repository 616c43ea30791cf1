// The superposition of two waves: a vibrator at each end of a 5 m rope, in phase or in opposition,
// sinusoidal or a bell, with damping; the rope shows the sum of both waves.
#pragma once

#include <array>

#include "shell/simulationwindow.h"
#include "ui/controls.h"
#include "waves/superposition.h"

namespace ui {
class Label;
class LineSprite;
class ShapeSprite;
class Surface;
class Timer;
} // namespace ui

namespace waves {

class SuperpositionWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit SuperpositionWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        // The rope surface and what stands on it.
        ui::Surface *ropeSurface = nullptr;
        std::array<ui::LineSprite *, markSlots> marks{};
        ui::LineSprite *exciter1 = nullptr; // from the left edge to the first mark
        ui::LineSprite *exciter2 = nullptr; // from the right edge to the last mark
        ui::Label *scaleLabel = nullptr;    // " 25 cm"

        // The vibrators and the animation commands.
        ui::ControlArray<ui::Label> vibratorLabel; // "Vibreur 1", "Vibreur 2"
        ui::CommandButton *vibrator1Button = nullptr;
        ui::CommandButton *vibrator2Button = nullptr;
        ui::CheckBox *inPhaseBox = nullptr;      // "En phase avec le vibreur 1"
        ui::CheckBox *inOppositionBox = nullptr; // "En opposition avec le vibreur 1"
        ui::CommandButton *startBothButton = nullptr;
        ui::CommandButton *resetButton = nullptr; // "R.A.Z."
        ui::CommandButton *pauseButton = nullptr; // "Pause", "Redémarrer"

        // Shape and wave kind.
        ui::CheckBox *sinusoidalBox = nullptr;   // "Sinusoïdale"
        ui::CheckBox *bellBox = nullptr;         // "En cloche"
        ui::CheckBox *transverseBox = nullptr;   // "transversale"
        ui::CheckBox *longitudinalBox = nullptr; // "Longitudinale"

        // The sliders, with their captions and the values they set.
        ui::Label *periodLabel = nullptr;
        ui::Slider *periodSlider = nullptr;
        ui::TextBox *periodText = nullptr;
        ui::Label *amplitudeLabel = nullptr;
        ui::Slider *amplitudeSlider = nullptr;
        ui::TextBox *amplitudeText = nullptr;
        ui::Label *dampingLabel = nullptr;
        ui::Slider *dampingSlider = nullptr;
        ui::ControlArray<ui::Label> markSettingLabel; // number of marks, thickness of the rope
        ui::Slider *markCountSlider = nullptr;
        ui::Slider *markHeightSlider = nullptr;
        ui::Label *animationSpeedLabel = nullptr;
        ui::Slider *animationSpeedSlider = nullptr;

        // What cannot be changed.
        ui::Frame *fixedValuesFrame = nullptr;
        ui::Label *ropeLengthLabel = nullptr; // "Longueur de la corde: L = 5 m"
        ui::Label *waveSpeedLabel = nullptr;  // "Vitesse de propagation: V = 2 m/s"
        ui::Timer *tickTimer = nullptr;
    };
    Controls controls;

    const Superposition &Model() const { return model_; }
    // The rope as it stands, x (m) and y (m) of every mark, once the vibrators have run.
    table::Table CurrentRopeTable() const;
    double deformation(double tau) const { return model_.Deformation(tau); }

    // Handlers, public so that tests drive them as the controls and the timer do.
    void onTickTimer();
    void onVibrator1Clicked();
    void onVibrator2Clicked();
    void onPauseClicked();
    void onResetClicked();
    void onStartBothClicked();
    void onLongitudinalBoxClicked();
    void onTransverseBoxClicked();
    void onInPhaseBoxClicked();
    void onInOppositionBoxClicked();
    void onSinusoidalBoxClicked();
    void onBellBoxClicked();
    void onAnimationSpeedSliderReleased();
    void onPeriodSliderReleased();
    void onAmplitudeSliderReleased();
    void onDampingSliderReleased();
    void onMarkCountSliderReleased();
    void onMarkHeightSliderReleased();

protected:
    void Paint() override;

private:
    void buildRope();
    void buildVibrators();
    void buildChoices();
    void buildSliders();
    void connectHandlers();
    void PaintRopeSurface();

    void VibratorClick(int k, ui::CommandButton *button);
    void ResetStep();
    void MoveMark(int i, const MarkSegment &segment);
    void PutAtRest(int i);
    void MoveExciters();
    void ShowPeriod();
    void ShowAmplitude();

    Superposition model_;
    // Where the marks stand as shown (m): set by the tick and when they are put at rest.
    std::array<MarkPosition, markSlots> shownMarks_{};
    bool hasRun_ = false; // a tick has run since the window was loaded
};

} // namespace waves
