#include "waves/ondeprogressive1.h"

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
#include "waves/declaration.h"
#include "waves/ondeprogressive2.h"
#include "waves/ondeprogressive3.h"
#include "waves/ropedrawing.h"

namespace waves {
namespace {

bool Finite(const MarkSegment &s)
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

} // namespace

Ondeprogressive1::Ondeprogressive1(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("Ondeprogressive1"), parent)
{
    buildRope();
    buildShapes();
    buildMiddle();
    buildScope();
    buildMenus();

    // Load. The shared marks: 50 of size 2, the marked points at a third and two thirds.
    declaration::MarkCount = 50;
    declaration::MarkSize = 2;
    rope_.ApplyMarks(declaration::MarkCount, declaration::MarkSize);
    HScroll1->SetValue(ScrollOfSpeed(rope_.speed, HScroll1->Max())); // 25, its value already
    vittext->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.speed, 1)));
    for (int i = 1; i <= 4; ++i) {
        rope_.source.amplitude[i] = AmplitudeOfScroll(HScroll2[i]->Value(), HScroll2[i]->Max());
        rope_.source.shapeTime[i] = ShapeTimeAtLoad(i, HScroll3[i]->Value(), HScroll3[i]->Max());
        Text1[i]->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.source.amplitude[i], 2)));
        Text2[i]->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.source.shapeTime[i], 2)));
    }
    Label7->SetCaption(ui::NumberToText(scope_.timeBase()));
    rope_.source.shape = sinusoidalShape;
    rope_.transverse = 1;
    declaration::RedMarkIndex = num::RoundToInteger16(num::Floor(declaration::MarkCount / 3.0));
    declaration::BlueMarkIndex = num::RoundToInteger(num::Floor(2.0 * declaration::MarkCount / 3));
    for (int i = 0; i < markSlots; ++i)
        MoveMark(i, rope_.RestSegment(i));
    for (int i = 0; i < rope_.markCount(); ++i)
        Line2[i]->SetVisible(true);
    MoveExciter();

    connectHandlers();
    Ecran->Refresh();
    // What the first paint does: the preview of the sinusoidal shape.
    Check1_Click(sinusoidalShape);
}

Ondeprogressive1::~Ondeprogressive1() = default;

Ondeprogressive2 *Ondeprogressive1::OptionsDialog() const { return options_; }
Ondeprogressive3 *Ondeprogressive1::SuperpositionWindow() const { return superposition_; }

void Ondeprogressive1::Paint() { Ecran->Refresh(); }

void Ondeprogressive1::PaintEcran() { DrawRopeGrid(*Ecran, ropeScaleWidth, ropeScaleHeight); }

void Ondeprogressive1::MoveMark(int i, const MarkSegment &segment)
{
    if (Finite(segment))
        Line2[i]->Move(segment.x1, segment.y1, segment.x2, segment.y2);
}

void Ondeprogressive1::MoveExciter()
{
    const ui::LineSprite *first = Line2[0];
    excitateur->Move(0, rope_.ropeCentreY(), first->X1(), first->Y1() + rope_.markSize() / 2.0);
}

void Ondeprogressive1::Timer1_Timer()
{
    for (int i = 0; i < rope_.markCount(); ++i)
        MoveMark(i, rope_.Segment(i));
    MoveExciter();
    if (marqueroug->isChecked())
        PlaceMarked(Marker::red);
    if (marquebleu->isChecked())
        PlaceMarked(Marker::blue);
    if (Check4->Value() == 1 || Check5->Value() == 1) {
        if (scope_.NextSample())
            Ecran2->Cls(); // the background picture stays
        PlotSample(Marker::red);
        PlotSample(Marker::blue);
    }
    rope_.Advance();
}

void Ondeprogressive1::PlotSample(Marker m)
{
    const MarkedPoint p = point(m);
    if (p.check->Value() != 1 || !p.menu->isChecked())
        return;
    // The transverse displacement y, also while the rope is drawn longitudinally.
    const double y = rope_.Displacement(rope_.MarkAbscissa(MarkedIndex(m)));
    const double x = scope_.SampleX();
    const double top = scope_.TraceY(m, y);
    if (std::isfinite(x) && std::isfinite(top))
        Ecran2->PSet(x, top, p.colour);
}

