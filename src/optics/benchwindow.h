// The optical bench window: the drawing of the bench with its rays, images and letters on
// `Tableau`, and below it the four frames of controls that choose what is drawn and hold the
// values of the elements, the object and the screen.
#pragma once

#include <QString>
#include <vector>

#include "optics/bench.h"
#include "optics/diagramfile.h"
#include "optics/rays.h"
#include "shell/simulationwindow.h"
#include "ui/controls.h"

class QAction;
class QMenu;

namespace ui {
class Label;
class Surface;
struct DragSourceInfo;
} // namespace ui

namespace optics {

class BenchWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit BenchWindow(QWidget *parent = nullptr);

    // The drawing and the letters on it.
    ui::Surface *Tableau = nullptr;
    ui::ControlArray<ui::Label> Olabel;  // (1..3)
    ui::ControlArray<ui::Label> Flabel;  // (1..3)
    ui::ControlArray<ui::Label> Fplabel; // (1..3)
    ui::Label *Alabel = nullptr;
    ui::Label *Blabel = nullptr;
    ui::Label *Clabel = nullptr;
    ui::ControlArray<ui::Label> Aimagelabel; // (1..3)
    ui::ControlArray<ui::Label> Bimagelabel; // (1..3)
    ui::ControlArray<ui::Label> Cimagelabel; // (1..3)
    ui::Label *cristallinLabel = nullptr;
    ui::Label *retinelabel = nullptr;       // "rétinelabel"
    ui::Label *ecranlabel = nullptr;        // "écranlabel"
    ui::ControlArray<ui::Label> gradulabel; // (0..20)
    ui::Label *Senslabel = nullptr;
    ui::Label *curseur = nullptr;

    // "Axe et échelle".
    ui::Frame *Frame1 = nullptr;
    ui::CheckBox *Check19 = nullptr;
    ui::CheckBox *Check7 = nullptr;
    ui::TextBox *Xmintext = nullptr;
    ui::TextBox *Xmaxtext = nullptr;
    ui::CommandButton *moinsky = nullptr;
    ui::CommandButton *plusky = nullptr;
    ui::ComboBox *Comboxpas = nullptr;

    // "Lentilles - objet - oeil - écran ".
    ui::Frame *Frame2 = nullptr;
    ui::ControlArray<ui::CheckBox> Checklentille; // (1..3)
    ui::ControlArray<ui::TextBox> tfocale;        // (1..3)
    ui::ControlArray<ui::TextBox> position;       // (1..3)
    ui::ControlArray<ui::TextBox> Rayonlentille;  // (1..3), the third never visible
    ui::ControlArray<ui::CommandButton> moinsfoc, plusfoc, moinspos, pluspos, moinsrayonl, plusrayonl;
    ui::TextBox *crisret = nullptr; // "crisrét"
    ui::CommandButton *moinscrisret = nullptr;
    ui::CommandButton *pluscrisret = nullptr;
    ui::CheckBox *Check10 = nullptr;
    ui::TextBox *tailleobjet = nullptr;
    ui::CommandButton *moinstaille = nullptr;
    ui::CommandButton *plustaille = nullptr;
    ui::TextBox *positionobjet = nullptr;
    ui::CommandButton *moinsposAB = nullptr;
    ui::CommandButton *plusposAB = nullptr;
    ui::CheckBox *Check17 = nullptr;
    ui::TextBox *tetaText = nullptr; // "tétaText"
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::CheckBox *Check24 = nullptr;
    ui::TextBox *ecrantext = nullptr;
    ui::CommandButton *moinsposecran = nullptr; // "moinsposécran"
    ui::CommandButton *plusposecran = nullptr;  // "plusposécran"
    ui::CommandButton *valider = nullptr;

    // "Tracé des rayons".
    ui::Frame *Frame3 = nullptr;
    ui::CheckBox *Check1 = nullptr;
    ui::CheckBox *Check2 = nullptr;
    ui::CheckBox *Check3 = nullptr;
    ui::CheckBox *Check4 = nullptr;
    ui::CheckBox *Check5 = nullptr;
    ui::CheckBox *Check18 = nullptr;
    ui::CheckBox *Check14 = nullptr;
    ui::CheckBox *Check6 = nullptr;
    ui::CommandButton *Retour = nullptr;
    ui::CommandButton *Suivant = nullptr;

    // "Points particuliers et images".
    ui::Frame *Frame4 = nullptr;
    ui::CheckBox *Check8 = nullptr;
    ui::CheckBox *Check11 = nullptr;
    ui::CheckBox *Check12 = nullptr;
    ui::CheckBox *Check13 = nullptr;
    ui::CheckBox *Check15 = nullptr;
    ui::CheckBox *Check16 = nullptr;
    ui::ControlArray<ui::CheckBox> Check20; // (1..3) letters of the images of A
    ui::ControlArray<ui::CheckBox> Check9;  // (1..3) letters of the images of B
    ui::ControlArray<ui::CheckBox> Check21; // (1..3) letters of the images of C
    ui::Label *imagesOfCLabel = nullptr;    // "Afficher les images de C:"

