// The inertia game: the table with the ball, its thread, its velocity, its trail and the five marks;
// the pull zone on the right; the mass, the speed, the chronometer and the game's commands.
#pragma once

#include <QImage>
#include <array>
#include <memory>

#include "inertia/game.h"
#include "shell/simulationwindow.h"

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

class Inertie1 : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit Inertie1(QWidget *parent = nullptr);
    ~Inertie1() override;

    // Controls, by their names.
    ui::Surface *espace = nullptr;
    ui::ShapeSprite *boule = nullptr;
    ui::LineSprite *corde = nullptr;
    ui::LineSprite *vvline = nullptr;
    std::array<ui::ShapeSprite *, markCount> c{};
    ui::Surface *espaceforce = nullptr;
    ui::LineSprite *force = nullptr;
    ui::Label *Label1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label3 = nullptr;
    ui::Label *Labelforce1 = nullptr;
    ui::Label *Labelforce2 = nullptr;
    ui::Label *Labelforce3 = nullptr;
    ui::Label *Labelmasse = nullptr;
    ui::TextBox *Textmasse = nullptr;
    ui::ScrollBar *VScrollmasse = nullptr;
    ui::Label *Labelvitesse1 = nullptr;
    ui::Label *Labelvitesse2 = nullptr;
    ui::Label *Labelvitesse3 = nullptr;
    ui::Label *Label4 = nullptr;
    ui::Label *labelchrono = nullptr;
    ui::Label *Label6 = nullptr;
    ui::ShapeSprite *Shape3 = nullptr;
    ui::CheckBox *Check1 = nullptr;
    ui::CheckBox *Check2 = nullptr;
    ui::CommandButton *RAZ = nullptr;
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::Label *Label5 = nullptr;
    ui::LineSprite *Line1 = nullptr;
    ui::Label *Label7 = nullptr;
    ui::LineSprite *Line2 = nullptr;
    ui::Timer *Timer1 = nullptr;
    ui::Timer *Timer2 = nullptr;

    const Game &Model() const { return *game_; }
    bool ShowTrail() const { return showTrail_; }

    // Handlers, public so that tests drive them as the timers, the mouse and the buttons do.
    void RAZ_Click();
    void espaceforce_MouseDown(int button, int shift, double x, double y);
    void espaceforce_MouseMove(int button, int shift, double x, double y);
    void espaceforce_MouseUp(int button, int shift, double x, double y);
    void VScrollmasse_Change();
    void Check1_Click();
    void Check2_Click();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Timer2_Timer();

private:
    void buildControls();
    void buildTable();
    void buildPullZone(int left, int top);
    void buildReadouts(int left, int top);
    void buildCommands(int left, int top);
    void buildLegend(int left, int top);

    void SetPull(double x, double y);
    void PlaceBall();
    void PlaceLines();
    void ShowReadouts();
    void ShowChrono(double seconds);
    void PlaceUnits();

    std::unique_ptr<Game> game_;
    bool showTrail_ = true;
};

// The pull zone's picture: a circle filling the zone with its horizontal and vertical diameters.
QImage PullZonePicture(int width, int height);

} // namespace inertia
