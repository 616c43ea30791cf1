// The drawing of the bench on `Tableau`: the one refresh every change runs, its stages, and the
// lighter redraw of a drag step. Everything is drawn again from the state each time.
#include <QAction>
#include <algorithm>
#include <cmath>

#include "optics/benchwindow.h"
#include "optics/layout.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace optics {

namespace {
constexpr ui::Color kBlack = ui::colors::Black;

double Sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

bool Ticked(const ui::CheckBox *box)
{
    return box->Value() == 1;
}

QString Rounded(double value, int decimals)
{
    return ui::NumberToText(ui::RoundHalfEven(value, decimals));
}
QString Rounded(float value, int decimals)
{
    return ui::NumberToText(ui::RoundHalfEven(value, decimals));
}
} // namespace

RayChoices BenchWindow::Choices() const
{
    RayChoices c;
    c.box = {false, Ticked(Check1), Ticked(Check2), Ticked(Check3), Ticked(Check4), Ticked(Check5)};
    c.objectAtInfinity = Ticked(Check17);
    c.virtualObject = Ticked(Check18);
    c.virtualImages = Ticked(Check14);
    c.screenPlaced = Ticked(Check24);
    return c;
}

void BenchWindow::ReadBoxes()
{
    for (int i = 1; i <= kSlotCount; ++i)
        bench_.element[i].active = Ticked(Checklentille[i]);
}

void BenchWindow::RefreshBench()
{
    if (!loaded_)
        return;
    ReadBoxes();
    // The flags that follow the boxes, then the marks of the options that follow the flags.
    bench_.raysPresent =
        Ticked(Check1) || Ticked(Check2) || Ticked(Check3) || Ticked(Check4) || Ticked(Check5);
    bench_.objectPresent = Ticked(Check10) || Ticked(Check17);
    tracauto->setChecked(bench_.autoTrace == 1);
    Fairedemarrer->setChecked(bench_.raysFromObject == 1);
    affich->setChecked(bench_.showArrows == 1);
    coul->setChecked(bench_.singleColour == 1);
    SetRayColours(bench_);
    ComputeScales(bench_, Ticked(Check24));
    FillPrecisionList();
    ComputeImageChain(bench_);
    HideBenchLabels();
    Tableau->Cls();
    PlaceMarksAndLabels();
    DrawConstruction();
    ShowFields();
}

void BenchWindow::FillPrecisionList()
{
    const std::array<std::string, 3> choices = StepChoices(bench_);
    // The entries are rebuilt only when they change: the list is the same otherwise.
    bool same = Comboxpas->ListCount() == 3;
    for (int k = 0; same && k < 3; ++k)
        same = Comboxpas->List(k) == QString::fromStdString(choices[k]);
    if (!same) {
        Comboxpas->Clear();
        for (const std::string &choice : choices)
            Comboxpas->AddItem(QString::fromStdString(choice));
    }
    Comboxpas->setEditText(ui::NumberToText(bench_.step));
}

void BenchWindow::HideBenchLabels()
{
    ecranlabel->setVisible(false);
    for (int i = 0; i < kGraduationCount; ++i)
        gradulabel[i]->setVisible(false);
    for (int i = 1; i <= kSlotCount; ++i)
        for (ui::Label *label :
             {Olabel[i], Flabel[i], Fplabel[i], Aimagelabel[i], Bimagelabel[i], Cimagelabel[i]})
            label->setVisible(false);
    for (ui::Label *label : {Alabel, Blabel, Clabel, retinelabel, cristallinLabel})
        label->setVisible(false);
}

bool BenchWindow::PlaceLetter(ui::Label *label, double left, double top, bool show)
{
    // A letter whose place is not a number, or lies far beyond the drawing, would be invisible and
    // its coordinates could overflow: it is hidden instead.
    const double reach = layout::kLetterReach;
    if (!(std::isfinite(left) && std::isfinite(top) && left >= -reach && left <= bench_.SW + reach &&
          top >= -reach && top <= bench_.SH + reach)) {
        label->setVisible(false);
        return false;
    }
    label->Move(left, top);
    if (show)
        label->setVisible(true);
    return true;
}

void BenchWindow::Dot(double x, double y)
{
    const double reach = layout::kFigureReach;
    if (x >= -reach && x <= bench_.SW + reach && y >= -reach && y <= bench_.SH + reach)
        Tableau->PSet(x, y, kBlack);
}

