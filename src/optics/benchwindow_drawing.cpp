// The drawing of the bench on its surface: the one refresh every change runs, its stages, and the
// lighter redraw of a drag step. Everything is drawn again from the state each time.
#include <QAction>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "optics/benchwindow.h"
#include "optics/layout.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace optics {

namespace {
// The colour for marks, arrows and lenses; DrawConstruction and DrawAxis set it back after drawing
// in another colour.
constexpr ui::Color kBlack = ui::colors::Black;

double Sign(double v)
{
    // Returns 1, -1 or 0. A NaN fails both comparisons and also gives 0, so an arrow or lens with
    // a NaN size gets no head.
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

bool Ticked(const ui::CheckBox *box)
{
    // Only a value of exactly 1 counts as ticked; any other value reads as unticked.
    return box->Value() == 1;
}

QString Rounded(double value, int decimals)
{
    // Rounds to the given number of decimals before turning the number into text, so fields show
    // at most that many.
    return ui::NumberToText(ui::RoundHalfEven(value, decimals));
}
QString Rounded(float value, int decimals)
{
    return ui::NumberToText(ui::RoundHalfEven(value, decimals));
}
} // namespace

// Gathers the ray boxes and object options into one value, read once per refresh and handed to
// every ray family.
RayChoices BenchWindow::Choices() const
{
    RayChoices c;
    // Entry 0 is always false; the five ray boxes fill entries 1 to 5, in line with the 1-based
    // slots used throughout.
    c.box = {false,
             Ticked(controls.rimRaysFromABox),
             Ticked(controls.centreRayBox),
             Ticked(controls.focusRayBox),
             Ticked(controls.parallelRayBox),
             Ticked(controls.rimRaysFromBBox)};
    c.objectAtInfinity = Ticked(controls.objectAtInfinityBox);
    c.virtualObject = Ticked(controls.virtualObjectBox);
    c.virtualImages = Ticked(controls.virtualImagesBox);
    c.screenPlaced = Ticked(controls.placeScreenBox);
    return c;
}

// Copies each element's box into its active flag for slots 1 to kSlotCount; slot 0 is never
// touched.
void BenchWindow::ReadBoxes()
{
    for (int i = 1; i <= kSlotCount; ++i)
        bench_.element[i].active = Ticked(controls.elementBox[i]);
}

// Runs only once the window is loaded. Each stage reads what the one before it set: element flags
// before the image chain, scales before the step list, hidden labels before placement (so any
// letter not placed again stays hidden), marks before the construction, and the fields last, since
// they read the chain's count.
void BenchWindow::RefreshBench()
{
    if (!loaded_)
        return;
    ReadBoxes();
    // The flags that follow the boxes, then the marks of the options that follow the flags.
    bench_.raysPresent = Ticked(controls.rimRaysFromABox) || Ticked(controls.centreRayBox) ||
                         Ticked(controls.focusRayBox) || Ticked(controls.parallelRayBox) ||
                         Ticked(controls.rimRaysFromBBox);
    bench_.objectPresent = Ticked(controls.objectABBox) || Ticked(controls.objectAtInfinityBox);
    // Each menu action is checked only when its bench flag equals exactly 1.
    controls.autoTraceAction->setChecked(bench_.autoTrace == 1);
    controls.raysFromObjectAction->setChecked(bench_.raysFromObject == 1);
    controls.showArrowsAction->setChecked(bench_.showArrows == 1);
    controls.singleColourAction->setChecked(bench_.singleColour == 1);
    SetRayColours(bench_);
    ComputeScales(bench_, Ticked(controls.placeScreenBox));
    // The step choices come from bench_, after the scales have been computed.
    FillPrecisionList();
    ComputeImageChain(bench_);
    HideBenchLabels();
    controls.benchSurface->Cls();
    PlaceMarksAndLabels();
    DrawConstruction();
    ShowFields();
}

// Keeps the precision list at the three choices for the bench, and always rewrites the edit text
// with the current step.
void BenchWindow::FillPrecisionList()
{
    const std::array<std::string, 3> choices = StepChoices(bench_);
    // The entries are rebuilt only when they change: the list is the same otherwise.
    bool same = controls.precisionCombo->ListCount() == 3;
    for (int k = 0; same && k < 3; ++k)
        same = controls.precisionCombo->List(k) == QString::fromStdString(choices[k]);
    if (!same) {
        controls.precisionCombo->Clear();
        for (const std::string &choice : choices)
            controls.precisionCombo->AddItem(QString::fromStdString(choice));
    }
    // Written after any rebuild, so clearing the list cannot leave the text empty.
    controls.precisionCombo->setEditText(ui::NumberToText(bench_.step));
}

// Hides every letter and label on the bench; each later stage shows only those it places. The
// direction label is not handled here but by DrawConstruction.
void BenchWindow::HideBenchLabels()
{
    controls.screenLabel->setVisible(false);
    for (int i = 0; i < kGraduationCount; ++i)
        controls.graduationLabel[i]->setVisible(false);
    for (int i = 1; i <= kSlotCount; ++i)
        for (ui::Label *label :
             {controls.centreLetter[i], controls.objectFocusLetter[i], controls.imageFocusLetter[i],
              controls.imageOfALetter[i], controls.imageOfBLetter[i], controls.imageOfCLetter[i]})
            label->setVisible(false);
    for (ui::Label *label : {controls.letterA, controls.letterB, controls.letterC, controls.retinaLabel,
                             controls.crystallineLensLabel})
        label->setVisible(false);
}

// Moves the label and returns whether it could. With show false the label is moved but its
// visibility is left as it was, which lets a drag redraw move letters without showing them again.
// Callers here ignore the result.
bool BenchWindow::PlaceLetter(ui::Label *label, double left, double top, bool show)
{
    // A letter whose place is not a number, or lies far beyond the drawing, would be invisible and
    // its coordinates could overflow: it is hidden instead.
    const double reach = layout::kLetterReach;
    // A NaN fails every comparison, so it always takes this branch.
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

// Points beyond the reach box around the drawing are dropped silently. A NaN coordinate fails the
// tests and is dropped as well.
void BenchWindow::Dot(double x, double y)
{
    const double reach = layout::kFigureReach;
    if (x >= -reach && x <= bench_.SW + reach && y >= -reach && y <= bench_.SH + reach)
        controls.benchSurface->PSet(x, y, kBlack);
}

// Segments with a non-finite end are dropped entirely.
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
    // The kept part runs from t0 to t1 along the segment, where t 0 is the first end and t 1 the
    // second. Each axis narrows it to where the segment lies between that axis's limits. For
    // example, with a reach of 50 and SW 800, a horizontal segment from x -1000 to 400 gives ta =
    // 950/1400 ≈ 0.68 and tb ≈ 1.32, so t0 becomes 0.68 and the segment starts at x -50.
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 2; ++k) {
        // A segment with no extent along this axis is either inside the limits all along, so this
        // axis imposes nothing, or outside them all along, so there is nothing to draw.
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
        // An empty interval means the segment misses the box.
        if (t0 > t1)
            return;
    }
    // An uncut segment is drawn from its own endpoints, so nothing is recomputed.
    if (t0 == 0 && t1 == 1)
        controls.benchSurface->Line(x1, y1, x2, y2);
    else
        controls.benchSurface->Line(x1 + t0 * d[0], y1 + t0 * d[1], x1 + t1 * d[0], y1 + t1 * d[1]);
}

