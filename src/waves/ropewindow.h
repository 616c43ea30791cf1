// The progressive wave along a rope: the rope of marks with its source, damper or fixed end, the
// four disturbance shapes with their previews, the red and blue marked points dragged along the
// rope and followed on the oscilloscope screen, the pointer readouts, and the menus that open the
// options dialog and the superposition of two waves.
#pragma once

#include <QPointer>
#include <array>
#include <cstdint>

#include "shell/simulationwindow.h"
#include "ui/color.h"
#include "ui/controls.h"
#include "ui/datatable.h"
#include "waves/rope.h"

class QAction;
class QMenu;

namespace ui {
class Label;
class LineSprite;
class ListBox;
class ShapeSprite;
class Surface;
class Timer;
struct DragSourceInfo;
} // namespace ui

namespace waves {

class RopeOptionsDialog;
class SuperpositionWindow;

constexpr ui::Color redMark = ui::RGB(255, 0, 0);
constexpr ui::Color blueMark = ui::RGB(0, 0, 255);

class RopeWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit RopeWindow(QWidget *parent = nullptr);
    ~RopeWindow() override;

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        // The rope surface and what stands on it.
        ui::Surface *ropeSurface = nullptr;
        std::array<ui::LineSprite *, markSlots> marks{};
        ui::LineSprite *exciter = nullptr;
        ui::ShapeSprite *damper = nullptr;
        ui::ListBox *damperLetters = nullptr; // AMORTISSEUR, one letter a line
        ui::Label *scaleLabel = nullptr;      // "25 cm"
        ui::Label *redSquare = nullptr;       // handle of the red marked point
        ui::Label *blueSquare = nullptr;      // handle of the blue marked point
        ui::Label *abscissaReadout = nullptr; // x on the rope while a button is held

        // The shapes, indexed 1 to 4.
        ui::Frame *shapeFrame = nullptr;
        ui::ControlArray<ui::CheckBox> shapeBox;
        ui::ControlArray<ui::Surface> shapePreview;
        ui::ControlArray<ui::ScrollBar> amplitudeScroll;
        ui::ControlArray<ui::TextBox> amplitudeText;
        ui::ControlArray<ui::ScrollBar> shapeTimeScroll;
        ui::ControlArray<ui::TextBox> shapeTimeText;
        ui::ControlArray<ui::Label> shapeTimeLabel; // "Durée :" or "Période :"

        // Wave kind, speed, end condition, animation.
        ui::CheckBox *transverseBox = nullptr;   // "Perturbation transversale"
        ui::CheckBox *longitudinalBox = nullptr; // "Perturbation longitudinale"
        ui::Frame *speedFrame = nullptr;
        ui::TextBox *speedText = nullptr;
        ui::ScrollBar *speedScroll = nullptr;
        ui::Frame *endFrame = nullptr;
        ui::CheckBox *damperBox = nullptr;        // "Amortissement"
        ui::CheckBox *fixedEndBox = nullptr;      // "Fixe"
        ui::CommandButton *startButton = nullptr; // "DEMARRER", "PAUSE", "REDEMARRER"
        ui::CommandButton *stopButton = nullptr;  // "ARRETER"
        ui::Label *ropeLengthLabel = nullptr;
        ui::Timer *tickTimer = nullptr;

        // The oscilloscope screen.
        ui::Frame *scopeFrame = nullptr;
        ui::Surface *scopeSurface = nullptr;
        ui::Label *timeReadout = nullptr;         // t on the screen while a button is held
        ui::CheckBox *redTraceBox = nullptr;      // "Rouge"
        ui::CheckBox *blueTraceBox = nullptr;     // "Bleu"
        ui::CommandButton *clearButton = nullptr; // "EFFACER"
        ui::Label *timeBaseCaption = nullptr;     // "Base de temps:"
        ui::Label *timeBaseLabel = nullptr;       // seconds per division
        ui::Label *timeBaseUnit = nullptr;        // "s/div"