void BenchWindow::Line(double x1, double y1, double x2, double y2)
{
    // Every figure reaches the surface in single precision: a segment running far beyond the
    // drawing (a huge object, a tiny scale) is first cut to a box around it, which leaves what is
    // visible unchanged.
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return;
    const double reach = layout::kFigureReach;
    const double lo[2] = {-reach, -reach};
    const double hi[2] = {bench_.SW + reach, bench_.SH + reach};
    const double a[2] = {x1, y1};
    const double d[2] = {x2 - x1, y2 - y1};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (a[k] < lo[k] || a[k] > hi[k])
                return;
            continue;
        }
        double ta = (lo[k] - a[k]) / d[k];
        double tb = (hi[k] - a[k]) / d[k];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return;
    }
    if (t0 == 0 && t1 == 1)
        Tableau->Line(x1, y1, x2, y2);
    else
        Tableau->Line(x1 + t0 * d[0], y1 + t0 * d[1], x1 + t1 * d[0], y1 + t1 * d[1]);
}

void BenchWindow::PlaceMarksAndLabels()
{
    const double SH = bench_.SH;
    Tableau->DrawMode = ui::Surface::Copy;
    Tableau->DrawStyle = ui::Surface::Solid;
    Tableau->DrawWidth = 3;

    if (Ticked(Check24)) {
        const double top = SH / 2 - bench_.ky * 0.2;
        PlaceLetter(ecranlabel, bench_.screenPixelX, top > 0 ? top : 0);
    }
    const BenchElement &eye = bench_.element[kEyeSlot];
    if (eye.active) {
        PlaceLetter(retinelabel, bench_.Px(eye.abscissa + bench_.retinaDistance),
                    SH / 2 - bench_.ky * 0.1 - retinelabel->Height());
        PlaceLetter(cristallinLabel, bench_.Px(eye.abscissa),
                    SH / 2 - bench_.ky * std::fabs(eye.radius) - cristallinLabel->Height());
    }
    if (Ticked(Check19) && Ticked(Check7)) {
        for (int i = 0; i < kGraduationCount; ++i) {
            ui::Label *label = gradulabel[i];
            label->SetCaption(QString::fromStdString(GraduationText(bench_, i)));
            PlaceLetter(label, bench_.SW * i / kGraduationCount - label->Width() / 2, 41 * SH / 80);
        }
    }
    PlaceElementMarks();

    if (Ticked(Check10) && Ticked(Check8)) {
        const double d = bench_.objectSize;
        const double X = bench_.Px(bench_.objectPosition);
        const double yB = bench_.Py(d);
        const double yC = bench_.Py(-d);
        const double left = X - Alabel->Width() / 2;
        // Each letter sits beyond the tip of its arrow, A on the other side of the axis from B.
        PlaceLetter(Alabel, left, d > 0 ? SH / 2 + 3 : SH / 2 - Alabel->Height());
        Dot(X, SH / 2);
        PlaceLetter(Blabel, left, d > 0 ? yB - Blabel->Height() : d < 0 ? yB + 3 : SH / 2 - Blabel->Height());
        Dot(X, yB);
        if (bench_.centredObject == 1) {
            PlaceLetter(Clabel, left,
                        d > 0   ? yC + 3
                        : d < 0 ? yC - Clabel->Height()
                                : SH / 2 - Clabel->Height());
            Dot(X, yC);
        }
    }
    PlaceImageLetters(true);
}

void BenchWindow::PlaceElementMarks()
{
    const double SH = bench_.SH;
    Tableau->DrawWidth = 3;
    for (int i = 1; i <= kSlotCount; ++i) {
        const BenchElement &e = bench_.element[i];
        if (!e.active)
            continue;
        const struct {
            ui::CheckBox *box;
            ui::Label *label;
            double X;
        } marks[] = {{Check11, Olabel[i], e.abscissa},
                     {Check12, Flabel[i], e.abscissa - e.focalLength},
                     {Check13, Fplabel[i], e.abscissa + e.focalLength}};
        for (const auto &m : marks) {
            if (!Ticked(m.box))
                continue;
            const double x = bench_.Px(m.X);
            PlaceLetter(m.label, x + m.label->Width() / 4, m.label->Top());
            Dot(x, SH / 2);
        }
    }
}

