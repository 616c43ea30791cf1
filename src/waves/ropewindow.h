// The progressive wave along a rope: the rope of marks with its source, damper or fixed end, the
// four disturbance shapes with their previews, the red and blue marked points dragged along the
// rope and followed on the oscilloscope screen, the pointer readouts, and the menus that open the
// options dialog and the superposition of two waves.
#pragma once

#include <QPointer>
#include <array>

#include "shell/simulationwindow.h"
#include "ui/color.h"
#include "ui/controls.h"
#include "waves/rope.h"

class QAction;
class QMenu;

namespace ui {
class Label;
class LineSprite;
class ListBox;
class ShapeSprite;
class Surface;
class Timer;
struct DragSourceInfo;
} // namespace ui

namespace waves {

class Ondeprogressive2;
class Ondeprogressive3;

constexpr ui::Color redMark = ui::RGB(255, 0, 0);
constexpr ui::Color blueMark = ui::RGB(0, 0, 255);

class Ondeprogressive1 : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit Ondeprogressive1(QWidget *parent = nullptr);
    ~Ondeprogressive1() override;

    // The rope surface and what stands on it.
    ui::Surface *Ecran = nullptr;
    std::array<ui::LineSprite *, markSlots> Line2{};
    ui::LineSprite *excitateur = nullptr;
    ui::ShapeSprite *amortisseur = nullptr;
    ui::ListBox *amortisseurtext = nullptr;
    ui::Label *Label4 = nullptr; // "25 cm"
    ui::Label *Rouge = nullptr;
    ui::Label *bleu = nullptr;
    ui::Label *curseurt = nullptr;

    // The shapes.
    ui::Frame *Frame1 = nullptr;
    ui::ControlArray<ui::CheckBox> Check1;
    ui::ControlArray<ui::Surface> Picture1;
    ui::ControlArray<ui::ScrollBar> HScroll2;
    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<ui::ScrollBar> HScroll3;
    ui::ControlArray<ui::TextBox> Text2;
    ui::ControlArray<ui::Label> timeLabels; // "Durée :" or "Période :"

    // Wave kind, speed, end condition, animation.
    ui::CheckBox *Check3 = nullptr; // "Perturbation transversale"
    ui::CheckBox *Check2 = nullptr; // "Perturbation longitudinale"
    ui::Frame *Frame2 = nullptr;
    ui::TextBox *vittext = nullptr;
    ui::ScrollBar *HScroll1 = nullptr;
    ui::Frame *Frame4 = nullptr;
    ui::CheckBox *Check6 = nullptr; // "Amortissement"
    ui::CheckBox *Check7 = nullptr; // "Fixe"
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::Label *Label8 = nullptr;
    ui::Timer *Timer1 = nullptr;

    // The oscilloscope screen.
    ui::Frame *Frame3 = nullptr;
    ui::Surface *Ecran2 = nullptr;
    ui::Label *curseur = nullptr;
    ui::CheckBox *Check4 = nullptr; // "Rouge"
    ui::CheckBox *Check5 = nullptr; // "Bleu"
    ui::CommandButton *Command3 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label7 = nullptr;
    ui::Label *Label6 = nullptr;

    // Menus.
    QMenu *Option = nullptr;
    QAction *marqueroug = nullptr;
    QAction *marquebleu = nullptr;
    QAction *carac = nullptr;
    QAction *Superpositio = nullptr;

    const Rope &Model() const { return rope_; }
    const Oscilloscope &Scope() const { return scope_; }
    // The options dialog and the superposition window, once they have been opened.
    Ondeprogressive2 *OptionsDialog() const;
    Ondeprogressive3 *SuperpositionWindow() const;

    // The source's displacement (m) tau seconds after its start, for the current shape.
    double deformation(double tau) const { return rope_.source.Deformation(tau); }

    // Handlers, public so that tests drive them as the controls and the timer do.
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check1_Click(int k);
    void HScroll2_Change(int k);
    void HScroll3_Change(int k);
    void HScroll1_Change();
    void Check3_Click();
    void Check2_Click();
    void Check6_Click();
    void Check7_Click();
    void Check4_Click();
    void Check5_Click();
    void marqueroug_Click();
    void marquebleu_Click();
    void carac_Click();
    void Superpositio_Click();
    void Ecran_DragDrop(const ui::DragSourceInfo &source, double X, double Y);
    void Ecran_MouseDown(int button, int shift, double X, double Y);
    void Ecran_MouseMove(int button, int shift, double X, double Y);
    void Ecran_MouseUp(int button, int shift, double X, double Y);
    void Ecran2_MouseDown(int button, int shift, double X, double Y);
    void Ecran2_MouseMove(int button, int shift, double X, double Y);
    void Ecran2_MouseUp(int button, int shift, double X, double Y);

    // Puts the rope at rest with the shared number and size of marks, clears the screen and
    // places the marked points that are on.
    void ResetRope();

protected:
    void Paint() override;
    // The marked points' squares also move with the keyboard: Left and Right step one mark.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRope();
    void buildShapes();
    void buildMiddle();
    void buildScope();
    void buildMenus();
    void connectHandlers();

    void PaintEcran();
    void DrawPreview(int k);
    void SetDamperVisible(bool visible);
    void MoveMark(int i, const MarkSegment &segment);
    void MoveExciter();
    void ShowReadout(ui::Label *readout, const ui::Surface *surface, const QString &text, double X, double Y);

    // The marked points: red and blue share every step.
    struct MarkedPoint {
        Marker marker;
        ui::Color colour;
        QAction *menu;
        ui::CheckBox *check;
        ui::Label *square;
    };
    MarkedPoint point(Marker m) const;
    int MarkedIndex(Marker m) const; // held on the rope
    void SetMarkedIndex(Marker m, int index);
    void ColourMark(int i, ui::Color colour);
    void LeaveMark(Marker m);
    void PlaceMarked(Marker m);
    void SwitchOn(Marker m);
    void CheckClick(Marker m);
    void MenuClick(Marker m);
    void PlotSample(Marker m);
    void MoveMarked(Marker m, int index);

    Rope rope_;
    Oscilloscope scope_;
    QPointer<Ondeprogressive2> options_;
    QPointer<Ondeprogressive3> superposition_;
};

} // namespace waves
