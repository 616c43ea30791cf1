// The chooser of the satellite windows: near the Earth or far from it.
#pragma once

#include "shell/simulationwindow.h"

namespace ui {
class CommandButton;
class Label;
class Surface;
} // namespace ui

namespace satellites {

class Gravitation2;
class Gravitation3;
class SatelliteWindow;

class Gravintro : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit Gravintro(QWidget *parent = nullptr);

    // Controls, by their names.
    ui::Surface *Picture1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label1 = nullptr;
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;

    // The satellite windows, once opened.
    Gravitation3 *Near() const { return gravitation3_; }
    Gravitation2 *Far() const { return gravitation2_; }

    void Command1_Click(); // "Au voisinnage de la Terre"
    void Command2_Click(); // "Loin de la Terre"

private:
    void buildControls();
    void comeBackOnHide(SatelliteWindow *window);

    Gravitation3 *gravitation3_ = nullptr;
    Gravitation2 *gravitation2_ = nullptr;
};

} // namespace satellites