void BenchWindow::PlaceImageLetters(bool show)
{
    const double SH = bench_.SH;
    const ImageChain &c = bench_.chain;
    Tableau->DrawWidth = 3;
    for (int i = 1; i <= kSlotCount; ++i) {
        if (bench_.raysPresent != 1 || bench_.objectPresent != 1 || i > c.n ||
            !(std::fabs(c.imagePosition[i]) < kInfinity))
            continue;
        const double X = bench_.Px(c.imagePosition[i]);
        const double s = c.imageSize[i];
        const double left = X - Aimagelabel[i]->Width() / 2;
        if (Ticked(Check20[i])) {
            ui::Label *A = Aimagelabel[i];
            PlaceLetter(A, left, s > 0 ? SH / 2 + 3 : SH / 2 - A->Height(), show);
            Dot(X, SH / 2);
        }
        if (Ticked(Check9[i])) {
            ui::Label *B = Bimagelabel[i];
            const double y = bench_.Py(s);
            PlaceLetter(B, left, s > 0 ? y - B->Height() : s < 0 ? y + 3 : SH / 2 - B->Height(), show);
            Dot(X, y);
        }
        if (bench_.centredObject == 1 && Ticked(Check21[i])) {
            ui::Label *C = Cimagelabel[i];
            const double y = bench_.Py(-s);
            PlaceLetter(C, left, s > 0 ? y + 3 : s < 0 ? y - C->Height() : SH / 2 - C->Height(), show);
            Dot(X, y);
        }
    }
}

void BenchWindow::DrawConstruction()
{
    const double SH = bench_.SH;
    Tableau->DrawMode = ui::Surface::Copy;
    Tableau->DrawStyle = ui::Surface::Solid;
    Tableau->ForeColor = kBlack;
    Tableau->DrawWidth = 1;

    if (Ticked(Check19))
        DrawAxis();
    else
        Senslabel->setVisible(false);

    if (Ticked(Check10)) {
        Tableau->ForeColor = kBlack;
        Tableau->DrawWidth = 2;
        const double X = bench_.Px(bench_.objectPosition);
        const double yB = bench_.Py(bench_.objectSize);
        Line(X, SH / 2, X, yB);
        if (bench_.objectSize != 0) {
            const double head = yB + 8 * Sign(bench_.objectSize);
            Line(X, yB, X - 5, head);
            Line(X, yB, X + 5, head);
        }
    }
    if (Ticked(Check24)) {
        Tableau->ForeColor = kBlack;
        Tableau->DrawWidth = 3;
        const double X = bench_.Px(bench_.screenPosition);
        Line(X, SH / 2 - bench_.ky * kScreenHeight / 2, X, SH / 2 + bench_.ky * kScreenHeight / 2);
    }
    const BenchElement &eye = bench_.element[kEyeSlot];
    if (eye.active) {
        Tableau->ForeColor = layout::kRetinaGrey;
        Tableau->DrawWidth = 3;
        const double X = bench_.Px(eye.abscissa + bench_.retinaDistance);
        Line(X, SH / 2 - bench_.ky * kRetinaHeight / 2, X, SH / 2 + bench_.ky * kRetinaHeight / 2);
    }

    Tableau->ForeColor = bench_.rayColours[1];
    Tableau->DrawWidth = 1;
    const RayChoices choices = Choices();
    for (RayFamily family : kFamiliesOfB)
        DrawRays(choices, family);

    if (Ticked(Check15) && bench_.objectPresent == 1)
        DrawImageArrows(1);
    DrawLenses();

    if (bench_.centredObject == 1) {
        if (Ticked(Check10)) {
            Tableau->ForeColor = kBlack;
            Tableau->DrawWidth = 2;
            const double X = bench_.Px(bench_.objectPosition);
            const double yC = bench_.Py(-bench_.objectSize);
            Line(X, SH / 2, X, yC);
            if (bench_.objectSize != 0) {
                const double head = yC - 8 * Sign(bench_.objectSize);
                Line(X, yC, X - 5, head);
                Line(X, yC, X + 5, head);
            }
        }
        for (RayFamily family : kFamiliesOfC)
            DrawRays(choices, family);
        // Unlike those of B, the arrows of the images of C go with the rays.
        if (bench_.raysPresent == 1 && bench_.objectPresent == 1 && Ticked(Check15))
            DrawImageArrows(-1);
    }
}

