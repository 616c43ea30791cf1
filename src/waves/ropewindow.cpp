/*
 * Runs the travelling-wave rope simulation: a tick timer moves each mark sprite to the rope's
 * current position, records the transverse displacement at the red and blue marked points, and
 * plots them on the oscilloscope before advancing the rope. The shared marksettings values (mark
 * count, size and the two marked indices) are read here and written both here and by the options
 * dialog; ResetRope applies them again whenever that dialog or the superposition window hides
 * itself. Each Marker is handled through point(), which bundles its menu action, trace box, square
 * and colour. Stopping sets newRun_, so the recorded traces are cleared only on the next tick.
 */
#include "waves/ropewindow.h"

#include <QAction>
#include <QKeyEvent>
#include <cmath>

#include "ui/dragdrop.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"
#include "waves/marksettings.h"
#include "waves/ropedrawing.h"
#include "waves/ropeoptionsdialog.h"
#include "waves/superpositionwindow.h"

namespace waves {
namespace {

// True only when all four ends are finite; MoveMark skips any other segment, so a sprite keeps its
// last place instead of taking a NaN or infinite coordinate.
bool Finite(const MarkSegment &s)
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

} // namespace

RopeWindow::RopeWindow(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Ondeprogressive1"), parent)
{
    // The controls are built first, because the loading steps below read their scroll values and
    // mark sprites.
    buildRope();
    buildShapes();
    buildMiddle();
    buildScope();
    buildMenus();

    // Load. The shared marks: 50 of size 2, the marked points at a third and two thirds.
    marksettings::MarkCount = 50;
    marksettings::MarkSize = 2;
    // ApplyMarks comes before everything that uses markCount() or markSize().
    rope_.ApplyMarks(marksettings::MarkCount, marksettings::MarkSize);
    // 25: the scroll bar's value already.
    controls.speedScroll->SetValue(ScrollOfSpeed(rope_.speed, controls.speedScroll->Max()));
    controls.speedText->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.speed, 1)));
    // Each of the four shapes takes its amplitude and shape time from its own scroll bars'
    // starting values.
    for (int i = 1; i <= 4; ++i) {
        rope_.source.amplitude[i] =
            AmplitudeOfScroll(controls.amplitudeScroll[i]->Value(), controls.amplitudeScroll[i]->Max());
        rope_.source.shapeTime[i] =
            ShapeTimeAtLoad(i, controls.shapeTimeScroll[i]->Value(), controls.shapeTimeScroll[i]->Max());
        controls.amplitudeText[i]->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.source.amplitude[i], 2)));
        controls.shapeTimeText[i]->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.source.shapeTime[i], 2)));
    }
    controls.timeBaseLabel->SetCaption(ui::NumberToText(scope_.timeBase()));
    rope_.source.shape = sinusoidalShape;
    rope_.transverse = 1;
    // With 50 marks, red is floor(50/3) = 16 and blue is floor(100/3) = 33.
    marksettings::RedMarkIndex = num::RoundToInteger16(num::Floor(marksettings::MarkCount / 3.0));
    marksettings::BlueMarkIndex = num::RoundToInteger(num::Floor(2.0 * marksettings::MarkCount / 3));
    // Every slot is placed at rest, including those beyond markCount, but only the first markCount
    // are made visible.
    for (int i = 0; i < markSlots; ++i) {
        shownMarks_[i] = rope_.RestPosition(i);
        MoveMark(i, rope_.SegmentOf(shownMarks_[i]));
    }
    for (int i = 0; i < rope_.markCount(); ++i)
        controls.marks[i]->SetVisible(true);
    // The exciter must follow the marks, since its end is read from mark 0's position.
    MoveExciter();

    OfferData([this] { return TracesTable(); });
    OfferMoreData(QStringLiteral("Copier la corde"), QStringLiteral("copiercorde"),
                  [this] { return CurrentRopeTable(); });
    // Connected only after the starting values are set, so the SetValue calls above cannot reach
    // these handlers.
    connectHandlers();
    controls.ropeSurface->Refresh();
    // What the first paint does: the preview of the sinusoidal shape.
    onShapeBoxClicked(sinusoidalShape);
}