// Places the letters for the screen, eye, graduations, elements, object and images, and dots their
// points with width-3 strokes. SeparateLabels runs last so that it sees every letter already in
// place.
void BenchWindow::PlaceMarksAndLabels()
{
    const double SH = bench_.SH;
    controls.benchSurface->DrawMode = ui::Surface::Copy;
    controls.benchSurface->DrawStyle = ui::Surface::Solid;
    controls.benchSurface->DrawWidth = 3;

    if (Ticked(controls.placeScreenBox)) {
        // The screen letter sits ky × 0.2 above the axis, clamped so it never goes above the top
        // edge.
        const double top = SH / 2 - bench_.ky * 0.2;
        PlaceLetter(controls.screenLabel, bench_.screenPixelX, top > 0 ? top : 0);
    }
    const BenchElement &eye = bench_.element[kEyeSlot];
    if (eye.active) {
        // The retina letter sits just above the axis; the crystalline lens letter sits above the
        // top of the lens, which is |radius| × ky above the axis.
        PlaceLetter(controls.retinaLabel, bench_.Px(eye.abscissa + bench_.retinaDistance),
                    SH / 2 - bench_.ky * 0.1 - controls.retinaLabel->Height());
        PlaceLetter(controls.crystallineLensLabel, bench_.Px(eye.abscissa),
                    SH / 2 - bench_.ky * std::fabs(eye.radius) - controls.crystallineLensLabel->Height());
    }
    PlaceGraduations();
    PlaceElementMarks();

    if (Ticked(controls.objectABBox) && Ticked(controls.showObjectLettersBox)) {
        const double d = bench_.objectSize;
        const double X = bench_.Px(bench_.objectPosition);
        const double yB = bench_.Py(d);
        const double yC = bench_.Py(-d);
        // Letters are centred horizontally on the object's abscissa.
        const double left = X - controls.letterA->Width() / 2;
        // Each letter sits beyond the tip of its arrow, A on the other side of the axis from B.
        PlaceLetter(controls.letterA, left, d > 0 ? SH / 2 + 3 : SH / 2 - controls.letterA->Height());
        Dot(X, SH / 2);
        // For a positive size, B sits above its tip; for a negative size, 3 pixels below it. For a
        // zero size it sits just above the axis, as A then does too.
        PlaceLetter(controls.letterB, left,
                    d > 0   ? yB - controls.letterB->Height()
                    : d < 0 ? yB + 3
                            : SH / 2 - controls.letterB->Height());
        Dot(X, yB);
        // C mirrors B at -size and exists only with a centred object.
        if (bench_.centredObject == 1) {
            PlaceLetter(controls.letterC, left,
                        d > 0   ? yC + 3
                        : d < 0 ? yC - controls.letterC->Height()
                                : SH / 2 - controls.letterC->Height());
            Dot(X, yC);
        }
    }
    PlaceImageLetters(true);
    SeparateLabels();
}