void BenchWindow::DrawAxis()
{
    const double SW = bench_.SW;
    const double SH = bench_.SH;
    for (int i = 0; i < kGraduationCount; ++i) {
        const double x = SW * i / kGraduationCount;
        Line(x, 41 * SH / 80, x, 39 * SH / 80);
    }
    Line(0, SH / 2, SW, SH / 2);
    Line(SW, SH / 2, SW - 8, SH / 2 + 8);
    Line(SW, SH / 2, SW - 8, SH / 2 - 8);

    // The direction of propagation, in yellow beside its legend.
    Tableau->ForeColor = layout::kYellow;
    Tableau->DrawWidth = 2;
    const double w = Senslabel->Width();
    const double y = 0.95 * SH;
    Line(1.1 * w, y, 1.5 * w, y);
    Line(1.5 * w, y, 1.5 * w - 8, y + 8);
    Line(1.5 * w, y, 1.5 * w - 8, y - 8);
    Senslabel->Move(0, y - Senslabel->Height() / 2);
    Senslabel->setVisible(true);
    Tableau->ForeColor = kBlack;
    Tableau->DrawWidth = 1;
}

void BenchWindow::DrawRays(const RayChoices &choices, RayFamily family)
{
    segments_.clear();
    TraceRayFamily(bench_, choices, family, segments_);
    Tableau->DrawWidth = 1;
    for (const RaySegment &s : segments_) {
        Tableau->ForeColor = s.colour;
        Tableau->DrawStyle = s.Dotted() ? ui::Surface::Dotted : ui::Surface::Solid;
        Line(s.x1, s.y1, s.x2, s.y2);
    }
    Tableau->DrawStyle = ui::Surface::Solid;
}

void BenchWindow::DrawImageArrows(double side)
{
    // side +1: the images of B; -1: those of C, below the axis for an upright image.
    const ImageChain &c = bench_.chain;
    const double SH = bench_.SH;
    Tableau->ForeColor = kBlack;
    Tableau->DrawWidth = 1;
    for (int i = 1; i <= c.n; ++i) {
        const double s = c.imageSize[i];
        const double X = bench_.Px(c.imagePosition[i]);
        const double y = bench_.Py(side * s);
        Tableau->DrawStyle = c.Virtual(i) ? ui::Surface::Dotted : ui::Surface::Solid;
        if (s != 0 && std::fabs(X) < 1000 * bench_.kx && std::fabs(y) < 1000 * bench_.ky) {
            const double head = y + 8 * side * Sign(s);
            Line(X, SH / 2, X, y);
            Line(X, y, X - 8, head);
            Line(X, y, X + 8, head);
        }
    }
    Tableau->DrawStyle = ui::Surface::Solid;
}

void BenchWindow::DrawLenses()
{
    // A converging lens ends in two outward heads, a diverging one in two inward heads; a lens of
    // focal length 0, neither, is a bare segment.
    const ImageChain &c = bench_.chain;
    const double SH = bench_.SH;
    Tableau->ForeColor = kBlack;
    Tableau->DrawWidth = 2;
    Tableau->DrawStyle = ui::Surface::Solid;
    for (int i = 1; i <= c.n; ++i) {
        const double X = bench_.Px(c.sortedPosition[i]);
        const double R = c.sortedRadius[i];
        const double top = SH / 2 - bench_.ky * R;
        const double bottom = SH / 2 + bench_.ky * R;
        const double sigma = Sign(c.sortedFocal[i]);
        Line(X, top, X, bottom);
        if (sigma == 0)
            continue;
        Line(X, top, X - 8 * sigma, top + 8 * sigma);
        Line(X, top, X + 8 * sigma, top + 8 * sigma);
        Line(X, bottom, X - 8 * sigma, bottom - 8 * sigma);
        Line(X, bottom, X + 8 * sigma, bottom - 8 * sigma);
    }
}

void BenchWindow::RedrawWhileDragging()
{
    ReadBoxes();
    ComputeImageChain(bench_);
    Tableau->Cls();
    const double SH = bench_.SH;
    const BenchElement &eye = bench_.element[kEyeSlot];
    if (eye.active) {
        PlaceLetter(retinelabel, bench_.Px(eye.abscissa + bench_.retinaDistance), retinelabel->Top());
        PlaceLetter(cristallinLabel, bench_.Px(eye.abscissa),
                    SH / 2 - bench_.ky * std::fabs(eye.radius) - cristallinLabel->Height());
    }
    PlaceElementMarks();
    if (Ticked(Check10) && Ticked(Check8)) {
        // The letters themselves are moved by the drag.
        const double X = bench_.Px(bench_.objectPosition);
        Tableau->DrawWidth = 3;
        Dot(X, SH / 2);
        Dot(X, bench_.Py(bench_.objectSize));
        if (bench_.centredObject == 1)
            Dot(X, bench_.Py(-bench_.objectSize));
    }
    PlaceImageLetters(false);
    DrawConstruction();

    for (int i = 1; i <= kSlotCount; ++i)
        if (bench_.element[i].active)
            position[i]->SetText(Rounded(bench_.element[i].abscissa, 3));
    if (Ticked(Check10)) {
        tailleobjet->SetText(Rounded(bench_.objectSize, 3));
        positionobjet->SetText(Rounded(bench_.objectPosition, 3));
    }
    if (Ticked(Check24))
        ecrantext->SetText(Rounded(bench_.screenPosition, 3));
}

