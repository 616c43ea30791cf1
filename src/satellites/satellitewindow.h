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
class ShapeSprite;
class Surface;
class Timer;
} // namespace ui

namespace satellites {

class SatelliteWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    // Controls, by their names.
    ui::Surface *Picture1 = nullptr;
    ui::Label *Label1 = nullptr;
    ui::CheckBox *Check1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *distance1 = nullptr;
    ui::Label *distance2 = nullptr;
    ui::Label *Vitesse1 = nullptr;
    ui::Label *vitesse2 = nullptr;
    ui::CommandButton *Action = nullptr;
    ui::Label *etiquette1 = nullptr; // "étiquette1"
    ui::Label *vitesse = nullptr;
    ui::CommandButton *choixvitesse = nullptr;
    ui::Label *etiquette2 = nullptr; // "étiquette2"
    ui::Label *rayon = nullptr;
    ui::CommandButton *choixrayon = nullptr;
    ui::Label *label5 = nullptr;
    ui::Label *Label3 = nullptr;
    ui::Label *Label4 = nullptr;
    ui::CommandButton *Command3 = nullptr;
    ui::CommandButton *Command4 = nullptr;
    ui::Label *vitesseani = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::CommandButton *Command1 = nullptr;
    ui::Timer *Timer1 = nullptr;
    ui::ShapeSprite *Shape1 = nullptr;
    ui::ShapeSprite *Shape2 = nullptr;
    ui::ShapeSprite *Shape3 = nullptr;
    QAction *Retou = nullptr;
    QAction *Effac = nullptr;

    static constexpr int kColumnLeft = 16; // px, the left edge of the controls

    const Orbit &Model() const { return orbit_; }
    const Chronometer &Chrono() const { return chrono_; }
    const Scene &Geometry() const { return scene_; }
    bool Moving() const;

    // Handlers, public so that tests drive them as the timer and the controls do.
    void Timer1_Timer();
    void Action_Click();
    void choixvitesse_Click();
    void choixrayon_Click();
    void Check1_Click();
    void Command2_Click(); // "+": faster
    void Command1_Click(); // "-": slower
    void Command3_Click(); // "RAZ"
    void Command4_Click(); // "STOP" of the chronometer
    virtual void Effac_Click() = 0;

protected:
    // Builds the controls shared by both windows on a surface of the size both use; the Earth's
    // radius spans 1/earthRadiiAcross of its width. The launch settings' frame keeps room for
    // `extraRows` more rows of the window's own controls, placed at ExtraRowTop(i).
    SatelliteWindow(const QString &name, QWidget *parent, double timeStep, double launchRadiusKm,
                    double earthRadiiAcross, int extraRows);
    static int ExtraRowTop(int row);

    // The model back at the launch point with the current settings, and the launch captions.
    virtual void ResetOrbit();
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