// Graduation values appear only when both the axis and the graduations are ticked. Their text
// comes from GraduationText for each index.
void BenchWindow::PlaceGraduations()
{
    if (!(Ticked(controls.drawAxisBox) && Ticked(controls.showGraduationsBox)))
        return;
    for (int i = 0; i < kGraduationCount; ++i) {
        ui::Label *label = controls.graduationLabel[i];
        label->SetCaption(QString::fromStdString(GraduationText(bench_, i)));
        // Centred under its tick, but whole inside the drawing: the first one, under the left
        // edge, would lose its sign.
        const double width = label->Width();
        // The upper limit is kept at 0 or more, so the range stays valid when a label is wider
        // than the drawing. For example, a label 30 wide under the first tick would start at -15
        // and is moved to 0.
        const double left = std::clamp(bench_.SW * i / kGraduationCount - width / 2, 0.0,
                                       std::max(0.0, bench_.SW - width));
        // 41/80 of the height is the lower end of the ticks DrawAxis draws, so values hang just
        // under them.
        PlaceLetter(label, left, 41 * bench_.SH / 80);
    }
}

namespace {
QRectF Box(const ui::Label *label)
{
    return {label->Left(), label->Top(), label->Width(), label->Height()};
}
// Two boxes that share some area (touching edges do not count).
bool Overlap(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}
// Returns a pointer into others. It stays valid only while others does not grow, and giveWay never
// adds to it.
const QRectF *FirstMet(const QRectF &box, const std::vector<QRectF> &others)
{
    for (const QRectF &other : others)
        if (Overlap(box, other))
            return &other;
    return nullptr;
}
} // namespace