RopeWindow::~RopeWindow() = default;

RopeOptionsDialog *RopeWindow::OpenedOptionsDialog() const { return options_; }
SuperpositionWindow *RopeWindow::OpenedSuperpositionWindow() const { return superposition_; }

void RopeWindow::Paint() { controls.ropeSurface->Refresh(); }

void RopeWindow::PaintRopeSurface() { DrawRopeGrid(*controls.ropeSurface, ropeScaleWidth, ropeScaleHeight); }

void RopeWindow::MoveMark(int i, const MarkSegment &segment)
{
    if (Finite(segment))
        controls.marks[i]->Move(segment.x1, segment.y1, segment.x2, segment.y2);
}

void RopeWindow::MoveExciter()
{
    const ui::LineSprite *first = controls.marks[0];
    // A line from the source end at the rope's centre height to mark 0's first end, lowered by
    // half the mark size.
    controls.exciter->Move(0, rope_.ropeCentreY(), first->X1(), first->Y1() + rope_.markSize() / 2.0);
}

table::Table RopeWindow::TracesTable() const { return traces_.ToTable(); }

table::Table RopeWindow::CurrentRopeTable() const
{
    // Nothing to hand over before the first run: the rope has only been at rest.
    if (traces_.Empty())
        return {};
    // Only the first markCount entries hold marks of the current rope; the remaining slots are
    // left out.
    return RopeTable(std::span(shownMarks_).first(static_cast<std::size_t>(rope_.markCount())));
}

// Each tick shows the rope at its current time and advances it only at the end, so the drawing,
// the recorded row and the plotted points all belong to the same instant.
void RopeWindow::onTickTimer()
{
    for (int i = 0; i < rope_.markCount(); ++i) {
        shownMarks_[i] = rope_.Position(i);
        MoveMark(i, rope_.SegmentOf(shownMarks_[i]));
    }
    MoveExciter();
    // Set by a stop: the previous run's traces stay exportable until the first tick of the next
    // run.
    if (newRun_) {
        traces_.Clear();
        newRun_ = false;
        runTicks_ = 0;
    }
    // The transverse displacements the oscilloscope plots, also while its traces are off.
    traces_.Add({table::StepTime(runTicks_++, 1, ticksPerSecond), rope_.Displacement(rope_.MarkAbscissa(MarkedIndex(Marker::red))),
                 rope_.Displacement(rope_.MarkAbscissa(MarkedIndex(Marker::blue)))});
    // The squares follow their marks only while the point is marked.
    if (controls.redMarkAction->isChecked())
        PlaceMarked(Marker::red);
    if (controls.blueMarkAction->isChecked())
        PlaceMarked(Marker::blue);
    if (controls.redTraceBox->Value() == 1 || controls.blueTraceBox->Value() == 1) {
        // The sweep advances once per tick, shared by both traces; the plot is wiped whenever
        // NextSample reports true.
        if (scope_.NextSample())
            controls.scopeSurface->Cls(); // the background picture stays
        PlotSample(Marker::red);
        PlotSample(Marker::blue);
    }
    // Advance is the last step, so the next tick draws the following instant.
    rope_.Advance();
}

void RopeWindow::PlotSample(Marker m)
{
    const MarkedPoint p = point(m);
    // A point is plotted only when its trace box is ticked and its menu action is checked.
    if (p.traceBox->Value() != 1 || !p.markAction->isChecked())
        return;
    // The transverse displacement y, also while the rope is drawn longitudinally.
    const double y = rope_.Displacement(rope_.MarkAbscissa(MarkedIndex(m)));
    const double x = scope_.SampleX();
    const double top = scope_.TraceY(m, y);
    if (std::isfinite(x) && std::isfinite(top))
        controls.scopeSurface->PSet(x, top, p.colour);
}