void Ondeprogressive1::Command1_Click()
{
    const QString caption = Command1->Caption();
    if (caption == QStringLiteral("DEMARRER") || caption == QStringLiteral("REDEMARRER")) {
        Command1->SetCaption(QStringLiteral("PAUSE"));
        Timer1->SetEnabled(true);
    } else {
        Command1->SetCaption(QStringLiteral("REDEMARRER"));
        Timer1->SetEnabled(false);
    }
}

void Ondeprogressive1::Command2_Click()
{
    rope_.time = 0;
    Command1->SetCaption(QStringLiteral("DEMARRER"));
    Timer1->SetEnabled(false);
    ResetRope();
}

void Ondeprogressive1::Command3_Click()
{
    scope_.Clear();
    Ecran2->Cls();
}

void Ondeprogressive1::ResetRope()
{
    rope_.ApplyMarks(declaration::MarkCount, declaration::MarkSize);
    Ecran2->Cls();
    scope_.Clear();
    for (int i = 0; i < rope_.markCount(); ++i) {
        Line2[i]->SetVisible(true);
        Line2[i]->SetBorderColor(ui::colors::Black);
        MoveMark(i, rope_.RestSegment(i));
    }
    MoveExciter();
    for (int i = rope_.markCount(); i < markSlots; ++i)
        Line2[i]->SetVisible(false);
    for (const Marker m : {Marker::red, Marker::blue}) {
        if (point(m).menu->isChecked()) {
            ColourMark(MarkedIndex(m), point(m).colour);
            PlaceMarked(m);
        }
    }
}

// Shape selection: one box ticked or none. A selection while a pulse is the current shape stops the
// animation first, so that the pulse starts again from the source.
void Ondeprogressive1::Check1_Click(int k)
{
    if (!Check1.Contains(k))
        return;
    if (rope_.source.shape == bellShape || rope_.source.shape == symmetricShape)
        Command2_Click();
    if (Check1[k]->Value() == 1) {
        for (int i = 1; i <= 4; ++i) {
            if (i == k)
                continue;
            Check1[i]->SetValue(0); // runs this handler for i
            Picture1[i]->Cls();
        }
        rope_.source.shape = k;
    }
    bool anyTicked = false;
    for (int i = 1; i <= 4; ++i)
        anyTicked = anyTicked || Check1[i]->Value() == 1;
    if (!anyTicked)
        rope_.source.shape = noShape;
    DrawPreview(k);
}

void Ondeprogressive1::DrawPreview(int k)
{
    // 5 s of the source across the preview, 1 m of displacement over its height, centred.
    ui::Surface *preview = Picture1[k];
    preview->Cls();
    const double w = preview->ScaleWidth();
    const double h = preview->ScaleHeight();
    const auto yOf = [&](double tau) { return h / 2 - h * rope_.source.Deformation(tau) / (2 * maxAmplitude); };
    for (int c = 1; c <= static_cast<int>(w); ++c)
        preview->Line(c, yOf(5.0 * c / w), c + 1, yOf(5.0 * (c + 1) / w));
}

void Ondeprogressive1::HScroll2_Change(int k)
{
    Check1[k]->SetValue(1);
    rope_.source.amplitude[k] = AmplitudeOfScroll(HScroll2[k]->Value(), HScroll2[k]->Max());
    Text1[k]->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.source.amplitude[k], 2)));
    Check1_Click(k);
}

void Ondeprogressive1::HScroll3_Change(int k)
{
    Check1[k]->SetValue(1);
    rope_.source.shapeTime[k] = ShapeTimeOfScroll(k, HScroll3[k]->Value(), HScroll3[k]->Max());
    Text2[k]->SetText(ui::NumberToText(rope_.source.shapeTime[k])); // unrounded after a scroll
    Check1_Click(k);
}

void Ondeprogressive1::HScroll1_Change()
{
    rope_.speed = SpeedOfScroll(HScroll1->Value(), HScroll1->Max());
    vittext->SetText(ui::NumberToText(ui::RoundHalfEven(rope_.speed, 3)));
}