void BenchWindow::ShowFields()
{
    // The limits of the bench, with the axis.
    const bool axis = Ticked(Check19);
    Xmintext->setEnabled(axis);
    Xmaxtext->setEnabled(axis);
    Xmintext->SetText(axis ? ui::NumberToText(bench_.xMin) : QString());
    Xmaxtext->SetText(axis ? ui::NumberToText(bench_.xMax) : QString());

    // The elements; an inactive lens keeps the text of its radius.
    for (int i = 1; i <= kSlotCount; ++i) {
        const BenchElement &e = bench_.element[i];
        for (QWidget *w : {static_cast<QWidget *>(tfocale[i]), static_cast<QWidget *>(position[i]),
                           static_cast<QWidget *>(Rayonlentille[i]), static_cast<QWidget *>(moinsfoc[i]),
                           static_cast<QWidget *>(plusfoc[i]), static_cast<QWidget *>(moinspos[i]),
                           static_cast<QWidget *>(pluspos[i]), static_cast<QWidget *>(moinsrayonl[i]),
                           static_cast<QWidget *>(plusrayonl[i])})
            w->setEnabled(e.active);
        if (e.active) {
            Comboxpas->setEnabled(true);
            tfocale[i]->SetText(Rounded(e.focalLength, 3));
            position[i]->SetText(Rounded(e.abscissa, 3));
            Rayonlentille[i]->SetText(Rounded(e.radius, 3));
        } else {
            tfocale[i]->SetText(QString());
            position[i]->SetText(QString());
        }
    }

    const bool eye = bench_.element[kEyeSlot].active;
    for (QWidget *w : {static_cast<QWidget *>(crisret), static_cast<QWidget *>(moinscrisret),
                       static_cast<QWidget *>(pluscrisret)})
        w->setEnabled(eye);
    crisret->SetText(eye ? Rounded(bench_.retinaDistance, 3) : QString());

    // The object, finite or at infinity.
    const bool finite = Ticked(Check10);
    tailleobjet->setEnabled(finite);
    positionobjet->setEnabled(finite);
    tailleobjet->SetText(finite ? Rounded(bench_.objectSize, 4) : QString());
    positionobjet->SetText(finite ? Rounded(bench_.objectPosition, 4) : QString());
    if (finite)
        Comboxpas->setEnabled(true);
    for (ui::CommandButton *b : {moinstaille, plustaille, moinsposAB, plusposAB})
        b->setEnabled(finite);
    if (Ticked(Check17)) {
        tailleobjet->setEnabled(true);
        positionobjet->setEnabled(true);
        tailleobjet->SetText(QStringLiteral("infini"));
        positionobjet->SetText(QStringLiteral("infini"));
        tetaText->SetText(Rounded(bench_.inclination, 4));
    } else {
        tetaText->SetText(QString());
    }

    const bool screen = Ticked(Check24);
    for (QWidget *w : {static_cast<QWidget *>(ecrantext), static_cast<QWidget *>(moinsposecran),
                       static_cast<QWidget *>(plusposecran)})
        w->setEnabled(screen);
    ecrantext->SetText(screen ? Rounded(bench_.screenPosition, 3) : QString());

    // The letters of the images that exist; those of C with the centred object.
    const bool centred = bench_.centredObject == 1;
    imagesOfCLabel->setVisible(centred && bench_.chain.n >= 1);
    for (int i = 1; i <= kSlotCount; ++i) {
        const bool exists = i <= bench_.chain.n;
        Check9[i]->setVisible(exists);
        Check20[i]->setVisible(exists);
        Check21[i]->setVisible(exists && centred);
    }
}

} // namespace optics