void RopeWindow::onStartClicked()
{
    const QString caption = controls.startButton->Caption();
    // The caption serves as the run state: DEMARRER or REDEMARRER starts the timer, and any other
    // caption (PAUSE) pauses it.
    if (caption == QStringLiteral("DEMARRER") || caption == QStringLiteral("REDEMARRER")) {
        controls.startButton->SetCaption(QStringLiteral("PAUSE"));
        controls.tickTimer->SetEnabled(true);
    } else {
        controls.startButton->SetCaption(QStringLiteral("REDEMARRER"));
        controls.tickTimer->SetEnabled(false);
    }
}

void RopeWindow::onStopClicked()
{
    // Rope time returns to 0, while the recorded traces are kept until the next run starts.
    rope_.time = 0;
    newRun_ = true;
    controls.startButton->SetCaption(QStringLiteral("DEMARRER"));
    controls.tickTimer->SetEnabled(false);
    ResetRope();
}

void RopeWindow::onClearClicked()
{
    scope_.Clear();
    controls.scopeSurface->Cls();
}

void RopeWindow::ResetRope()
{
    // The mark count may have changed in the options dialog, so the rope's marks are rebuilt from
    // the shared values.
    rope_.ApplyMarks(marksettings::MarkCount, marksettings::MarkSize);
    controls.scopeSurface->Cls();
    scope_.Clear();
    for (int i = 0; i < rope_.markCount(); ++i) {
        controls.marks[i]->SetVisible(true);
        controls.marks[i]->SetBorderColor(ui::colors::Black);
        shownMarks_[i] = rope_.RestPosition(i);
        MoveMark(i, rope_.SegmentOf(shownMarks_[i]));
    }
    MoveExciter();
    // Slots beyond the new count are hidden, for example slots 20 to 99 after a drop from 100
    // marks to 20.
    for (int i = rope_.markCount(); i < markSlots; ++i)
        controls.marks[i]->SetVisible(false);
    // Every mark was just set to black, so the marked points get their colours back and their
    // squares are moved to the marks' rest places.
    for (const Marker m : {Marker::red, Marker::blue}) {
        if (point(m).markAction->isChecked()) {
            ColourMark(MarkedIndex(m), point(m).colour);
            PlaceMarked(m);
        }
    }
}

// Shape selection: one box ticked or none. A selection while a pulse is the current shape stops the
// animation first, so that the pulse starts again from the source.
void RopeWindow::onShapeBoxClicked(int k)
{
    // Any k outside the shape-box array is ignored.
    if (!controls.shapeBox.Contains(k))
        return;
    if (rope_.source.shape == bellShape || rope_.source.shape == symmetricShape)
        onStopClicked();
    if (controls.shapeBox[k]->Value() == 1) {
        for (int i = 1; i <= 4; ++i) {
            if (i == k)
                continue;
            controls.shapeBox[i]->SetValue(0); // runs this handler for i
            controls.shapePreview[i]->Cls();
        }
        rope_.source.shape = k;
    }
    // If the clicked box was unticked and none remains, the source has no shape.
    bool anyTicked = false;
    for (int i = 1; i <= 4; ++i)
        anyTicked = anyTicked || controls.shapeBox[i]->Value() == 1;
    if (!anyTicked)
        rope_.source.shape = noShape;
    DrawPreview(k);
}

void RopeWindow::DrawPreview(int k)
{
    // 5 s of the source across the preview, 1 m of displacement over its height, centred.
    ui::Surface *preview = controls.shapePreview[k];
    preview->Cls();
    const double w = preview->ScaleWidth();
    const double h = preview->ScaleHeight();
    // A deformation of 0 gives h/2 (the middle); a deformation of maxAmplitude gives 0, the top.
    const auto yOf = [&](double tau) { return h / 2 - h * rope_.source.Deformation(tau) / (2 * maxAmplitude); };
    // With w = 100, column c covers source time 5c/100, so each column spans 0.05 s.
    for (int c = 1; c <= static_cast<int>(w); ++c)
        preview->Line(c, yOf(5.0 * c / w), c + 1, yOf(5.0 * (c + 1) / w));
}