void Ondeprogressive1::Check3_Click()
{
    if (Check3->Value() == 1) {
        rope_.transverse = 1;
        Check2->SetValue(0);
    } else {
        rope_.transverse = 0;
        Check2->SetValue(1);
    }
}

void Ondeprogressive1::Check2_Click()
{
    if (Check2->Value() == 1) {
        rope_.transverse = 0;
        Check3->SetValue(0);
    } else {
        rope_.transverse = 1;
        Check3->SetValue(1);
    }
}

void Ondeprogressive1::SetDamperVisible(bool visible)
{
    amortisseur->SetVisible(visible);
    amortisseurtext->setVisible(visible);
}

void Ondeprogressive1::Check6_Click()
{
    if (Check6->Value() == 1) {
        rope_.fixedEnd = 0;
        Check7->SetValue(0);
        SetDamperVisible(true);
    } else {
        Check7->SetValue(1);
        rope_.fixedEnd = 1;
        SetDamperVisible(false);
    }
}

void Ondeprogressive1::Check7_Click()
{
    if (Check7->Value() == 1) {
        rope_.fixedEnd = 1;
        Check6->SetValue(0);
        SetDamperVisible(false);
    } else {
        SetDamperVisible(true);
        Check6->SetValue(1);
        rope_.fixedEnd = 0;
    }
}

// The marked points.

Ondeprogressive1::MarkedPoint Ondeprogressive1::point(Marker m) const
{
    if (m == Marker::blue)
        return {Marker::blue, blueMark, marquebleu, Check5, bleu};
    return {Marker::red, redMark, marqueroug, Check4, Rouge};
}

int Ondeprogressive1::MarkedIndex(Marker m) const
{
    return rope_.HeldMark(m == Marker::blue ? declaration::BlueMarkIndex : declaration::RedMarkIndex);
}

void Ondeprogressive1::SetMarkedIndex(Marker m, int index)
{
    const int held = rope_.HeldMark(index);
    if (m == Marker::blue)
        declaration::BlueMarkIndex = held;
    else
        declaration::RedMarkIndex = static_cast<std::int16_t>(held);
}

void Ondeprogressive1::ColourMark(int i, ui::Color colour)
{
    if (i >= 0 && i < markSlots)
        Line2[i]->SetBorderColor(colour);
}

void Ondeprogressive1::LeaveMark(Marker m)
{
    // A mark that the other point still marks keeps that point's colour.
    const int mark = MarkedIndex(m);
    const Marker left = MarkerLeft(mark, m, marqueroug->isChecked(), MarkedIndex(Marker::red),
                                   marquebleu->isChecked(), MarkedIndex(Marker::blue));
    ColourMark(mark, left == Marker::none ? ui::colors::Black : point(left).colour);
}

void Ondeprogressive1::PlaceMarked(Marker m)
{
    // The square covers its mark: as tall as the mark, and never smaller than its 5 x 5 pixels so
    // that it can still be taken with the mouse.
    const ui::LineSprite *mark = Line2[MarkedIndex(m)];
    ui::Label *square = point(m).square;
    const double height = std::max(std::fabs(mark->Y1() - mark->Y2()), Ecran->FromPixelsY(5));
    const double top = (mark->Y1() + mark->Y2()) / 2 - height / 2;
    const double left = mark->X1() - 2;
    if (std::isfinite(top) && std::isfinite(left))
        square->Move(left, top, square->Width(), height);
}

void Ondeprogressive1::SwitchOn(Marker m)
{
    const MarkedPoint p = point(m);
    p.menu->setChecked(true);
    ColourMark(MarkedIndex(m), p.colour);
    p.square->show();
    PlaceMarked(m);
}

void Ondeprogressive1::CheckClick(Marker m)
{
    const MarkedPoint p = point(m);
    if (p.check->Value() == 1) {
        SwitchOn(m);
    } else {
        p.menu->setChecked(false);
        LeaveMark(m);
        p.square->hide();
    }
}

