/*
 * Builds the bench window, connects every control to a handler that changes the bench state and
 * redraws, and makes each user action one step to undo. The constructor builds the surface, loads
 * the bench from the surface's size, builds the frames and menus, then resets, refreshes and
 * records that state as the point where undoing stops. Handlers reached through onUser run inside
 * Edit, which counts nesting in editDepth_ and commits only when the outermost action returns.
 * Most handlers write a bench_ field from a box value or a menu's check mark, then call
 * RefreshBench. Saving, undo and redo are connected directly, outside Edit.
 */
#include "optics/benchwindow.h"

#include <QAction>
#include <algorithm>

#include "optics/chaintable.h"
#include "optics/edits.h"
#include "ui/dragdrop.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace optics {

BenchWindow::BenchWindow(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Bancoptique1"), parent)
{
    buildSurface();
    // The surface must exist before LoadBench, which takes its inner width and height as SW and SH
    // and derives the vertical scale ky from them.
    LoadBench(bench_, controls.benchSurface->InnerWidth(), controls.benchSurface->InnerHeight());
    buildLetters();
    buildElementFrame();
    buildAxisFrame();
    buildRayFrame();
    buildPointFrame();
    buildMenus();
    connectHandlers();
    connectEditing();
    connectMouse();
    // "Données": the elements and their images, as the last refresh computed them.
    OfferData([this] {
        return ChainTable(bench_, controls.objectAtInfinityBox->Value() == 1, controls.placeScreenBox->Value() == 1);
    });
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

// Handlers set off inside an action enter Edit again, so the depth rises above 1 and only the
// outermost call brings it back to 0 and commits. For example, ticking "Tout sélectionner" of the
// rays ticks seven boxes; each one's handler runs at depth 2, and the whole click is committed
// once.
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
    // The handler is copied into the lambda. Any arguments of the signal are dropped, because the
    // lambda takes none.
    connect(sender, signal, this, [this, handler] { Edit(handler); });
}

void BenchWindow::connectHandlers()
{
    // Every action of the user runs through Edit, so that each one, with all the handlers it
    // sets off, is a single step to undo.
    for (auto [i, box] : controls.elementBox)
        onUser(box, &ui::CheckBox::Click, [this, i = i] { onElementBoxClicked(i); });
    for (ui::CheckBox *box : {controls.rimRaysFromABox, controls.centreRayBox, controls.focusRayBox,
                              controls.parallelRayBox, controls.rimRaysFromBBox})
        onUser(box, &ui::CheckBox::Click, [this, box] { onRayBoxClicked(box); });
    onUser(controls.selectAllRaysBox, &ui::CheckBox::Click, [this] { onSelectAllRaysClicked(); });
    // "Objet virtuel" and "Images virtuelles" belong to "Tout sélectionner" of the rays.
    for (ui::CheckBox *box : {controls.virtualImagesBox, controls.virtualObjectBox})
        onUser(box, &ui::CheckBox::Click, [this, box] {
            // Only unticking clears the select-all box; ticking leaves it as it is.
            if (box->Value() == 0)
                controls.selectAllRaysBox->SetValue(0);
            RefreshBench();
        });
    // The boxes of what is shown belong to "Tout sélectionner" of the points.
    std::vector<ui::CheckBox *> shown = {controls.showObjectLettersBox, controls.showCentresBox,
                                         controls.showObjectFociBox, controls.showImageFociBox,
                                         controls.showImageArrowsBox};
    // Each slot adds its images of B, A and C to the boxes under "Tout sélectionner" of the
    // points.
    for (int i = 1; i <= kSlotCount; ++i)
        shown.insert(shown.end(),
                     {controls.showImageOfBBox[i], controls.showImageOfABox[i], controls.showImageOfCBox[i]});
    for (ui::CheckBox *box : shown)
        onUser(box, &ui::CheckBox::Click, [this, box] {
            if (box->Value() == 0)
                controls.selectAllPointsBox->SetValue(0);
            RefreshBench();
        });
    onUser(controls.selectAllPointsBox, &ui::CheckBox::Click, [this] { onSelectAllPointsClicked(); });
    for (ui::CheckBox *box : {controls.showGraduationsBox, controls.drawAxisBox, controls.placeScreenBox})
        onUser(box, &ui::CheckBox::Click, [this] { RefreshBench(); });
    onUser(controls.objectABBox, &ui::CheckBox::Click, [this] { onObjectABClicked(); });
    onUser(controls.objectAtInfinityBox, &ui::CheckBox::Click, [this] { onObjectAtInfinityClicked(); });
    onUser(controls.backButton, &ui::CommandButton::Click, [this] { onBackClicked(); });
    onUser(controls.nextButton, &ui::CommandButton::Click, [this] { onNextClicked(); });

    onUser(controls.newAction, &QAction::triggered, [this] { onNewTriggered(); });
    onUser(controls.openAction, &QAction::triggered, [this] { onOpenTriggered(); });
    // Saving changes nothing on the bench; the title follows the file.
    connect(controls.saveAction, &QAction::triggered, this, &BenchWindow::onSaveTriggered);
    // Undo and Redo are outside Edit, so they never commit the state they bring back.
    connect(controls.undoAction, &QAction::triggered, this, &BenchWindow::Undo);
    connect(controls.redoAction, &QAction::triggered, this, &BenchWindow::Redo);
    // A checkable QAction changes its check mark before it emits triggered, so isChecked gives the
    // new value.
    onUser(controls.autoTraceAction, &QAction::triggered,
           [this] { onAutoTraceTriggered(controls.autoTraceAction->isChecked()); });
    onUser(controls.raysFromObjectAction, &QAction::triggered,
           [this] { onRaysFromObjectTriggered(controls.raysFromObjectAction->isChecked()); });
    onUser(controls.showArrowsAction, &QAction::triggered,
           [this] { onShowArrowsTriggered(controls.showArrowsAction->isChecked()); });
    onUser(controls.singleColourAction, &QAction::triggered,
           [this] { onSingleColourTriggered(controls.singleColourAction->isChecked()); });
    onUser(controls.centredObjectAction, &QAction::triggered,
           [this] { onCentredObjectTriggered(controls.centredObjectAction->isChecked()); });
}

void BenchWindow::connectEditing()
{
    // The "+" and "-" of each slot act on that slot.
    for (int i = 1; i <= kSlotCount; ++i) {
        // Each row pairs a slot's "-" and "+" buttons with the function that changes that value;
        // the function receives the slot and the direction -1 or +1.
        const struct {
            ui::CommandButton *minus, *plus;
            void (*step)(BenchState &, int, int);
        } rows[] = {{controls.focalLengthDown[i], controls.focalLengthUp[i], &StepFocalLength},
                    {controls.abscissaDown[i], controls.abscissaUp[i], &StepAbscissa},
                    {controls.radiusDown[i], controls.radiusUp[i], &ScaleRadius}};
        for (const auto &row : rows) {
            // The function pointer is copied into the lambda, because row does not outlive the
            // loop.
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
    // The settings that belong to no slot; their step functions take only the direction.
    const struct {
        ui::CommandButton *minus, *plus;
        void (*step)(BenchState &, int);
    } rows[] = {{controls.retinaDistanceDown, controls.retinaDistanceUp, &StepRetinaDistance},
                {controls.objectSizeDown, controls.objectSizeUp, &StepObjectSize},
                {controls.objectPositionDown, controls.objectPositionUp, &StepObjectPosition},
                {controls.screenPositionDown, controls.screenPositionUp, &StepScreen},
                {controls.verticalZoomDown, controls.verticalZoomUp, &ZoomVertical},
                {controls.inclinationDown, controls.inclinationUp, &TiltObject}};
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
    onUser(controls.validateButton, &ui::CommandButton::Click, [this] { onValidateClicked(); });
    // activated carries the chosen index, and onUser's lambda takes no arguments, so this handler
    // is wrapped in Edit by hand.
    connect(controls.precisionCombo, &QComboBox::activated, this,
            [this](int index) { Edit([this, index] { onPrecisionComboActivated(index); }); });
}

void BenchWindow::connectMouse()
{
    connect(controls.benchSurface, &ui::Surface::MouseDown, this, &BenchWindow::onBenchSurfaceMouseDown);
    connect(controls.benchSurface, &ui::Surface::MouseMove, this, &BenchWindow::onBenchSurfaceMouseMove);
    connect(controls.benchSurface, &ui::Surface::MouseUp, this, &BenchWindow::onBenchSurfaceMouseUp);
    for (int i = 1; i <= kSlotCount; ++i) {
        for (ui::Label *letter :
             {controls.imageOfALetter[i], controls.imageOfBLetter[i], controls.imageOfCLetter[i],
              controls.objectFocusLetter[i], controls.imageFocusLetter[i]}) {
            connect(letter, &ui::Label::MouseDown, this, [this, letter] { onLetterMouseDown(letter); });
            // A press on an image or focus letter is ended by the same mouse-up handler as a press
            // on the drawing.
            connect(letter, &ui::Label::MouseUp, this, [this](int button, int shift, double x, double y) {
                onBenchSurfaceMouseUp(button, shift, x, y);
            });
        }
    }

    // The object letters, the optical centres and the screen are dragged over the drawing; the
    // whole drag is one step to undo.
    ui::DropTarget *target = ui::AcceptDrops(controls.benchSurface);
    connect(target, &ui::DropTarget::DragOver, this,
            [this](const ui::DragSourceInfo &source, double x, double y, int state) {
                // Leaving the surface moves nothing; entering it or moving over it passes the
                // source's name, index and position on.
                if (state != ui::DragLeave)
                    onBenchSurfaceDragOver(source.name, source.index, x, y);
            });
    // The object letters and the screen carry the index -1; each centre letter carries its slot.
    std::vector<std::pair<ui::Label *, int>> dragged = {
        {controls.letterA, -1}, {controls.letterB, -1}, {controls.letterC, -1}, {controls.screenLabel, -1}};
    for (int i = 1; i <= kSlotCount; ++i)
        dragged.push_back({controls.centreLetter[i], i});
    for (auto [label, index] : dragged) {
        ui::DragSource *source = ui::SetDragAutomatic(label, index);
        // DragOver changes the bench outside Edit, so this empty action at the end of the drag
        // commits all of its moves as one step.
        connect(source, &ui::DragSource::DragEnded, this, [this] { Edit([] {}); });
    }
}

void BenchWindow::ResetBench()
{
    // Each box that changes runs its own handler, which redraws; the values are set afterwards, so
    // that what the handlers change does not outlast the reset.
    for (ui::CheckBox *box :
         {controls.rimRaysFromABox, controls.centreRayBox, controls.focusRayBox, controls.parallelRayBox,
          controls.rimRaysFromBBox, controls.selectAllRaysBox, controls.showGraduationsBox,
          controls.showObjectLettersBox, controls.objectABBox, controls.virtualImagesBox,
          controls.showImageArrowsBox, controls.selectAllPointsBox, controls.objectAtInfinityBox,
          controls.virtualObjectBox, controls.drawAxisBox, controls.placeScreenBox})
        box->SetValue(0);
    for (int i = 1; i <= kSlotCount; ++i) {
        controls.elementBox[i]->SetValue(0);
        controls.showImageOfBBox[i]->SetValue(0);
        controls.showImageOfABox[i]->SetValue(0);
    }
    // These three boxes start ticked after a reset.
    for (ui::CheckBox *box : {controls.showCentresBox, controls.showObjectFociBox, controls.showImageFociBox})
        box->SetValue(1);
    // The namespace qualification reaches the free function that sets the bench defaults, not this
    // member.
    optics::ResetBench(bench_);
    // setChecked does not emit triggered, so onCentredObjectTriggered does not run;
    // optics::ResetBench has already set centredObject to 0.
    controls.centredObjectAction->setChecked(false);
    fileName_.clear();
    updateTitle();
}

void BenchWindow::onElementBoxClicked(int i)
{
    // The element takes part in the chain only while its box is ticked.
    bench_.element[i].active = controls.elementBox[i]->Value() == 1;
    RefreshBench();
}

void BenchWindow::onRayBoxClicked(ui::CheckBox *box)
{
    // A new choice of rays starts the step-by-step tracing again from the first element.
    if (bench_.autoTrace == 0)
        bench_.stepCount = 0;
    if (box->Value() == 0)
        controls.selectAllRaysBox->SetValue(0);
    RefreshBench();
}

void BenchWindow::onSelectAllRaysClicked()
{
    // Only ticking passes on to the ray boxes; unticking leaves them as they are.
    if (controls.selectAllRaysBox->Value() == 1)
        for (ui::CheckBox *box :
             {controls.rimRaysFromABox, controls.centreRayBox, controls.focusRayBox, controls.parallelRayBox,
              controls.rimRaysFromBBox, controls.virtualImagesBox, controls.virtualObjectBox})
            box->SetValue(1);
    RefreshBench();
}

void BenchWindow::onSelectAllPointsClicked()
{
    if (controls.selectAllPointsBox->Value() == 1) {
        for (ui::CheckBox *box :
             {controls.showObjectLettersBox, controls.showCentresBox, controls.showObjectFociBox,
              controls.showImageFociBox, controls.showImageArrowsBox})
            box->SetValue(1);
        for (int i = 1; i <= kSlotCount; ++i) {
            controls.showImageOfABox[i]->SetValue(1);
            controls.showImageOfBBox[i]->SetValue(1);
            controls.showImageOfCBox[i]->SetValue(1);
        }
    }
    RefreshBench();
}

void BenchWindow::onObjectABClicked()
{
    // Unticking "Objet AB" changes no value; it only redraws.
    if (controls.objectABBox->Value() == 1) {
        RestoreFiniteObject(bench_);
        controls.objectAtInfinityBox->SetValue(0);
        controls.showObjectLettersBox->SetValue(1);
        controls.inclinationDown->setEnabled(false);
        controls.inclinationUp->setEnabled(false);
    }
    RefreshBench();
}

void BenchWindow::onObjectAtInfinityClicked()
{
    if (controls.objectAtInfinityBox->Value() == 1) {
        // The object on the bench is remembered, to come back when the box is unticked (unticking
        // "Objet AB" changes no value).
        controls.objectABBox->SetValue(0);
        // For example, the object becomes A at -1000 m with height 100 m, and the inclination
        // shown is -100 / -1000 = 0.1 rad.
        SendObjectToInfinity(bench_);
        controls.inclinationDown->setEnabled(true);
        controls.inclinationUp->setEnabled(true);
    } else {
        // The remembered object comes back; if the object was never sent to infinity, these are
        // the values set by the last reset.
        RestoreFiniteObject(bench_);
        controls.inclinationDown->setEnabled(false);
        controls.inclinationUp->setEnabled(false);
    }
    RefreshBench();
}

void BenchWindow::onBackClicked()
{
    // This goes back one element but never below 0, which is before the first element.
    bench_.stepCount = std::max(bench_.stepCount - 1, 0);
    RefreshBench();
}

void BenchWindow::onNextClicked()
{
    // The count is capped at the number of active elements in the last computed chain; for
    // example, with two elements a count of 2 stays 2.
    bench_.stepCount = std::min(bench_.stepCount + 1, bench_.chain.n);
    RefreshBench();
}

void BenchWindow::onNewTriggered()
{
    // The reset only sets the values, and the refresh then draws them.
    ResetBench();
    RefreshBench();
}

void BenchWindow::onAutoTraceTriggered(bool marked)
{
    // Leaving automatic tracing starts the step-by-step tracing before the first element.
    bench_.autoTrace = marked ? 1 : 0;
    // Ticking the action again needs no step count here: with autoTrace at 1, ComputeImageChain
    // sets the count to n.
    if (!marked)
        bench_.stepCount = 0;
    RefreshBench();
}

void BenchWindow::onRaysFromObjectTriggered(bool marked)
{
    bench_.raysFromObject = marked ? 1 : 0;
    RefreshBench();
}

void BenchWindow::onShowArrowsTriggered(bool marked)
{
    bench_.showArrows = marked ? 1 : 0;
    RefreshBench();
}

void BenchWindow::onSingleColourTriggered(bool marked)
{
    bench_.singleColour = marked ? 1 : 0;
    RefreshBench();
}

void BenchWindow::onCentredObjectTriggered(bool marked)
{
    bench_.centredObject = marked ? 1 : 0;
    RefreshBench();
}

} // namespace optics