void RopeWindow::onAmplitudeScrollChanged(int k)
{
    // Moving either scroll bar ticks its shape box, and the call to onShapeBoxClicked then selects
    // that shape and unticks the others.
    controls.shapeBox[k]->SetValue(1);
    rope_.source.amplitude[k] =
        AmplitudeOfScroll(controls.amplitudeScroll[k]->Value(), controls.amplitudeScroll[k]->Max());
    controls.amplitudeText[k]->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.source.amplitude[k], 2)));
    onShapeBoxClicked(k);
}

void RopeWindow::onShapeTimeScrollChanged(int k)
{
    controls.shapeBox[k]->SetValue(1);
    rope_.source.shapeTime[k] =
        ShapeTimeOfScroll(k, controls.shapeTimeScroll[k]->Value(), controls.shapeTimeScroll[k]->Max());
    // Unrounded after a scroll.
    controls.shapeTimeText[k]->SetText(ui::NumberToText(rope_.source.shapeTime[k]));
    onShapeBoxClicked(k);
}

void RopeWindow::onSpeedScrollChanged()
{
    // The speed is shown to three decimals here, against one decimal at load.
    rope_.speed = SpeedOfScroll(controls.speedScroll->Value(), controls.speedScroll->Max());
    controls.speedText->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.speed, 3)));
}

void RopeWindow::onTransverseBoxClicked()
{
    // The transverse and longitudinal boxes are kept opposite; rope_.transverse follows the
    // transverse box.
    if (controls.transverseBox->Value() == 1) {
        rope_.transverse = 1;
        controls.longitudinalBox->SetValue(0);
    } else {
        rope_.transverse = 0;
        controls.longitudinalBox->SetValue(1);
    }
}

void RopeWindow::onLongitudinalBoxClicked()
{
    if (controls.longitudinalBox->Value() == 1) {
        rope_.transverse = 0;
        controls.transverseBox->SetValue(0);
    } else {
        rope_.transverse = 1;
        controls.transverseBox->SetValue(1);
    }
}

void RopeWindow::SetDamperVisible(bool visible)
{
    controls.damper->SetVisible(visible);
    controls.damperLetters->setVisible(visible);
}

void RopeWindow::onDamperBoxClicked()
{
    // The damper and the fixed end are kept opposite; the damper drawing is shown only while
    // fixedEnd is 0.
    if (controls.damperBox->Value() == 1) {
        rope_.fixedEnd = 0;
        controls.fixedEndBox->SetValue(0);
        SetDamperVisible(true);
    } else {
        controls.fixedEndBox->SetValue(1);
        rope_.fixedEnd = 1;
        SetDamperVisible(false);
    }
}

void RopeWindow::onFixedEndBoxClicked()
{
    if (controls.fixedEndBox->Value() == 1) {
        rope_.fixedEnd = 1;
        controls.damperBox->SetValue(0);
        SetDamperVisible(false);
    } else {
        SetDamperVisible(true);
        controls.damperBox->SetValue(1);
        rope_.fixedEnd = 0;
    }
}

// The marked points.

RopeWindow::MarkedPoint RopeWindow::point(Marker m) const
{
    // Any marker other than blue, Marker::none included, gets the red bundle.
    if (m == Marker::blue)
        return {Marker::blue, blueMark, controls.blueMarkAction, controls.blueTraceBox, controls.blueSquare};
    return {Marker::red, redMark, controls.redMarkAction, controls.redTraceBox, controls.redSquare};
}

int RopeWindow::MarkedIndex(Marker m) const
{
    // The stored shared index is passed through rope_.HeldMark each time it is read, in the same
    // way as when it is stored.
    return rope_.HeldMark(m == Marker::blue ? marksettings::BlueMarkIndex : marksettings::RedMarkIndex);
}

