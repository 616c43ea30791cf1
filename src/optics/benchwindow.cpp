#include "optics/benchwindow.h"

#include <QAction>
#include <algorithm>

#include "optics/edits.h"
#include "ui/dragdrop.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace optics {

BenchWindow::BenchWindow(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Bancoptique1"), parent)
{
    buildSurface();
    LoadBench(bench_, Tableau->InnerWidth(), Tableau->InnerHeight());
    buildLetters();
    buildElementFrame();
    buildAxisFrame();
    buildRayFrame();
    buildPointFrame();
    buildMenus();
    connectHandlers();
    connectEditing();
    connectMouse();
    loaded_ = true;
    ResetBench();
    RefreshBench();
    // What the window shows once loaded is where undoing stops.
    const QList<ui::CheckBox *> boxes = Client()->findChildren<ui::CheckBox *>();
    allBoxes_.assign(boxes.begin(), boxes.end());
    committed_ = Capture();
    undoReady_ = true;
    updateUndoActions();
}

template <typename Action> void BenchWindow::Edit(Action &&action)
{
    ++editDepth_;
    action();
    if (--editDepth_ == 0)
        Commit();
}

template <typename Sender, typename Signal, typename Handler>
void BenchWindow::onUser(Sender *sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [this, handler] { Edit(handler); });
}

void BenchWindow::connectHandlers()
{
    // Every action of the user runs through Edit, so that each one, with all the handlers it
    // sets off, is a single step to undo.
    for (auto [i, box] : Checklentille)
        onUser(box, &ui::CheckBox::Click, [this, i = i] { Checklentille_Click(i); });
    for (ui::CheckBox *box : {Check1, Check2, Check3, Check4, Check5})
        onUser(box, &ui::CheckBox::Click, [this, box] { RayBox_Click(box); });
    onUser(Check6, &ui::CheckBox::Click, [this] { Check6_Click(); });
    // "Objet virtuel" and "Images virtuelles" belong to "Tout sélectionner" of the rays.
    for (ui::CheckBox *box : {Check14, Check18})
        onUser(box, &ui::CheckBox::Click, [this, box] {
            if (box->Value() == 0)
                Check6->SetValue(0);
            RefreshBench();
        });
    // The boxes of what is shown belong to "Tout sélectionner" of the points.
    std::vector<ui::CheckBox *> shown = {Check8, Check11, Check12, Check13, Check15};
    for (int i = 1; i <= kSlotCount; ++i)
        shown.insert(shown.end(), {Check9[i], Check20[i], Check21[i]});
    for (ui::CheckBox *box : shown)
        onUser(box, &ui::CheckBox::Click, [this, box] {
            if (box->Value() == 0)
                Check16->SetValue(0);
            RefreshBench();
        });
    onUser(Check16, &ui::CheckBox::Click, [this] { Check16_Click(); });
    for (ui::CheckBox *box : {Check7, Check19, Check24})
        onUser(box, &ui::CheckBox::Click, [this] { RefreshBench(); });
    onUser(Check10, &ui::CheckBox::Click, [this] { Check10_Click(); });
    onUser(Check17, &ui::CheckBox::Click, [this] { Check17_Click(); });
    onUser(Retour, &ui::CommandButton::Click, [this] { Retour_Click(); });
    onUser(Suivant, &ui::CommandButton::Click, [this] { Suivant_Click(); });

    onUser(nouveau, &QAction::triggered, [this] { nouveau_Click(); });
    onUser(ouvrir, &QAction::triggered, [this] { ouvrir_Click(); });
    // Saving changes nothing on the bench; the title follows the file.
    connect(enregistrer, &QAction::triggered, this, &BenchWindow::enregistrer_Click);
    connect(annuler, &QAction::triggered, this, &BenchWindow::Undo);
    connect(retablir, &QAction::triggered, this, &BenchWindow::Redo);
    onUser(tracauto, &QAction::triggered, [this] { tracauto_Click(tracauto->isChecked()); });
    onUser(Fairedemarrer, &QAction::triggered, [this] { Fairedemarrer_Click(Fairedemarrer->isChecked()); });
    onUser(affich, &QAction::triggered, [this] { affich_Click(affich->isChecked()); });
    onUser(coul, &QAction::triggered, [this] { coul_Click(coul->isChecked()); });
    onUser(ABCcentre, &QAction::triggered, [this] { ABCcentre_Click(ABCcentre->isChecked()); });
}