    // Menus.
    QAction *nouveau = nullptr;
    QAction *ouvrir = nullptr;
    QAction *enregistrer = nullptr;
    QAction *annuler = nullptr;  // "Annuler", Ctrl+Z
    QAction *retablir = nullptr; // "Rétablir", Ctrl+Y
    QAction *tracauto = nullptr;
    QAction *Fairedemarrer = nullptr; // "Fairedémarrer"
    QAction *affich = nullptr;
    QAction *coul = nullptr;
    QAction *ABCcentre = nullptr;

    // The state, for tests and benchmarks.
    const BenchState &Bench() const { return bench_; }
    BenchState &MutableBench() { return bench_; }

    // The stages of the drawing.
    void RefreshBench();
    void HideBenchLabels();
    void PlaceMarksAndLabels();
    void DrawConstruction();
    // The lighter redraw of each step of a drag, once the dragged item has been moved.
    void RedrawWhileDragging();
    void ResetBench();

    // Handlers, public so that tests call them as the controls and menus do.
    void Checklentille_Click(int i);
    void RayBox_Click(ui::CheckBox *box);
    void Check6_Click();
    void Check10_Click();
    void Check17_Click();
    void Check16_Click();
    void Retour_Click();
    void Suivant_Click();
    void nouveau_Click();
    void tracauto_Click(bool marked);
    void Fairedemarrer_Click(bool marked);
    void affich_Click(bool marked);
    void coul_Click(bool marked);
    void ABCcentre_Click(bool marked);
    void valider_Click();
    void Comboxpas_Click(int index);

    // The mouse on the drawing: the measurement readout, and the redraw after each movement.
    void Tableau_MouseDown(int button, int shift, double x, double y);
    void Tableau_MouseMove(int button, int shift, double x, double y);
    void Tableau_MouseUp(int button, int shift, double x, double y);
    // The reading of an image letter, or of an F or F' letter, while the button is held on it.
    void Letter_MouseDown(ui::Label *letter);
    // A dragged letter passing over the drawing at (x, y) in its pixels.
    void Tableau_DragOver(const QString &name, int index, double x, double y);

    // Diagram files.
    void ouvrir_Click();
    void enregistrer_Click();
    // The diagram file shown in the title, if any.
    QString FileName() const { return fileName_; }

    // Every change of the bench can be undone, a whole drag or a file opened as one step.
    void Undo();
    void Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

protected:
    void Paint() override { RefreshBench(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSurface();
    void buildLetters();
    void buildAxisFrame();
    void buildElementFrame();
    void buildRayFrame();
    void buildPointFrame();
    void buildMenus();
    void connectHandlers();
    void connectEditing();
    void connectMouse();
    template <typename Sender, typename Signal, typename Handler>
    void onUser(Sender *sender, Signal signal, Handler handler);

    // Undo: the whole bench with its boxes, compared after each action of the user.
    struct Snapshot {
        BenchState bench;
        std::vector<int> boxes;
        QString file;
    };
    Snapshot Capture() const;
    void Restore(const Snapshot &snapshot);
    static bool SameDiagram(const Snapshot &a, const Snapshot &b);
    // Runs an action of the user; once the outermost one ends, a change becomes one undo step.
    template <typename Action> void Edit(Action &&action);
    void Commit();
    void updateUndoActions();

    // Diagram files.
    DiagramBoxes Boxes() const;
    std::array<ui::CheckBox *, kBoxRecordCount + 1> BoxesInFileOrder() const;
    void ApplyDiagram(const Diagram &diagram);
    void updateTitle();

    void showReadout(const QString &caption, double X, double top);

    RayChoices Choices() const;
    void ReadBoxes();
    void FillPrecisionList();
    void ShowFields();
    void PlaceElementMarks();
    void PlaceImageLetters(bool show);
    void DrawRays(const RayChoices &choices, RayFamily family);
    void DrawImageArrows(double sign);
    void DrawLenses();
    void DrawAxis();
    bool PlaceLetter(ui::Label *label, double left, double top, bool show = true);
    void Dot(double x, double y);
    void Line(double x1, double y1, double x2, double y2);

    BenchState bench_;
    std::vector<RaySegment> segments_; // reused by every family
    bool loaded_ = false;

    std::vector<ui::CheckBox *> allBoxes_; // every check box, for the undo snapshots
    std::vector<Snapshot> undo_, redo_;
    Snapshot committed_; // the bench as the last undo step left it
    int editDepth_ = 0;
    bool undoReady_ = false;
    QString fileName_;
};

} // namespace optics