void BenchWindow::SeparateLabels()
{
    // Letters that fall on one another are stacked apart, away from the axis, each keeping its
    // abscissa: the object's letters stay where they are (they are dragged), then the optical
    // centres (dragged too), the foci and the images give way in that order.
    const double SH = bench_.SH;
    // The order of this list is the priority: earlier letters settle first, and later ones move
    // around them.
    std::vector<ui::Label *> letters = {controls.letterA, controls.letterB, controls.letterC};
    for (const auto *row : {&controls.centreLetter, &controls.objectFocusLetter, &controls.imageFocusLetter,
                            &controls.imageOfALetter, &controls.imageOfBLetter, &controls.imageOfCLetter})
        for (int i = 1; i <= kSlotCount; ++i)
            letters.push_back((*row)[i]);

    // Caps the stepping, so boxes that keep meeting one another cannot loop for ever.
    constexpr int kMaxMoves = 64; // more than there are letters
    // Moves a box only vertically, just past the first settled box it meets, with a 1-pixel gap,
    // until it meets none. For example, a box 20 high at top 100 that meets one spanning 95 to 115
    // moves down to 116, or up to 95 - 20 - 1 = 74.
    auto giveWay = [&](QRectF box, bool down, const std::vector<QRectF> &settled) {
        for (int k = 0; k < kMaxMoves; ++k) {
            const QRectF *met = FirstMet(box, settled);
            if (!met)
                break;
            box.moveTop(down ? met->bottom() + 1 : met->top() - box.height() - 1);
        }
        return box;
    };
    auto inside = [SH](const QRectF &box) { return box.top() >= 0 && box.bottom() <= SH; };

    std::vector<QRectF> settled;
    for (ui::Label *letter : letters) {
        if (letter->isHidden())
            continue;
        const QRectF box = Box(letter);
        // Screen y grows downward, so a letter at or below the axis moves further down, and one
        // above moves further up.
        const bool below = box.center().y() >= SH / 2;
        QRectF placed = giveWay(box, below, settled);
        if (!inside(placed)) {
            // No room on its own side: the other side, if that stays inside the drawing.
            const QRectF other = giveWay(box, !below, settled);
            // The other side is taken only if it fits and overlaps nothing. giveWay may have
            // stopped at its cap still overlapping. Otherwise the letter keeps its own-side place,
            // even if that lies outside the drawing.
            if (inside(other) && !FirstMet(other, settled))
                placed = other;
        }
        if (placed.top() != box.top())
            letter->Move(box.left(), placed.top());
        // Every visible letter joins settled, whether it moved or not, so later ones avoid it.
        settled.push_back(placed);
    }

    // A graduation value never covers a letter: it moves down below the letters it meets, or,
    // with no room left, is not shown.
    for (int i = 0; i < kGraduationCount; ++i) {
        ui::Label *label = controls.graduationLabel[i];
        if (label->isHidden())
            continue;
        const QRectF box = Box(label);
        // Graduation values never join settled: only letters push them, always downward.
        const QRectF placed = giveWay(box, true, settled);
        if (FirstMet(placed, settled) || placed.bottom() > SH)
            label->setVisible(false);
        else if (placed.top() != box.top())
            label->Move(box.left(), placed.top());
    }
}

// For each active element, marks its centre at the abscissa, its object focus at abscissa - focal
// length and its image focus at abscissa + focal length, each only when its box is ticked. For
// example, abscissa 10 and focal length 5 give 10, 5 and 15.
void BenchWindow::PlaceElementMarks()
{
    const double SH = bench_.SH;
    controls.benchSurface->DrawWidth = 3;
    for (int i = 1; i <= kSlotCount; ++i) {
        const BenchElement &e = bench_.element[i];
        if (!e.active)
            continue;
        const struct {
            ui::CheckBox *box;
            ui::Label *label;
            double X;
        } marks[] = {{controls.showCentresBox, controls.centreLetter[i], e.abscissa},
                     {controls.showObjectFociBox, controls.objectFocusLetter[i], e.abscissa - e.focalLength},
                     {controls.showImageFociBox, controls.imageFocusLetter[i], e.abscissa + e.focalLength}};
        for (const auto &m : marks) {
            if (!Ticked(m.box))
                continue;
            const double x = bench_.Px(m.X);
            // Just under the axis, where the window placed it when it loaded.
            PlaceLetter(m.label, x + m.label->Width() / 4, SH / 2 + m.label->Height() / 4);
            Dot(x, SH / 2);
        }
    }
}

