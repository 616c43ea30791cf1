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

class Equilibrechimique1 : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit Equilibrechimique1(QWidget *parent = nullptr);

    // Controls, by their names; arrays by the indices of the window (kinds 1..4).
    ui::Surface *Tableau1 = nullptr;
    ui::Surface *Tableau2 = nullptr;
    ui::ControlArray<ui::ScrollBar> niveauScrollo;
    std::array<ui::ShapeSprite *, kindCount + 1> Niveauo{};
    std::array<ui::ShapeSprite *, kindCount + 1> Niveau{};
    ui::ControlArray<ui::Label> NiveauLabelo;
    ui::ControlArray<ui::Label> NiveauLabel;
    ui::ControlArray<ui::Label> Label1; // 0..3 under the initial gauges, 4..7 under the others
    ui::ControlArray<ui::Label> Label4; // group titles
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::CommandButton *Command3 = nullptr;
    ui::CommandButton *Command4 = nullptr;
    ui::CommandButton *Command5 = nullptr;
    ui::CommandButton *Command6 = nullptr;
    ui::CommandButton *Command7 = nullptr;
    ui::CommandButton *Command8 = nullptr;
    ui::TextBox *TextAB = nullptr;
    ui::TextBox *TextCD = nullptr;
    ui::TextBox *Textnr = nullptr;
    ui::TextBox *textnsolvant = nullptr;
    ui::CheckBox *Check1 = nullptr;
    ui::ControlArray<ui::CheckBox> CourbeCheck;
    ui::CommandButton *simuboutton = nullptr;
    ui::CommandButton *pausebouton = nullptr;
    ui::CommandButton *arreterbouton = nullptr;
    ui::CommandButton *effacerbouton = nullptr;
    ui::Timer *Timer = nullptr;
    ui::Label *Label7 = nullptr;

    const Transformation &Model() const { return model_; }
    // Full-scale height of a gauge (500 entities), in pixels.
    static constexpr double gaugeScale = 72;

    // Handlers, public so that tests drive them as the controls and the timer do.
    void niveauScrollo_Change(int k);
    void Command_Click(int button);
    void simuboutton_Click();
    void Timer_Timer();
    void pausebouton_Click();
    void arreterbouton_Click();
    void effacerbouton_Click();
    void CourbeCheck_Click();

    // The point of the plot for step t and n entities, in Tableau2's pixels.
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