void RopeWindow::SetMarkedIndex(Marker m, int index)
{
    const int held = rope_.HeldMark(index);
    if (m == Marker::blue)
        marksettings::BlueMarkIndex = held;
    else
        marksettings::RedMarkIndex = static_cast<std::int16_t>(held);
}

void RopeWindow::ColourMark(int i, ui::Color colour)
{
    // Indices outside the sprite slots are ignored.
    if (i >= 0 && i < markSlots)
        controls.marks[i]->SetBorderColor(colour);
}

void RopeWindow::LeaveMark(Marker m)
{
    // A mark that the other point still marks keeps that point's colour.
    const int mark = MarkedIndex(m);
    // Both points' states are passed in, so that MarkerLeft can tell whether the other point still
    // sits on this mark.
    const Marker left = MarkerLeft(mark, m, controls.redMarkAction->isChecked(), MarkedIndex(Marker::red),
                                   controls.blueMarkAction->isChecked(), MarkedIndex(Marker::blue));
    ColourMark(mark, left == Marker::none ? ui::colors::Black : point(left).colour);
}

void RopeWindow::PlaceMarked(Marker m)
{
    // The square covers its mark: as tall as the mark, and never smaller than its 5 x 5 pixels so
    // that it can still be taken with the mouse.
    const ui::LineSprite *mark = controls.marks[MarkedIndex(m)];
    ui::Label *square = point(m).square;
    // A mark drawn from Y 10 to 14 gives a height of 4, unless 5 pixels convert to more scale
    // units.
    const double height = std::max(std::fabs(mark->Y1() - mark->Y2()), controls.ropeSurface->FromPixelsY(5));
    const double top = (mark->Y1() + mark->Y2()) / 2 - height / 2;
    // The square starts 2 units to the left of the mark's first end, keeping its own width.
    const double left = mark->X1() - 2;
    if (std::isfinite(top) && std::isfinite(left))
        square->Move(left, top, square->Width(), height);
}

void RopeWindow::SwitchOn(Marker m)
{
    const MarkedPoint p = point(m);
    p.markAction->setChecked(true);
    ColourMark(MarkedIndex(m), p.colour);
    p.square->show();
    PlaceMarked(m);
}

void RopeWindow::TraceBoxClick(Marker m)
{
    const MarkedPoint p = point(m);
    // The trace box and the menu action stay in step: ticking tracing also marks the point, and
    // unticking it also unmarks the point.
    if (p.traceBox->Value() == 1) {
        SwitchOn(m);
    } else {
        p.markAction->setChecked(false);
        LeaveMark(m);
        p.square->hide();
    }
}

void RopeWindow::MarkActionClick(Marker m)
{
    const MarkedPoint p = point(m);
    if (p.markAction->isChecked()) {
        p.square->hide();
        p.markAction->setChecked(false);
        LeaveMark(m);
        // TraceBoxClick then repeats the unmarking, which changes nothing further.
        p.traceBox->SetValue(0); // runs its Click, to the same effect
    } else {
        SwitchOn(m);
    }
}

void RopeWindow::onRedTraceBoxClicked() { TraceBoxClick(Marker::red); }
void RopeWindow::onBlueTraceBoxClicked() { TraceBoxClick(Marker::blue); }
void RopeWindow::onRedMarkTriggered() { MarkActionClick(Marker::red); }
void RopeWindow::onBlueMarkTriggered() { MarkActionClick(Marker::blue); }

void RopeWindow::MoveMarked(Marker m, int index)
{
    // The old mark is recoloured before the index changes, otherwise the new mark's index would be
    // left instead.
    LeaveMark(m);
    SetMarkedIndex(m, index);
    ColourMark(MarkedIndex(m), point(m).colour);
    PlaceMarked(m);
}