// Letters and dots for each image in the chain, with the same placement rules as the object's A, B
// and C, using the image size s. show is passed on to PlaceLetter.
void BenchWindow::PlaceImageLetters(bool show)
{
    const double SH = bench_.SH;
    const ImageChain &c = bench_.chain;
    controls.benchSurface->DrawWidth = 3;
    for (int i = 1; i <= kSlotCount; ++i) {
        // An image is skipped when there are no rays or no object, when its slot lies beyond the
        // chain's count, or when its position is not below kInfinity in size. A NaN fails the <
        // test, so it is skipped too.
        if (bench_.raysPresent != 1 || bench_.objectPresent != 1 || i > c.n ||
            !(std::fabs(c.imagePosition[i]) < kInfinity))
            continue;
        const double X = bench_.Px(c.imagePosition[i]);
        const double s = c.imageSize[i];
        const double left = X - controls.imageOfALetter[i]->Width() / 2;
        if (Ticked(controls.showImageOfABox[i])) {
            ui::Label *A = controls.imageOfALetter[i];
            PlaceLetter(A, left, s > 0 ? SH / 2 + 3 : SH / 2 - A->Height(), show);
            Dot(X, SH / 2);
        }
        if (Ticked(controls.showImageOfBBox[i])) {
            ui::Label *B = controls.imageOfBLetter[i];
            const double y = bench_.Py(s);
            PlaceLetter(B, left, s > 0 ? y - B->Height() : s < 0 ? y + 3 : SH / 2 - B->Height(), show);
            Dot(X, y);
        }
        if (bench_.centredObject == 1 && Ticked(controls.showImageOfCBox[i])) {
            ui::Label *C = controls.imageOfCLetter[i];
            const double y = bench_.Py(-s);
            PlaceLetter(C, left, s > 0 ? y + 3 : s < 0 ? y - C->Height() : SH / 2 - C->Height(), show);
            Dot(X, y);
        }
    }
}

// Drawing order sets the layering: axis, arrow of B, screen, retina, rays of B, image arrows of B,
// lenses, and then everything for C on top.
void BenchWindow::DrawConstruction()
{
    const double SH = bench_.SH;
    controls.benchSurface->DrawMode = ui::Surface::Copy;
    controls.benchSurface->DrawStyle = ui::Surface::Solid;
    controls.benchSurface->ForeColor = kBlack;
    controls.benchSurface->DrawWidth = 1;

    // The direction label is shown only by DrawAxis, so without the axis it is hidden here.
    if (Ticked(controls.drawAxisBox))
        DrawAxis();
    else
        controls.directionLabel->setVisible(false);

    if (Ticked(controls.objectABBox)) {
        controls.benchSurface->ForeColor = kBlack;
        controls.benchSurface->DrawWidth = 2;
        const double X = bench_.Px(bench_.objectPosition);
        const double yB = bench_.Py(bench_.objectSize);
        Line(X, SH / 2, X, yB);
        if (bench_.objectSize != 0) {
            // The two barbs end 8 pixels from the tip on the side given by the sign of the size, 5
            // pixels to either side. A zero size draws only the degenerate stem.
            const double head = yB + 8 * Sign(bench_.objectSize);
            Line(X, yB, X - 5, head);
            Line(X, yB, X + 5, head);
        }
    }
    if (Ticked(controls.placeScreenBox)) {
        controls.benchSurface->ForeColor = kBlack;
        controls.benchSurface->DrawWidth = 3;
        const double X = bench_.Px(bench_.screenPosition);
        // The screen is kScreenHeight long in scaled units, centred on the axis.
        Line(X, SH / 2 - bench_.ky * kScreenHeight / 2, X, SH / 2 + bench_.ky * kScreenHeight / 2);
    }
    const BenchElement &eye = bench_.element[kEyeSlot];
    if (eye.active) {
        controls.benchSurface->ForeColor = layout::kRetinaGrey;
        controls.benchSurface->DrawWidth = 3;
        const double X = bench_.Px(eye.abscissa + bench_.retinaDistance);
        Line(X, SH / 2 - bench_.ky * kRetinaHeight / 2, X, SH / 2 + bench_.ky * kRetinaHeight / 2);
    }

    // DrawRays sets each segment's own colour, so this is only the starting colour.
    controls.benchSurface->ForeColor = bench_.rayColours[1];
    controls.benchSurface->DrawWidth = 1;
    const RayChoices choices = Choices();
    for (RayFamily family : kFamiliesOfB)
        DrawRays(choices, family);

    if (Ticked(controls.showImageArrowsBox) && bench_.objectPresent == 1)
        DrawImageArrows(1);
    DrawLenses();

    if (bench_.centredObject == 1) {
        if (Ticked(controls.objectABBox)) {
            controls.benchSurface->ForeColor = kBlack;
            controls.benchSurface->DrawWidth = 2;
            const double X = bench_.Px(bench_.objectPosition);
            const double yC = bench_.Py(-bench_.objectSize);
            Line(X, SH / 2, X, yC);
            if (bench_.objectSize != 0) {
                // Mirrored at -size, so the head's offset has the opposite sign to that of B.
                const double head = yC - 8 * Sign(bench_.objectSize);
                Line(X, yC, X - 5, head);
                Line(X, yC, X + 5, head);
            }
        }
        for (RayFamily family : kFamiliesOfC)
            DrawRays(choices, family);
        // Unlike those of B, the arrows of the images of C go with the rays.
        if (bench_.raysPresent == 1 && bench_.objectPresent == 1 && Ticked(controls.showImageArrowsBox))
            DrawImageArrows(-1);
    }
}

