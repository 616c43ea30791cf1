// What the two satellite windows share: the controls and their texts, the launch inputs, the
// gravitation switch, the chronometer, the animation speed and the motion on the timer. Each window
// says where its trace goes and what its repaint does.
#pragma once

#include <optional>

#include "satellites/orbit.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"

class QAction;

namespace ui {
class CheckBox;
class CommandButton;
class Label;
class LineSprite;
class ShapeSprite;
class Surface;
class Timer;
} // namespace ui

namespace satellites {

class SatelliteWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    // The window's controls, as a user finds them on screen (tests drive them here). The far
    // window's own controls are at the end; the near window leaves them null.
    struct Controls {
        ui::Surface *sceneSurface = nullptr;             // the Earth, the body, its trace and arrows
        ui::Label *gravitationLabel = nullptr;           // "GRAVITATION:"
        ui::CheckBox *gravitationBox = nullptr;          // ticked: gravitation on
        ui::Label *gravitationHintLabel = nullptr;       // "(Décocher pour la supprimer)"
        ui::Label *distanceTitleLabel = nullptr;         // "Distance Terre-satellite:"
        ui::Label *distanceLabel = nullptr;              // the current distance, km
        ui::Label *speedTitleLabel = nullptr;            // "Vitesse du satellite:"
        ui::Label *speedLabel = nullptr;                 // the current speed, km/s
        ui::CommandButton *startStopButton = nullptr;    // "ACTION", "STOP" while the body moves
        ui::Label *launchSpeedTitleLabel = nullptr;      // "Vitesse initiale"
        ui::Label *launchSpeedLabel = nullptr;           // "V= ... km/s"
        ui::CommandButton *changeSpeedButton = nullptr;  // "Changer": asks for the launch speed
        ui::Label *launchRadiusTitleLabel = nullptr;     // "Distance Terre-satellite initiale."
        ui::Label *launchRadiusLabel = nullptr;          // "R= ... km"
        ui::CommandButton *changeRadiusButton = nullptr; // "Changer": asks for the launch radius
        ui::Label *chronoTitleLabel = nullptr;           // "Chronomètre:"
        ui::Label *chronoLabel = nullptr;                // the simulated time, s
        ui::Label *chronoUnitLabel = nullptr;            // "s"
        ui::CommandButton *chronoResetButton = nullptr;  // "RAZ"
        ui::CommandButton *chronoFreezeButton = nullptr; // "STOP": the display stops, the count goes on
        ui::Label *animationSpeedLabel = nullptr;        // "Vitesse de l'animation"
        ui::CommandButton *fasterButton = nullptr;       // "+"
        ui::CommandButton *slowerButton = nullptr;       // "-"
        ui::Timer *motionTimer = nullptr;                // one step of the motion
        ui::ShapeSprite *chronoFrame = nullptr;          // around the chronometer and the animation speed
        ui::ShapeSprite *settingsFrame = nullptr;        // around the launch settings
        ui::ShapeSprite *readoutsFrame = nullptr;        // around the readouts and the start button
        QAction *returnAction = nullptr;                 // "Retour"
        QAction *clearAction = nullptr;                  // "Effacer"

        // Far from the Earth only.
        ui::CheckBox *traceBox = nullptr;            // " Trajectoire"
        ui::CheckBox *speedVectorBox = nullptr;      // " Vecteur vitesse"
        ui::CheckBox *forceVectorBox = nullptr;      // " Vecteur force"
        ui::LineSprite *earthRotationMark = nullptr; // the yellow mark that turns with the Earth
    };
    Controls controls;

    static constexpr int kColumnLeft = 16; // px, the left edge of the controls

    const Orbit &Model() const { return orbit_; }
    const Chronometer &Chrono() const { return chrono_; }
    const Scene &Geometry() const { return scene_; }
    bool Moving() const;

    // Handlers, public so that tests drive them as the timer and the controls do.
    void onMotionTimer();
    void onStartStopClicked();
    void onChangeSpeedClicked();
    void onChangeRadiusClicked();
    void onGravitationBoxClicked();
    void onFasterClicked();
    void onSlowerClicked();
    void onChronoResetClicked();
    void onChronoFreezeClicked(); // the chronometer's "STOP"
    virtual void onClearTriggered() = 0;

protected:
    // Builds the controls shared by both windows on a surface of the size both use; the Earth's
    // radius spans 1/earthRadiiAcross of its width. The launch settings' frame keeps room for
    // `extraRows` more rows of the window's own controls, placed at ExtraRowTop(i).
    SatelliteWindow(const QString &name, QWidget *parent, double timeStep, double launchRadiusKm,
                    double earthRadiiAcross, int extraRows);
    static int ExtraRowTop(int row);

    // The model back at the launch point with the current settings, and the launch captions. The
    // flight recorded stays: the caller says whether this is a new launch.
    virtual void ResetOrbit();
    // Every opening starts with the focus on "ACTION", the default button: Enter launches.
    void showEvent(QShowEvent *event) override;
    // Between the erase of the body and its drawing at its new place, on a tick that moved it.
    virtual void StepDrawn() = 0;

    // The figures of the body, drawn in exclusive-or mode. Each keeps what it drew, so that its
    // erase draws exactly the same pixels whatever has changed in the model since.
    void DrawBody();
    void EraseBody();
    void ToggleForceArrow();
    void ToggleSpeedArrow();
    bool ForceArrowDrawn() const { return force_.drawn; }
    bool SpeedArrowDrawn() const { return speed_.drawn; }
    // The body with the arrows that are shown, drawn or erased together.
    void DrawFigures();
    void EraseFigures();
    // The drawing has been cleared: nothing of the body is on it any more.
    void ForgetFigures();
    // Erase, back to the launch point, draw: what every change of the launch settings does.
    void Relaunch();
    // A white point of the trace, in copy mode.
    void TracePoint(double x, double y);

    bool showTrace_ = false;
    bool showSpeedVector_ = false;
    bool showForceVector_ = false;
    Orbit orbit_;
    Chronometer chrono_;
    Scene scene_;
    FlightRecord flight_; // what "Données" hands over

private:
    struct DrawnBody {
        bool drawn = false;
        double x = 0, y = 0; // px
    };
    struct DrawnArrow {
        bool drawn = false;
        std::optional<Arrow> arrow; // nothing for a body at the Earth's centre
    };

    void buildControls(int extraRows);
    void drawArrow(const DrawnArrow &arrow, ui::Color colour);
    void stopMotion();

    DrawnBody body_;
    DrawnArrow force_;
    DrawnArrow speed_;
};

} // namespace satellites
