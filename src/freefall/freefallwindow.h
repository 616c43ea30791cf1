// Free fall or satellisation: a body launched horizontally above the Earth, with or without
// gravitation, its trace and its force vector.
#pragma once

#include "freefall/orbit.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"
#include "ui/surface.h"

class QAction;

namespace ui {
class CommandButton;
class Label;
class ScrollBar;
class Surface;
class TextBox;
class Timer;
} // namespace ui

namespace freefall {

class FreeFallWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit FreeFallWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::Surface *sceneSurface = nullptr;            // the Earth, the body, its trace and force vector
        ui::Label *altitudeLabel = nullptr;             // " Altitude de départ: 2000 km"
        ui::Label *speedTitleLabel = nullptr;           // "Vitesse intiale"
        ui::Label *speedUnitLabel = nullptr;            // "(en m/s)"
        ui::ScrollBar *speedScroll = nullptr;           // the launch speed; the top end fastest
        ui::TextBox *speedText = nullptr;               // the launch speed, display only
        ui::CommandButton *fireButton = nullptr;        // "FEU", "STOP" while the body moves
        ui::Label *forceVectorLabel = nullptr;          // "Vecteur force:"
        ui::CommandButton *drawVectorButton = nullptr;  // "Tracer"
        ui::CommandButton *eraseVectorButton = nullptr; // "Effacer"
        ui::CommandButton *gravitationButton = nullptr; // "Avec gravitation" or "Sans gravitation"
        ui::Label *gravityLabel = nullptr;              // the current value of G
        ui::Timer *motionTimer = nullptr;               // one step of the throw
        ui::Timer *twinkleTimer = nullptr;              // the twinkling star
        QAction *clearTracesAction = nullptr;           // "Effacer les trajectoires"
    };
    Controls controls;

    const Orbit &Model() const { return orbit_; }
    double VectorFactor() const { return vectorFactor_; }

    // Handlers, public so that tests drive them as the timers and buttons do.
    void onMotionTimer();
    void onTwinkleTimer();
    void onFireClicked();
    void onDrawVectorClicked();
    void onEraseVectorClicked();
    void onGravitationClicked();
    void onSpeedScrollChanged();
    void ClearAndReset();
    // Draws (or, drawn again, erases) the body and its carried force vector in exclusive-or mode.
    void ToggleBody();

protected:
    // The picture is the whole window as the screen shows it: drawings, captions and readouts.
    QList<QWidget *> PictureWidgets() const override { return {Client()}; }
    void Paint() override { ClearAndReset(); }
    void Resize() override { ClearAndReset(); }
    void QuitAccepted() override;
    void HelpClosed() override { ClearAndReset(); }

private:
    void buildControls();
    void ResetThrow();
    void ToggleForceVector();
    void StopThrow();

    Orbit orbit_;
    ThrowRecord throw_;             // what "Données" hands over
    double vectorFactor_ = 0;       // px per m/s²: 0, or vectorScale while a vector is carried
    int blinkState_ = 0;
    ui::Color blinkColours_[2] = {ui::RGB(0, 0, 255), ui::RGB(255, 255, 255)};
};

// The scene under the drawing: the Earth in a starry sky, with the launch tower.
QImage EarthPicture(const ui::PictureSize &size);

} // namespace freefall
