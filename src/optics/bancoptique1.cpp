/*
 * Builds the optical-bench window and keeps its check boxes and menu items in step with the bench
 * model bench_. The constructor lays out the controls, loads the bench at the drawing surface's
 * inner size, wires the handlers and then resets. Each handler copies a box or menu state into
 * bench_, or ticks and unticks related boxes, and then calls RefreshBench to redraw. Check6 and
 * Check16 each tick their group when ticked, and are unticked whenever a box of their group is.
 */
#include "optics/bancoptique1.h"

#include <QAction>
#include <algorithm>

#include "ui/label.h"
#include "ui/surface.h"

namespace optics {

Bancoptique1::Bancoptique1(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Bancoptique1"), parent)
{
    buildSurface();
    // The bench is loaded at the surface's inner size, so buildSurface must come first.
    LoadBench(bench_, Tableau->InnerWidth(), Tableau->InnerHeight());
    buildLetters();
    buildElementFrame();
    buildAxisFrame();
    buildRayFrame();
    buildPointFrame();
    buildMenus();
    connectHandlers();
    // ResetBench changes box values, which run the handlers wired just before, so it comes last.
    loaded_ = true;
    ResetBench();
}

void Bancoptique1::connectHandlers()
{
    // A C++17 lambda cannot capture a structured binding, so the slot number is copied in with i =
    // i.
    for (auto [i, box] : Checklentille)
        connect(box, &ui::CheckBox::Click, this, [this, i = i] { Checklentille_Click(i); });
    for (ui::CheckBox *box : {Check1, Check2, Check3, Check4, Check5})
        connect(box, &ui::CheckBox::Click, this, [this, box] { RayBox_Click(box); });
    connect(Check6, &ui::CheckBox::Click, this, &Bancoptique1::Check6_Click);
    // "Objet virtuel" and "Images virtuelles" belong to "Tout sélectionner" of the rays.
    for (ui::CheckBox *box : {Check14, Check18})
        connect(box, &ui::CheckBox::Click, this, [this, box] {
            if (box->Value() == 0)
                Check6->SetValue(0);
            RefreshBench();
        });
    // The boxes of what is shown belong to "Tout sélectionner" of the points.
    std::vector<ui::CheckBox *> shown = {Check8, Check11, Check12, Check13, Check15};
    // Each of the kSlotCount slots adds its three boxes to the group.
    for (int i = 1; i <= kSlotCount; ++i)
        shown.insert(shown.end(), {Check9[i], Check20[i], Check21[i]});
    for (ui::CheckBox *box : shown)
        connect(box, &ui::CheckBox::Click, this, [this, box] {
            if (box->Value() == 0)
                Check16->SetValue(0);
            RefreshBench();
        });
    connect(Check16, &ui::CheckBox::Click, this, &Bancoptique1::Check16_Click);
    for (ui::CheckBox *box : {Check7, Check19, Check24})
        connect(box, &ui::CheckBox::Click, this, &Bancoptique1::RefreshBench);
    connect(Check10, &ui::CheckBox::Click, this, &Bancoptique1::Check10_Click);
    connect(Check17, &ui::CheckBox::Click, this, &Bancoptique1::Check17_Click);
    connect(Retour, &ui::CommandButton::Click, this, &Bancoptique1::Retour_Click);
    connect(Suivant, &ui::CommandButton::Click, this, &Bancoptique1::Suivant_Click);

    connect(nouveau, &QAction::triggered, this, &Bancoptique1::nouveau_Click);
    connect(tracauto, &QAction::triggered, this, &Bancoptique1::tracauto_Click);
    connect(Fairedemarrer, &QAction::triggered, this, &Bancoptique1::Fairedemarrer_Click);
    connect(affich, &QAction::triggered, this, &Bancoptique1::affich_Click);
    connect(coul, &QAction::triggered, this, &Bancoptique1::coul_Click);
    connect(ABCcentre, &QAction::triggered, this, &Bancoptique1::ABCcentre_Click);
}

void Bancoptique1::ResetBench()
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
    // After a reset, Check11, Check12 and Check13 are the only boxes left ticked.
    for (ui::CheckBox *box : {Check11, Check12, Check13})
        box->SetValue(1);
    optics::ResetBench(bench_);
    ABCcentre->setChecked(false);
    setWindowTitle(QStringLiteral("Simulation d'un banc d'optique"));
}

void Bancoptique1::Checklentille_Click(int i)
{
    bench_.element[i].active = Checklentille[i]->Value() == 1;
    RefreshBench();
}

void Bancoptique1::RayBox_Click(ui::CheckBox *box)
{
    // A new choice of rays starts the step-by-step tracing again from the first element.
    if (bench_.autoTrace == 0)
        bench_.stepCount = 0;
    if (box->Value() == 0)
        Check6->SetValue(0);
    RefreshBench();
}

void Bancoptique1::Check6_Click()
{
    // Ticking Check6 ticks the five ray boxes and both virtual boxes; unticking it changes none of
    // them.
    if (Check6->Value() == 1)
        for (ui::CheckBox *box : {Check1, Check2, Check3, Check4, Check5, Check14, Check18})
            box->SetValue(1);
    RefreshBench();
}

void Bancoptique1::Check16_Click()
{
    // Ticking Check16 ticks every box of its group, the per-slot ones included; unticking it
    // changes none of them.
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

void Bancoptique1::Check10_Click()
{
    // Ticking this box brings the finite object back, unticks Check17 and disables Command1 and
    // Command2; unticking it changes nothing in the model.
    if (Check10->Value() == 1) {
        RestoreFiniteObject(bench_);
        Check17->SetValue(0);
        Check8->SetValue(1);
        Command1->setEnabled(false);
        Command2->setEnabled(false);
    }
    RefreshBench();
}

void Bancoptique1::Check17_Click()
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

void Bancoptique1::Retour_Click()
{
    // The step stays between 0 and the chain's n: Retour at 0 stays at 0, and Suivant at n stays
    // at n.
    bench_.stepCount = std::max(bench_.stepCount - 1, 0);
    RefreshBench();
}

void Bancoptique1::Suivant_Click()
{
    bench_.stepCount = std::min(bench_.stepCount + 1, bench_.chain.n);
    RefreshBench();
}

void Bancoptique1::nouveau_Click()
{
    // The handlers run by ResetBench redraw before the model is reset, so a final RefreshBench
    // shows the reset bench.
    ResetBench();
    RefreshBench();
}

void Bancoptique1::tracauto_Click(bool marked)
{
    // Leaving automatic tracing starts the step-by-step tracing before the first element.
    bench_.autoTrace = marked ? 1 : 0;
    if (!marked)
        bench_.stepCount = 0;
    RefreshBench();
}

void Bancoptique1::Fairedemarrer_Click(bool marked)
{
    bench_.raysFromObject = marked ? 1 : 0;
    RefreshBench();
}

void Bancoptique1::affich_Click(bool marked)
{
    bench_.showArrows = marked ? 1 : 0;
    RefreshBench();
}

void Bancoptique1::coul_Click(bool marked)
{
    bench_.singleColour = marked ? 1 : 0;
    RefreshBench();
}

void Bancoptique1::ABCcentre_Click(bool marked)
{
    bench_.centredObject = marked ? 1 : 0;
    RefreshBench();
}

} // namespace optics