void RopeWindow::onRopeSurfaceDragDrop(const ui::DragSourceInfo &source, double X, double)
{
    // The nearest mark at rest, whatever the wave does, held on the rope.
    if (source.name == QStringLiteral("Rouge"))
        MoveMarked(Marker::red, rope_.NearestMark(X));
    else if (source.name == QStringLiteral("bleu"))
        MoveMarked(Marker::blue, rope_.NearestMark(X));
}

bool RopeWindow::eventFilter(QObject *watched, QEvent *event)
{
    const Marker m = watched == controls.redSquare    ? Marker::red
                     : watched == controls.blueSquare ? Marker::blue
                                                      : Marker::none;
    if (m == Marker::none)
        return shell::SimulationWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        // Each arrow key moves the point by one mark; the new index goes through HeldMark in
        // SetMarkedIndex.
        MoveMarked(m, MarkedIndex(m) + (key == Qt::Key_Left ? -1 : 1));
        return true;
    }
    default:
        // Returning false passes other keys and every other event on to the square itself.
        return false;
    }
}

// The readouts, shown while a button is held on a surface.

void RopeWindow::ShowReadout(ui::Label *readout, const ui::Surface *surface, const QString &text, double X,
                             double Y)
{
    // A non-finite position shows nothing and leaves the readout as it was.
    if (!std::isfinite(X) || !std::isfinite(Y))
        return;
    readout->SetCaption(text);
    const double width = readout->Width();
    // The readout sits above the pointer and flips to its left when it would run past the
    // surface's right edge.
    readout->Move(X > surface->ScaleWidth() - width ? X - width : X, Y - readout->Height());
    readout->show();
    readout->raise();
}

void RopeWindow::onRopeSurfaceMouseDown(int, int, double X, double Y)
{
    ShowReadout(controls.abscissaReadout, controls.ropeSurface,
                QString::fromStdString(RopeReadout(X, rope_.unitsPerMetre())), X, Y);
}

void RopeWindow::onRopeSurfaceMouseMove(int button, int shift, double X, double Y)
{
    // A move without the left button held hides the readout.
    if (button == ui::LeftButton)
        onRopeSurfaceMouseDown(button, shift, X, Y);
    else
        controls.abscissaReadout->hide();
}

void RopeWindow::onRopeSurfaceMouseUp(int, int, double, double) { controls.abscissaReadout->hide(); }

void RopeWindow::onScopeSurfaceMouseDown(int, int, double X, double Y)
{
    ShowReadout(controls.timeReadout, controls.scopeSurface,
                QString::fromStdString(ScopeReadout(X, scope_.unitsPerSecond())), X, Y);
}

void RopeWindow::onScopeSurfaceMouseMove(int button, int shift, double X, double Y)
{
    if (button == ui::LeftButton)
        onScopeSurfaceMouseDown(button, shift, X, Y);
    else
        controls.timeReadout->hide();
}

void RopeWindow::onScopeSurfaceMouseUp(int, int, double, double) { controls.timeReadout->hide(); }

// The options dialog and the superposition window: both are shown modally over this window, which
// puts its rope at rest when they have hidden themselves.

void RopeWindow::onRopeSettingsTriggered()
{
    // Created once and kept, so the Hidden connection is made only once.
    if (!options_) {
        options_ = new RopeOptionsDialog(this);
        connect(options_, &RopeOptionsDialog::Hidden, this, &RopeWindow::ResetRope);
    }
    options_->Open();
}

shell::SimulationWindow *RopeWindow::OpenSubWindow(const QString &name)
{
    // Only this name opens a sub-window; any other name returns nullptr.
    if (name != QLatin1String("Ondeprogressive3"))
        return nullptr;
    onSuperpositionTriggered();
    return superposition_;
}

void RopeWindow::onSuperpositionTriggered()
{
    if (!superposition_) {
        superposition_ = new SuperpositionWindow(this);
        connect(superposition_, &SuperpositionWindow::Hidden, this, &RopeWindow::ResetRope);
    }
    superposition_->Open(this);
}

} // namespace waves
