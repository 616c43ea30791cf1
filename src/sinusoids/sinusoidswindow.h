// The composition of sinusoids: seven signed amplitudes set by scroll bars, each sinusoid on its
// small screen and their sum on the green board, with a time readout under the pointer.
#pragma once

#include "shell/simulationwindow.h"
#include "sinusoids/sinesum.h"
#include "ui/controls.h"

namespace ui {
class Label;
class LineSprite;
class ShapeSprite;
class Surface;
} // namespace ui

namespace sinusoids {

class additionsinus1 : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit additionsinus1(QWidget *parent = nullptr);

    // Controls, by their names; arrays keep their indices.
    ui::ControlArray<ui::Surface> petitecran;     // 1 to 7 ("petitécran")
    ui::ControlArray<ui::Label> titreecran;       // 1 to 7, the captions above the small screens
    ui::ControlArray<ui::ScrollBar> VScroll1;     // 1 to 7
    ui::ControlArray<ui::ShapeSprite> Shape1;     // 1 to 7
    ui::ControlArray<ui::Label> etiquette;        // 0 to 20 ("étiquette"), the scales' "1", "0", "-1"
    ui::Label *Label1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label3 = nullptr;                  // "Echelle verticale"
    ui::Surface *Tableau = nullptr;
    ui::ScrollBar *VScroll2 = nullptr;
    ui::Label *curseur = nullptr;

    const SineSum &Model() const { return model_; }

    // Handlers, public so that tests drive them as the controls do.
    void VScroll1_Change(int k);
    void VScroll2_Change();
    void Tableau_MouseDown(int button, int shift, double x, double y);
    void Tableau_MouseMove(int button, int shift, double x, double y);
    void Tableau_MouseUp(int button, int shift, double x, double y);

    // Every screen and the board; the board alone.
    void FullRedraw();
    void BoardRedraw();

protected:
    void Resize() override { FullRedraw(); }

private:
    void buildSmallScreens();
    void buildBoard();
    void connectHandlers();
    void Draw(bool smallScreens);
    void ShowReadout(double x, double y);
    void PlaceBar(int k, double top, double height);

    SineSum model_;
};

} // namespace sinusoids