// Draws tick marks spanning 39/80 to 41/80 of the height at each graduation, then the axis with an
// arrowhead at its right end. It also draws the yellow direction arrow, shows its legend, and
// restores black at width 1.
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
    controls.benchSurface->ForeColor = layout::kYellow;
    controls.benchSurface->DrawWidth = 2;
    const double w = controls.directionLabel->Width();
    const double y = 0.95 * SH;
    // The arrow runs from 1.1 to 1.5 widths of the legend at 95 % of the height. The legend sits
    // at the left edge, centred on the arrow vertically.
    Line(1.1 * w, y, 1.5 * w, y);
    Line(1.5 * w, y, 1.5 * w - 8, y + 8);
    Line(1.5 * w, y, 1.5 * w - 8, y - 8);
    controls.directionLabel->Move(0, y - controls.directionLabel->Height() / 2);
    controls.directionLabel->setVisible(true);
    controls.benchSurface->ForeColor = kBlack;
    controls.benchSurface->DrawWidth = 1;
}

// segments_ is a reused buffer, cleared for each family before TraceRayFamily fills it. Each
// segment brings its own colour and dotted or solid style.
void BenchWindow::DrawRays(const RayChoices &choices, RayFamily family)
{
    segments_.clear();
    TraceRayFamily(bench_, choices, family, segments_);
    controls.benchSurface->DrawWidth = 1;
    for (const RaySegment &s : segments_) {
        controls.benchSurface->ForeColor = s.colour;
        controls.benchSurface->DrawStyle = s.Dotted() ? ui::Surface::Dotted : ui::Surface::Solid;
        Line(s.x1, s.y1, s.x2, s.y2);
    }
    // Reset so that the figures drawn after the rays are not dotted.
    controls.benchSurface->DrawStyle = ui::Surface::Solid;
}

void BenchWindow::DrawImageArrows(double side)
{
    // side +1: the images of B; -1: those of C, below the axis for an upright image.
    const ImageChain &c = bench_.chain;
    const double SH = bench_.SH;
    controls.benchSurface->ForeColor = kBlack;
    controls.benchSurface->DrawWidth = 1;
    for (int i = 1; i <= c.n; ++i) {
        const double s = c.imageSize[i];
        const double X = bench_.Px(c.imagePosition[i]);
        const double y = bench_.Py(side * s);
        // Virtual images are drawn dotted and real ones solid.
        controls.benchSurface->DrawStyle = c.Virtual(i) ? ui::Surface::Dotted : ui::Surface::Solid;
        // Zero-size images are skipped, as are those whose pixel coordinates lie 1000 × kx or 1000
        // × ky or more from zero.
        if (s != 0 && std::fabs(X) < 1000 * bench_.kx && std::fabs(y) < 1000 * bench_.ky) {
            const double head = y + 8 * side * Sign(s);
            Line(X, SH / 2, X, y);
            Line(X, y, X - 8, head);
            Line(X, y, X + 8, head);
        }
    }
    controls.benchSurface->DrawStyle = ui::Surface::Solid;
}

