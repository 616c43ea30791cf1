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

class Ondeprogressive3 : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit Ondeprogressive3(QWidget *parent = nullptr);

    ui::Surface *ecran = nullptr;
    std::array<ui::LineSprite *, markSlots> marque{};
    ui::LineSprite *excitateur1 = nullptr;
    ui::LineSprite *excitateur2 = nullptr;
    ui::Label *Label12 = nullptr; // " 25 cm"

    ui::ControlArray<ui::Label> Label5; // "Vibreur 1", "Vibreur 2"
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::CheckBox *Check3 = nullptr; // "En phase avec le vibreur 1"
    ui::CheckBox *Check4 = nullptr; // "En opposition avec le vibreur 1"
    ui::CommandButton *Command5 = nullptr;
    ui::CommandButton *Command4 = nullptr;
    ui::CommandButton *Command3 = nullptr;
    ui::CheckBox *Check5 = nullptr; // "Sinusoïdale"
    ui::CheckBox *Check6 = nullptr; // "En cloche"
    ui::CheckBox *Check2 = nullptr; // "transversale"
    ui::CheckBox *Check1 = nullptr; // "Longitudinale"
    ui::Label *Label1 = nullptr;
    ui::Slider *Sliderperiode = nullptr;
    ui::TextBox *Textper = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Slider *Slideramplitude = nullptr;
    ui::TextBox *Textamp = nullptr;
    ui::Label *Label3 = nullptr;
    ui::Slider *Slideramortissement = nullptr;
    ui::ControlArray<ui::Label> Label4;
    ui::Slider *Slidermarque = nullptr;
    ui::Slider *Sliderepaisseur = nullptr;
    ui::Label *Label9 = nullptr;
    ui::Slider *Slider1 = nullptr;
    ui::Frame *Frame1 = nullptr;
    ui::Label *Label10 = nullptr; // "Longueur de la corde: L = 5 m"
    ui::Label *Label11 = nullptr; // "Vitesse de propagation: V = 2 m/s"
    ui::Timer *Timer1 = nullptr;

    const Superposition &Model() const { return model_; }
    double deformation(double tau) const { return model_.Deformation(tau); }

    // Handlers, public so that tests drive them as the controls and the timer do.
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();
    void Slider1_MouseUp();
    void Sliderperiode_MouseUp();
    void Slideramplitude_MouseUp();
    void Slideramortissement_MouseUp();
    void Slidermarque_MouseUp();
    void Sliderepaisseur_MouseUp();

protected:
    void Paint() override;

private:
    void buildRope();
    void buildVibrators();
    void buildChoices();
    void buildSliders();
    void connectHandlers();
    void PaintEcran();

    void VibratorClick(int k, ui::CommandButton *button);
    void ResetStep();
    void MoveMark(int i, const MarkSegment &segment);
    void MoveExciters();
    void ShowPeriod();
    void ShowAmplitude();

    Superposition model_;
};

} // namespace waves
