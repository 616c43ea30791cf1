// The chooser of the satellite windows: near the Earth or far from it.
#pragma once

#include "shell/simulationwindow.h"
#include "ui/canvas.h"

namespace ui {
class CommandButton;
class Label;
class Surface;
} // namespace ui

namespace satellites {

class FarWindow;
class NearWindow;
class SatelliteWindow;

class ChooserWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit ChooserWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::Surface *cannonSurface = nullptr;    // the picture: a cannon firing from a very high mountain
        ui::Label *cannonCaptionLabel = nullptr; // what the picture tells
        ui::Label *instructionLabel = nullptr;   // "CHOISIR UN DES DEUX CAS DE FIGURE"
        ui::CommandButton *nearButton = nullptr; // "Au voisinnage de la Terre"
        ui::CommandButton *farButton = nullptr;  // "Loin de la Terre"
    };
    Controls controls;

    // The satellite windows, once opened.
    NearWindow *Near() const { return nearWindow_; }
    FarWindow *Far() const { return farWindow_; }

    void onNearClicked(); // "Au voisinnage de la Terre"
    void onFarClicked();  // "Loin de la Terre"
    // "Gravitation3" and "Gravitation2" open as their buttons open them.
    shell::SimulationWindow *OpenSubWindow(const QString &name) override;

protected:
    // The picture is the whole window as the screen shows it: drawings, captions and readouts.
    QList<QWidget *> PictureWidgets() const override { return {Client()}; }

private:
    void buildControls();
    void comeBackOnHide(SatelliteWindow *window);

    NearWindow *nearWindow_ = nullptr;
    FarWindow *farWindow_ = nullptr;
};

} // namespace satellites
