// Free fall or satellisation: a body launched horizontally above the Earth, with or without
// gravitation, its trace and its force vector.
#pragma once

#include "freefall/orbit.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"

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

class satellitechutelibre1 : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit satellitechutelibre1(QWidget *parent = nullptr);

    // Controls, by their names.
    ui::Surface *Picture1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *labvit = nullptr;
    ui::Label *Label1 = nullptr;
    ui::ScrollBar *ascvit = nullptr;
    ui::TextBox *Textvit = nullptr;
    ui::CommandButton *Command3 = nullptr;
    ui::Label *Vecteur = nullptr;
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::CommandButton *Commandavecsans = nullptr;
    ui::Label *LabelG = nullptr;
    ui::Timer *Timer1 = nullptr;
    ui::Timer *Timer2 = nullptr;
    QAction *rafraich = nullptr;

    const Orbit &Model() const { return orbit_; }
    double VectorFactor() const { return vectorFactor_; }

    // Handlers, public so that tests drive them as the timers and buttons do.
    void Timer1_Timer();
    void Timer2_Timer();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void Commandavecsans_Click();
    void ascvit_Change();
    void ClearAndReset();
    // Draws (or, drawn again, erases) the body and its carried force vector in exclusive-or mode.
    void ToggleBody();

protected:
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
    double vectorFactor_ = 0;       // px per m/s²: 0, or vectorScale while a vector is carried
    int blinkState_ = 0;
    ui::Color blinkColours_[2] = {ui::RGB(0, 0, 255), ui::RGB(255, 255, 255)};
};

// The scene under the drawing: the Earth in a starry sky, with the launch tower.
QImage EarthPicture(int width, int height);

} // namespace freefall