        // Menus.
        QMenu *optionsMenu = nullptr;
        QAction *redMarkAction = nullptr;
        QAction *blueMarkAction = nullptr;
        QAction *ropeSettingsAction = nullptr;
        QAction *superpositionAction = nullptr;
    };
    Controls controls;

    const Rope &Model() const { return rope_; }
    const Oscilloscope &Scope() const { return scope_; }
    // The numbers the "Données" menu hands over: the displacements of the red and blue points at
    // every tick of the current run (what the oscilloscope plots), and the rope as it stands.
    table::Table TracesTable() const;
    table::Table CurrentRopeTable() const;
    // The options dialog and the superposition window, once they have been opened.
    RopeOptionsDialog *OpenedOptionsDialog() const;
    SuperpositionWindow *OpenedSuperpositionWindow() const;
    // "Ondeprogressive3" opens as its menu entry opens it.
    shell::SimulationWindow *OpenSubWindow(const QString &name) override;

    // The source's displacement (m) tau seconds after its start, for the current shape.
    double deformation(double tau) const { return rope_.source.Deformation(tau); }

    // Handlers, public so that tests drive them as the controls and the timer do.
    void onTickTimer();
    void onStartClicked();
    void onStopClicked();
    void onClearClicked();
    void onShapeBoxClicked(int k);
    void onAmplitudeScrollChanged(int k);
    void onShapeTimeScrollChanged(int k);
    void onSpeedScrollChanged();
    void onTransverseBoxClicked();
    void onLongitudinalBoxClicked();
    void onDamperBoxClicked();
    void onFixedEndBoxClicked();
    void onRedTraceBoxClicked();
    void onBlueTraceBoxClicked();
    void onRedMarkTriggered();
    void onBlueMarkTriggered();
    void onRopeSettingsTriggered();
    void onSuperpositionTriggered();
    void onRopeSurfaceDragDrop(const ui::DragSourceInfo &source, double X, double Y);
    void onRopeSurfaceMouseDown(int button, int shift, double X, double Y);
    void onRopeSurfaceMouseMove(int button, int shift, double X, double Y);
    void onRopeSurfaceMouseUp(int button, int shift, double X, double Y);
    void onScopeSurfaceMouseDown(int button, int shift, double X, double Y);
    void onScopeSurfaceMouseMove(int button, int shift, double X, double Y);
    void onScopeSurfaceMouseUp(int button, int shift, double X, double Y);

    // Puts the rope at rest with the shared number and size of marks, clears the screen and
    // places the marked points that are on.
    void ResetRope();

protected:
    void Paint() override;
    // The marked points' squares also move with the keyboard: Left and Right step one mark.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRope();
    void buildShapes();
    void buildMiddle();
    void buildScope();
    void buildMenus();
    void connectHandlers();

    void PaintRopeSurface();
    void DrawPreview(int k);
    void SetDamperVisible(bool visible);
    void MoveMark(int i, const MarkSegment &segment);
    void MoveExciter();
    void ShowReadout(ui::Label *readout, const ui::Surface *surface, const QString &text, double X, double Y);

    // The marked points: red and blue share every step.
    struct MarkedPoint {
        Marker marker;
        ui::Color colour;
        QAction *markAction;
        ui::CheckBox *traceBox;
        ui::Label *square;
    };
    MarkedPoint point(Marker m) const;
    int MarkedIndex(Marker m) const; // held on the rope
    void SetMarkedIndex(Marker m, int index);
    void ColourMark(int i, ui::Color colour);
    void LeaveMark(Marker m);
    void PlaceMarked(Marker m);
    void SwitchOn(Marker m);
    void TraceBoxClick(Marker m);
    void MarkActionClick(Marker m);
    void PlotSample(Marker m);
    void MoveMarked(Marker m, int index);

    Rope rope_;
    Oscilloscope scope_;
    // t (s) and the displacement of each marked point at every tick since the run started; a run
    // starts at the first tick after the stop step, so the last run stays until the next one.
    table::Recorder traces_{{"t (s)", "y rouge (m)", "y bleu (m)"}};
    bool newRun_ = true;
    std::int64_t runTicks_ = 0; // ticks since the run's start: its time to the digit, not a sum of 0.05 s
    // Where the marks stand as shown (m): set by the tick and when the rope is put at rest.
    std::array<MarkPosition, markSlots> shownMarks_{};
    QPointer<RopeOptionsDialog> options_;
    QPointer<SuperpositionWindow> superposition_;
};

} // namespace waves