void BenchWindow::DrawLenses()
{
    // A converging lens ends in two outward heads, a diverging one in two inward heads; a lens of
    // focal length 0, neither, is a bare segment.
    const ImageChain &c = bench_.chain;
    const double SH = bench_.SH;
    controls.benchSurface->ForeColor = kBlack;
    controls.benchSurface->DrawWidth = 2;
    controls.benchSurface->DrawStyle = ui::Surface::Solid;
    for (int i = 1; i <= c.n; ++i) {
        // Lenses are drawn from the chain's sorted arrays; each is a segment R × ky above and
        // below the axis.
        const double X = bench_.Px(c.sortedPosition[i]);
        const double R = c.sortedRadius[i];
        const double top = SH / 2 - bench_.ky * R;
        const double bottom = SH / 2 + bench_.ky * R;
        const double sigma = Sign(c.sortedFocal[i]);
        Line(X, top, X, bottom);
        if (sigma == 0)
            continue;
        // With sigma 1 and top 100, the top barbs end at (X ∓ 8, 108), so the head points up; the
        // bottom ones point down. Sigma -1 reverses both heads.
        Line(X, top, X - 8 * sigma, top + 8 * sigma);
        Line(X, top, X + 8 * sigma, top + 8 * sigma);
        Line(X, bottom, X - 8 * sigma, bottom - 8 * sigma);
        Line(X, bottom, X + 8 * sigma, bottom - 8 * sigma);
    }
}

// The drag step: it recomputes the chain and redraws, but does not recompute scales, hide labels,
// rebuild the step list or refresh the enabled states. Letters already shown stay visible, and the
// layout keeps its scale during the drag.
void BenchWindow::RedrawWhileDragging()
{
    ReadBoxes();
    ComputeImageChain(bench_);
    controls.benchSurface->Cls();
    const double SH = bench_.SH;
    const BenchElement &eye = bench_.element[kEyeSlot];
    if (eye.active) {
        // Only the abscissa of the retina letter follows the eye; its height stays where it was.
        PlaceLetter(controls.retinaLabel, bench_.Px(eye.abscissa + bench_.retinaDistance),
                    controls.retinaLabel->Top());
        PlaceLetter(controls.crystallineLensLabel, bench_.Px(eye.abscissa),
                    SH / 2 - bench_.ky * std::fabs(eye.radius) - controls.crystallineLensLabel->Height());
    }
    PlaceElementMarks();
    if (Ticked(controls.objectABBox) && Ticked(controls.showObjectLettersBox)) {
        // The letters themselves are moved by the drag.
        const double X = bench_.Px(bench_.objectPosition);
        controls.benchSurface->DrawWidth = 3;
        Dot(X, SH / 2);
        Dot(X, bench_.Py(bench_.objectSize));
        if (bench_.centredObject == 1)
            Dot(X, bench_.Py(-bench_.objectSize));
    }
    // Image letters move without their visibility changing.
    PlaceImageLetters(false);
    PlaceGraduations();
    SeparateLabels();
    DrawConstruction();

    // Only the fields a drag can change are rewritten, each with three decimals.
    for (int i = 1; i <= kSlotCount; ++i)
        if (bench_.element[i].active)
            controls.abscissaField[i]->SetText(Rounded(bench_.element[i].abscissa, 3));
    if (Ticked(controls.objectABBox)) {
        controls.objectSizeField->SetText(Rounded(bench_.objectSize, 3));
        controls.objectPositionField->SetText(Rounded(bench_.objectPosition, 3));
    }
    if (Ticked(controls.placeScreenBox))
        controls.screenPositionField->SetText(Rounded(bench_.screenPosition, 3));
}