void BenchWindow::connectEditing()
{
    // The "+" and "-" of each slot act on that slot.
    for (int i = 1; i <= kSlotCount; ++i) {
        const struct {
            ui::CommandButton *minus, *plus;
            void (*step)(BenchState &, int, int);
        } rows[] = {{moinsfoc[i], plusfoc[i], &StepFocalLength},
                    {moinspos[i], pluspos[i], &StepAbscissa},
                    {moinsrayonl[i], plusrayonl[i], &ScaleRadius}};
        for (const auto &row : rows) {
            onUser(row.minus, &ui::CommandButton::Click, [this, i, f = row.step] {
                f(bench_, i, -1);
                RefreshBench();
            });
            onUser(row.plus, &ui::CommandButton::Click, [this, i, f = row.step] {
                f(bench_, i, +1);
                RefreshBench();
            });
        }
    }
    const struct {
        ui::CommandButton *minus, *plus;
        void (*step)(BenchState &, int);
    } rows[] = {{moinscrisret, pluscrisret, &StepRetinaDistance}, {moinstaille, plustaille, &StepObjectSize},
                {moinsposAB, plusposAB, &StepObjectPosition},     {moinsposecran, plusposecran, &StepScreen},
                {moinsky, plusky, &ZoomVertical},                 {Command1, Command2, &TiltObject}};
    for (const auto &row : rows) {
        onUser(row.minus, &ui::CommandButton::Click, [this, f = row.step] {
            f(bench_, -1);
            RefreshBench();
        });
        onUser(row.plus, &ui::CommandButton::Click, [this, f = row.step] {
            f(bench_, +1);
            RefreshBench();
        });
    }
    onUser(valider, &ui::CommandButton::Click, [this] { valider_Click(); });
    connect(Comboxpas, &QComboBox::activated, this, [this](int index) { Edit([this, index] { Comboxpas_Click(index); }); });
}

void BenchWindow::connectMouse()
{
    connect(Tableau, &ui::Surface::MouseDown, this, &BenchWindow::Tableau_MouseDown);
    connect(Tableau, &ui::Surface::MouseMove, this, &BenchWindow::Tableau_MouseMove);
    connect(Tableau, &ui::Surface::MouseUp, this, &BenchWindow::Tableau_MouseUp);
    for (int i = 1; i <= kSlotCount; ++i) {
        for (ui::Label *letter : {Aimagelabel[i], Bimagelabel[i], Cimagelabel[i], Flabel[i], Fplabel[i]}) {
            connect(letter, &ui::Label::MouseDown, this, [this, letter] { Letter_MouseDown(letter); });
            connect(letter, &ui::Label::MouseUp, this, [this](int button, int shift, double x, double y) {
                Tableau_MouseUp(button, shift, x, y);
            });
        }
    }

    // The object letters, the optical centres and the screen are dragged over the drawing; the
    // whole drag is one step to undo.
    ui::DropTarget *target = ui::AcceptDrops(Tableau);
    connect(target, &ui::DropTarget::DragOver, this,
            [this](const ui::DragSourceInfo &source, double x, double y, int state) {
                if (state != ui::DragLeave)
                    Tableau_DragOver(source.name, source.index, x, y);
            });
    std::vector<std::pair<ui::Label *, int>> dragged = {{Alabel, -1}, {Blabel, -1}, {Clabel, -1}, {ecranlabel, -1}};
    for (int i = 1; i <= kSlotCount; ++i)
        dragged.push_back({Olabel[i], i});
    for (auto [label, index] : dragged) {
        ui::DragSource *source = ui::SetDragAutomatic(label, index);
        connect(source, &ui::DragSource::DragEnded, this, [this] { Edit([] {}); });
    }
}

