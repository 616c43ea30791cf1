// The inertia game: the table with the ball, its thread, its velocity, its trail and the five marks;
// the pull zone on the right; the mass, the speed, the chronometer and the game's commands.
#pragma once

#include <QImage>
#include <QSet>
#include <array>
#include <memory>

#include "inertia/game.h"
#include "shell/simulationwindow.h"
#include "ui/surface.h"

namespace ui {
class CheckBox;
class CommandButton;
class Label;
class LineSprite;
class ScrollBar;
class ShapeSprite;
class Surface;
class TextBox;
class Timer;
} // namespace ui

namespace inertia {

class InertiaWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit InertiaWindow(QWidget *parent = nullptr);
    ~InertiaWindow() override;

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::Surface *tableSurface = nullptr;                   // the table, seen from above
        ui::ShapeSprite *ballShape = nullptr;                  // the iron ball
        ui::LineSprite *threadLine = nullptr;                  // the pull, from the ball's centre
        ui::LineSprite *velocityLine = nullptr;                // the velocity, from the ball's centre
        std::array<ui::ShapeSprite *, markCount> markShapes{}; // the five yellow marks
        ui::Surface *pullZoneSurface = nullptr;                // where the mouse sets the pull
        ui::LineSprite *pullLine = nullptr;                    // the pull as set, from the zone's centre
        ui::Label *pullTitleTopLabel = nullptr;                // "Direction et intensité"
        ui::Label *pullTitleMiddleLabel = nullptr;             // "de la tension de la corde"
        ui::Label *pullTitleBottomLabel = nullptr;             // "dans le référentiel de la boule"
        ui::Label *pullSymbolLabel = nullptr;                  // "F = "
        ui::Label *pullValueLabel = nullptr;                   // the pull, to the newton
        ui::Label *pullUnitLabel = nullptr;                    // " N"
        ui::Label *massLabel = nullptr;                        // "Masse"
        ui::TextBox *massField = nullptr;                      // "5 kg", display only
        ui::ScrollBar *massScroll = nullptr;                   // top end heaviest
        ui::Label *speedSymbolLabel = nullptr;                 // "V = "
        ui::Label *speedValueLabel = nullptr;                  // the speed, to the tenth
        ui::Label *speedUnitLabel = nullptr;                   // "m/s"
        ui::Label *chronoTitleLabel = nullptr;                 // "Chrono:"
        ui::Label *chronoValueLabel = nullptr;                 // the chronometer, in seconds
        ui::Label *chronoUnitLabel = nullptr;                  // " s"
        ui::ShapeSprite *chronoFrameShape = nullptr;           // the frame around the chronometer
        ui::CheckBox *showMarksBox = nullptr;                  // the marks and the chronometer shown
        ui::CheckBox *reflectEdgesBox = nullptr;               // edges reflect the ball
        ui::CommandButton *resetButton = nullptr;              // "R.A.Z.": a new game
        ui::CommandButton *trailButton = nullptr;              // the trail on or off
        ui::CommandButton *pauseButton = nullptr;              // stops or restarts the motion
        ui::Label *velocityLegendLabel = nullptr;              // "Vecteur vitesse"
        ui::LineSprite *velocityLegendLine = nullptr;          // a green stroke
        ui::Label *forceLegendLabel = nullptr;                 // "Vecteur force"
        ui::LineSprite *forceLegendLine = nullptr;             // a red stroke
        ui::Timer *tickTimer = nullptr;                        // the motion, every 20 ms
        ui::Timer *chronoTimer = nullptr;                      // the chronometer's display, every 100 ms
    };
    Controls controls;

    const Game &Model() const { return *game_; }
    bool ShowTrail() const { return showTrail_; }

    // Handlers, public so that tests drive them as the timers, the mouse and the buttons do.
    void onResetClicked();
    void onPullZoneMouseDown(int button, int shift, double x, double y);
    void onPullZoneMouseMove(int button, int shift, double x, double y);
    void onPullZoneMouseUp(int button, int shift, double x, double y);
    void onMassScrollChanged();
    void onShowMarksClicked();
    void onReflectEdgesClicked();
    void onTrailClicked();
    void onPauseClicked();
    void onTickTimer();
    void onChronoTimer();

protected:
    // The picture is the whole window as the screen shows it: drawings, captions and readouts.
    QList<QWidget *> PictureWidgets() const override { return {Client()}; }
    // The arrow keys on the focused table (or pull zone) pull the ball while they are held.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PullFromArrows();

    void buildControls();
    void buildTable();
    void buildPullZone(int left, int top);
    void buildReadouts(int left, int top);
    void buildCommands(int left, int top);
    void buildLegend(int left, int top);

    void SetPull(double x, double y);
    void PlaceBall();
    void DrawTrail(); // every point of the game's trail
    void PlaceLines();
    void ShowReadouts();
    void ShowChrono(double seconds);
    void PlaceUnits();

    std::unique_ptr<Game> game_;
    table::Recorder ballRecord_ = BallRecorder(); // the game's ball, for "Données"
    bool showTrail_ = true;
    bool trailOnTable_ = false; // the trail is drawn on the table (until a clearing)
    QSet<int> heldArrows_; // arrow keys held down on the table
};

// The pull zone's picture: a circle filling the zone with its horizontal and vertical diameters.
QImage PullZonePicture(const ui::PictureSize &size);

} // namespace inertia