void Ondeprogressive1::MenuClick(Marker m)
{
    const MarkedPoint p = point(m);
    if (p.menu->isChecked()) {
        p.square->hide();
        p.menu->setChecked(false);
        LeaveMark(m);
        p.check->SetValue(0); // runs its Click, to the same effect
    } else {
        SwitchOn(m);
    }
}

void Ondeprogressive1::Check4_Click() { CheckClick(Marker::red); }
void Ondeprogressive1::Check5_Click() { CheckClick(Marker::blue); }
void Ondeprogressive1::marqueroug_Click() { MenuClick(Marker::red); }
void Ondeprogressive1::marquebleu_Click() { MenuClick(Marker::blue); }

void Ondeprogressive1::MoveMarked(Marker m, int index)
{
    LeaveMark(m);
    SetMarkedIndex(m, index);
    ColourMark(MarkedIndex(m), point(m).colour);
    PlaceMarked(m);
}

void Ondeprogressive1::Ecran_DragDrop(const ui::DragSourceInfo &source, double X, double)
{
    // The nearest mark at rest, whatever the wave does, held on the rope.
    if (source.name == QStringLiteral("Rouge"))
        MoveMarked(Marker::red, rope_.NearestMark(X));
    else if (source.name == QStringLiteral("bleu"))
        MoveMarked(Marker::blue, rope_.NearestMark(X));
}

bool Ondeprogressive1::eventFilter(QObject *watched, QEvent *event)
{
    const Marker m = watched == Rouge ? Marker::red : watched == bleu ? Marker::blue : Marker::none;
    if (m == Marker::none)
        return shell::SimulationWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        MoveMarked(m, MarkedIndex(m) + (key == Qt::Key_Left ? -1 : 1));
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A thin frame shows which square the arrows move.
        point(m).square->SetBorder(event->type() == QEvent::FocusIn);
        return false;
    default:
        return false;
    }
}

// The readouts, shown while a button is held on a surface.

void Ondeprogressive1::ShowReadout(ui::Label *readout, const ui::Surface *surface, const QString &text, double X,
                                   double Y)
{
    if (!std::isfinite(X) || !std::isfinite(Y))
        return;
    readout->SetCaption(text);
    const double width = readout->Width();
    readout->Move(X > surface->ScaleWidth() - width ? X - width : X, Y - readout->Height());
    readout->show();
    readout->raise();
}

void Ondeprogressive1::Ecran_MouseDown(int, int, double X, double Y)
{
    ShowReadout(curseurt, Ecran, QString::fromStdString(RopeReadout(X, rope_.unitsPerMetre())), X, Y);
}

void Ondeprogressive1::Ecran_MouseMove(int button, int shift, double X, double Y)
{
    if (button == ui::LeftButton)
        Ecran_MouseDown(button, shift, X, Y);
    else
        curseurt->hide();
}

void Ondeprogressive1::Ecran_MouseUp(int, int, double, double) { curseurt->hide(); }

void Ondeprogressive1::Ecran2_MouseDown(int, int, double X, double Y)
{
    ShowReadout(curseur, Ecran2, QString::fromStdString(ScopeReadout(X, scope_.unitsPerSecond())), X, Y);
}

void Ondeprogressive1::Ecran2_MouseMove(int button, int shift, double X, double Y)
{
    if (button == ui::LeftButton)
        Ecran2_MouseDown(button, shift, X, Y);
    else
        curseur->hide();
}

void Ondeprogressive1::Ecran2_MouseUp(int, int, double, double) { curseur->hide(); }

// The options dialog and the superposition window: both are shown modally over this window, which
// puts its rope at rest when they have hidden themselves.

void Ondeprogressive1::carac_Click()
{
    if (!options_) {
        options_ = new Ondeprogressive2(this);
        connect(options_, &Ondeprogressive2::Hidden, this, &Ondeprogressive1::ResetRope);
    }
    options_->Open();
}

void Ondeprogressive1::Superpositio_Click()
{
    if (!superposition_) {
        superposition_ = new Ondeprogressive3(this);
        connect(superposition_, &Ondeprogressive3::Hidden, this, &Ondeprogressive1::ResetRope);
    }
    superposition_->Open(this);
}

} // namespace waves