void BenchWindow::ResetBench()
{
    // Each box that changes runs its own handler, which redraws; the values are set afterwards, so
    // that what the handlers change does not outlast the reset.
    for (ui::CheckBox *box : {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check10,
                              Check14, Check15, Check16, Check17, Check18, Check19, Check24})
        box->SetValue(0);
    for (int i = 1; i <= kSlotCount; ++i) {
        Checklentille[i]->SetValue(0);
        Check9[i]->SetValue(0);
        Check20[i]->SetValue(0);
    }
    for (ui::CheckBox *box : {Check11, Check12, Check13})
        box->SetValue(1);
    optics::ResetBench(bench_);
    ABCcentre->setChecked(false);
    fileName_.clear();
    updateTitle();
}

void BenchWindow::Checklentille_Click(int i)
{
    bench_.element[i].active = Checklentille[i]->Value() == 1;
    RefreshBench();
}

void BenchWindow::RayBox_Click(ui::CheckBox *box)
{
    // A new choice of rays starts the step-by-step tracing again from the first element.
    if (bench_.autoTrace == 0)
        bench_.stepCount = 0;
    if (box->Value() == 0)
        Check6->SetValue(0);
    RefreshBench();
}

void BenchWindow::Check6_Click()
{
    if (Check6->Value() == 1)
        for (ui::CheckBox *box : {Check1, Check2, Check3, Check4, Check5, Check14, Check18})
            box->SetValue(1);
    RefreshBench();
}

void BenchWindow::Check16_Click()
{
    if (Check16->Value() == 1) {
        for (ui::CheckBox *box : {Check8, Check11, Check12, Check13, Check15})
            box->SetValue(1);
        for (int i = 1; i <= kSlotCount; ++i) {
            Check20[i]->SetValue(1);
            Check9[i]->SetValue(1);
            Check21[i]->SetValue(1);
        }
    }
    RefreshBench();
}

void BenchWindow::Check10_Click()
{
    if (Check10->Value() == 1) {
        RestoreFiniteObject(bench_);
        Check17->SetValue(0);
        Check8->SetValue(1);
        Command1->setEnabled(false);
        Command2->setEnabled(false);
    }
    RefreshBench();
}

void BenchWindow::Check17_Click()
{
    if (Check17->Value() == 1) {
        // The object on the bench is remembered, to come back when the box is unticked (unticking
        // "Objet AB" changes no value).
        Check10->SetValue(0);
        SendObjectToInfinity(bench_);
        Command1->setEnabled(true);
        Command2->setEnabled(true);
    } else {
        RestoreFiniteObject(bench_);
        Command1->setEnabled(false);
        Command2->setEnabled(false);
    }
    RefreshBench();
}

void BenchWindow::Retour_Click()
{
    bench_.stepCount = std::max(bench_.stepCount - 1, 0);
    RefreshBench();
}

void BenchWindow::Suivant_Click()
{
    bench_.stepCount = std::min(bench_.stepCount + 1, bench_.chain.n);
    RefreshBench();
}

void BenchWindow::nouveau_Click()
{
    ResetBench();
    RefreshBench();
}

void BenchWindow::tracauto_Click(bool marked)
{
    // Leaving automatic tracing starts the step-by-step tracing before the first element.
    bench_.autoTrace = marked ? 1 : 0;
    if (!marked)
        bench_.stepCount = 0;
    RefreshBench();
}

void BenchWindow::Fairedemarrer_Click(bool marked)
{
    bench_.raysFromObject = marked ? 1 : 0;
    RefreshBench();
}

void BenchWindow::affich_Click(bool marked)
{
    bench_.showArrows = marked ? 1 : 0;
    RefreshBench();
}

void BenchWindow::coul_Click(bool marked)
{
    bench_.singleColour = marked ? 1 : 0;
    RefreshBench();
}

void BenchWindow::ABCcentre_Click(bool marked)
{
    bench_.centredObject = marked ? 1 : 0;
    RefreshBench();
}

} // namespace optics