// Enables and fills the fields from bench_: cleared and disabled when their option is off, and
// filled with rounded values when it is on.
void BenchWindow::ShowFields()
{
    // The limits of the bench, with the axis.
    const bool axis = Ticked(controls.drawAxisBox);
    controls.xMinField->setEnabled(axis);
    controls.xMaxField->setEnabled(axis);
    controls.xMinField->SetText(axis ? ui::NumberToText(bench_.xMin) : QString());
    controls.xMaxField->SetText(axis ? ui::NumberToText(bench_.xMax) : QString());

    // The elements; an inactive lens keeps the text of its radius.
    for (int i = 1; i <= kSlotCount; ++i) {
        const BenchElement &e = bench_.element[i];
        for (QWidget *w :
             {static_cast<QWidget *>(controls.focalLengthField[i]),
              static_cast<QWidget *>(controls.abscissaField[i]),
              static_cast<QWidget *>(controls.radiusField[i]),
              static_cast<QWidget *>(controls.focalLengthDown[i]),
              static_cast<QWidget *>(controls.focalLengthUp[i]),
              static_cast<QWidget *>(controls.abscissaDown[i]),
              static_cast<QWidget *>(controls.abscissaUp[i]), static_cast<QWidget *>(controls.radiusDown[i]),
              static_cast<QWidget *>(controls.radiusUp[i])})
            w->setEnabled(e.active);
        if (e.active) {
            // This method only ever enables the precision list; an active element or a finite
            // object is enough.
            controls.precisionCombo->setEnabled(true);
            controls.focalLengthField[i]->SetText(Rounded(e.focalLength, 3));
            controls.abscissaField[i]->SetText(Rounded(e.abscissa, 3));
            controls.radiusField[i]->SetText(Rounded(e.radius, 3));
        } else {
            controls.focalLengthField[i]->SetText(QString());
            controls.abscissaField[i]->SetText(QString());
        }
    }

    const bool eye = bench_.element[kEyeSlot].active;
    for (QWidget *w : {static_cast<QWidget *>(controls.retinaDistanceField),
                       static_cast<QWidget *>(controls.retinaDistanceDown),
                       static_cast<QWidget *>(controls.retinaDistanceUp)})
        w->setEnabled(eye);
    controls.retinaDistanceField->SetText(eye ? Rounded(bench_.retinaDistance, 3) : QString());

    // The object, finite or at infinity.
    const bool finite = Ticked(controls.objectABBox);
    controls.objectSizeField->setEnabled(finite);
    controls.objectPositionField->setEnabled(finite);
    controls.objectSizeField->SetText(finite ? Rounded(bench_.objectSize, 4) : QString());
    controls.objectPositionField->SetText(finite ? Rounded(bench_.objectPosition, 4) : QString());
    if (finite)
        controls.precisionCombo->setEnabled(true);
    for (ui::CommandButton *b : {controls.objectSizeDown, controls.objectSizeUp, controls.objectPositionDown,
                                 controls.objectPositionUp})
        b->setEnabled(finite);
    // An object at infinity enables both object fields but shows the word "infini" in them instead
    // of numbers. Only then is the inclination filled, with four decimals.
    if (Ticked(controls.objectAtInfinityBox)) {
        controls.objectSizeField->setEnabled(true);
        controls.objectPositionField->setEnabled(true);
        controls.objectSizeField->SetText(QStringLiteral("infini"));
        controls.objectPositionField->SetText(QStringLiteral("infini"));
        controls.inclinationField->SetText(Rounded(bench_.inclination, 4));
    } else {
        controls.inclinationField->SetText(QString());
    }

    const bool screen = Ticked(controls.placeScreenBox);
    for (QWidget *w : {static_cast<QWidget *>(controls.screenPositionField),
                       static_cast<QWidget *>(controls.screenPositionDown),
                       static_cast<QWidget *>(controls.screenPositionUp)})
        w->setEnabled(screen);
    controls.screenPositionField->SetText(screen ? Rounded(bench_.screenPosition, 3) : QString());

    // The letters of the images that exist; those of C with the centred object.
    const bool centred = bench_.centredObject == 1;
    // The boxes for image letters appear only for slots up to the chain's count, and those of C
    // only with a centred object.
    controls.imagesOfCLabel->setVisible(centred && bench_.chain.n >= 1);
    for (int i = 1; i <= kSlotCount; ++i) {
        const bool exists = i <= bench_.chain.n;
        controls.showImageOfBBox[i]->setVisible(exists);
        controls.showImageOfABox[i]->setVisible(exists);
        controls.showImageOfCBox[i]->setVisible(exists && centred);
    }
}

} // namespace optics
