// Editing the bench: "VALIDATION" reading the fields, the precision, the measurement readout under
// the mouse and on the letters, and the letters dragged over the drawing.
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <cmath>

#include "optics/benchwindow.h"
#include "optics/edits.h"
#include "ui/label.h"
#include "ui/mousecodes.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace optics {

namespace {

bool Ticked(const ui::CheckBox *box)
{
    return box->Value() == 1;
}

double Read(const ui::TextBox *field)
{
    return ui::TextToNumber(field->Text());
}

QString Rounded(double value, int decimals)
{
    return ui::NumberToText(ui::RoundHalfEven(value, decimals));
}

} // namespace

// Only the groups whose box is ticked are read, so an unticked group leaves its TypedValues
// members as they were built. ValidateTypedValues runs before RefreshBench so that the redraw
// already sees the validated bench.
void BenchWindow::onValidateClicked()
{
    // Every enabled field is read back, edited or not, in the order of the frame.
    TypedValues typed;
    // Slots are numbered from 1 up to kSlotCount inclusive, as in the per-slot control arrays.
    for (int i = 1; i <= kSlotCount; ++i) {
        if (!Ticked(controls.elementBox[i]))
            continue;
        typed.focalLength[i] = Read(controls.focalLengthField[i]);
        typed.abscissa[i] = Read(controls.abscissaField[i]);
        typed.radius[i] = Read(controls.radiusField[i]);
    }
    if (Ticked(controls.elementBox[kEyeSlot]))
        typed.retinaDistance = Read(controls.retinaDistanceField);
    if (Ticked(controls.objectABBox)) {
        typed.objectSize = Read(controls.objectSizeField);
        typed.objectPosition = Read(controls.objectPositionField);
    }
    if (Ticked(controls.drawAxisBox)) {
        typed.xMax = Read(controls.xMaxField);
        typed.xMin = Read(controls.xMinField);
    }
    if (Ticked(controls.placeScreenBox))
        typed.screenPosition = Read(controls.screenPositionField);
    ValidateTypedValues(bench_, typed);
    RefreshBench();
}

// An index outside the combo's list is ignored, and the step then keeps its current value.
void BenchWindow::onPrecisionComboActivated(int index)
{
    if (index < 0 || index >= controls.precisionCombo->ListCount())
        return;
    // The precision changes nothing drawn: no refresh.
    bench_.step = ui::TextToNumber(controls.precisionCombo->List(index));
}

// The label flips to the left of X when it would run past the surface width. For example, with SW
// = 800, a label 150 wide and X = 700, 700 > 650, so the label starts at 550 and ends at X. The
// label is raised only when PlaceLetter reports that it placed it.
void BenchWindow::showReadout(const QString &caption, double X, double top)
{
    controls.readoutLabel->SetCaption(caption);
    const double width = controls.readoutLabel->Width();
    const double left = X > bench_.SW - width ? X - width : X;
    if (PlaceLetter(controls.readoutLabel, left, top))
        controls.readoutLabel->raise();
}

// The axis lies at mid-height and pixel y grows downward, hence (SH/2 − y)/ky. For example, SH =
// 400, y = 150 and ky = 100 give (200 − 150)/100 = 0.5 m. The readout sits one label height above
// the pointer.
void BenchWindow::onBenchSurfaceMouseDown(int, int, double x, double y)
{
    const double SH = bench_.SH;
    showReadout(QStringLiteral(" x = ") + Rounded(bench_.BenchX(x), 4) + QStringLiteral(" m") +
                    QStringLiteral("    ") + QStringLiteral("y = ") + Rounded((SH / 2 - y) / bench_.ky, 4) +
                    QStringLiteral(" m"),
                x, y - controls.readoutLabel->Height());
}

// The readout follows the pointer only while the left button is held; any other move hides it.
// DrawConstruction runs on every move either way.
void BenchWindow::onBenchSurfaceMouseMove(int button, int, double x, double y)
{
    if (button == ui::LeftButton) {
        const double SH = bench_.SH;
        showReadout(QStringLiteral(" x = ") + Rounded(bench_.BenchX(x), 4) + QStringLiteral(" m") +
                        QStringLiteral("    ") + QStringLiteral("y = ") +
                        Rounded((SH / 2 - y) / bench_.ky, 4) + QStringLiteral(" m "),
                    x, y - controls.readoutLabel->Height());
    } else {
        controls.readoutLabel->setVisible(false);
    }
    DrawConstruction();
}

// Releasing the button hides the readout and redraws the whole bench, not only the construction.
void BenchWindow::onBenchSurfaceMouseUp(int, int, double, double)
{
    controls.readoutLabel->setVisible(false);
    RefreshBench();
}

// Each letter carries its slot or image number in its "index" property; a number outside
// 1..kSlotCount is ignored. The object name tells which quantity to show.
void BenchWindow::onLetterMouseDown(ui::Label *letter)
{
    const double SH = bench_.SH;
    const ImageChain &c = bench_.chain;
    const int i = letter->property("index").toInt();
    if (i < 1 || i > kSlotCount)
        return;
    const double h = controls.readoutLabel->Height();
    const QString name = letter->objectName();
    if (name == QStringLiteral("Flabel") || name == QStringLiteral("Fplabel")) {
        // The focal points of slot i.
        const BenchElement &e = bench_.element[i];
        // F lies one focal length before the centre and F' one after. With an abscissa of 0.5 and
        // f' = 0.2, F is at 0.3 and F' at 0.7, both rounded to 3 decimals and shown at axis
        // height.
        const double X = name == QStringLiteral("Flabel") ? e.abscissa - e.focalLength : e.abscissa + e.focalLength;
        showReadout(QStringLiteral(" x = ") + Rounded(X, 3) + QStringLiteral(" m "), bench_.Px(X), SH / 2 - h);
        return;
    }
    // Image i of the sorted chain.
    if (i > c.n)
        return;
    // Image letters name entries of the sorted chain, which may hold fewer than kSlotCount images,
    // hence the check against c.n above. C shows the opposite of B's size.
    const double X = bench_.Px(c.imagePosition[i]);
    if (name == QStringLiteral("Aimagelabel"))
        showReadout(QStringLiteral(" x = ") + Rounded(c.imagePosition[i], 4) + QStringLiteral(" m "), X, SH / 2 - h);
    else if (name == QStringLiteral("Bimagelabel"))
        showReadout(QStringLiteral(" y = ") + Rounded(c.imageSize[i], 4) + QStringLiteral(" m "), X,
                    letter->Top() - h);
    else if (name == QStringLiteral("Cimagelabel"))
        showReadout(QStringLiteral(" y = ") + Rounded(-c.imageSize[i], 4) + QStringLiteral(" m "), X,
                    letter->Top() - h);
}

// The dragged letter is known by its object name. Any other name, or an "Olabel" whose index is
// out of range, returns before the redraw.
void BenchWindow::onBenchSurfaceDragOver(const QString &name, int index, double x, double y)
{
    const double SH = bench_.SH;
    if (name == QStringLiteral("Alabel")) {
        for (ui::Label *letter : {controls.letterA, controls.letterB, controls.letterC})
            PlaceLetter(letter, x, letter->Top(), false);
        // The object's abscissa is taken at the centre of letter A. For example, xMin = −1, kx =
        // 200, x = 290 and a width of 20 give −1 + 300/200 = 0.5 m.
        bench_.objectPosition = bench_.xMin + (x + controls.letterA->Width() / 2) / bench_.kx;
    } else if (name == QStringLiteral("Blabel") || name == QStringLiteral("Clabel")) {
        // Dragging C sets the size with the opposite sign, since C stands mirrored from B across
        // the axis.
        const double height = (SH / 2 - y) / bench_.ky;
        bench_.objectSize = name == QStringLiteral("Blabel") ? height : -height;
        // Each letter beyond the tip of its arrow, A on the other side of the axis from B.
        const double d = bench_.objectSize;
        const double yB = bench_.Py(d);
        const double yC = bench_.Py(-d);
        // When d is zero, B and C both sit just above the axis, and A goes below it.
        PlaceLetter(controls.letterA, controls.letterA->Left(),
                    d > 0 ? SH / 2 + 3 : SH / 2 - controls.letterA->Height(), false);
        PlaceLetter(controls.letterB, controls.letterB->Left(),
                    d > 0   ? yB - controls.letterB->Height()
                    : d < 0 ? yB + 3
                            : SH / 2 - controls.letterB->Height(),
                    false);
        PlaceLetter(controls.letterC, controls.letterC->Left(),
                    d > 0   ? yC + 3
                    : d < 0 ? yC - controls.letterC->Height()
                            : SH / 2 - controls.letterC->Height(),
                    false);
    } else if (name == QStringLiteral("écranlabel")) {
        PlaceLetter(controls.screenLabel, x, controls.screenLabel->Top(), false);
        // Unlike the other letters, the screen's abscissa is taken at the label's left edge, not
        // its centre; screenPixelX is then recomputed from it.
        bench_.screenPosition = bench_.xMin + x / bench_.kx;
        bench_.screenPixelX = bench_.kx * (bench_.screenPosition - bench_.xMin);
    } else if (name == QStringLiteral("Olabel") && index >= 1 && index <= kSlotCount) {
        // The optical centre; the retina of the eye follows its crystalline lens, at its distance.
        ui::Label *letter = controls.centreLetter[index];
        // The letter is drawn one width to the right of x, while the abscissa is still taken from
        // x plus half a width.
        PlaceLetter(letter, x + letter->Width(), letter->Top(), false);
        bench_.element[index].abscissa = bench_.xMin + (x + letter->Width() / 2) / bench_.kx;
    } else {
        return;
    }
    // The redraw is reached only by a recognised letter, after the bench value has changed.
    RedrawWhileDragging();
}

bool BenchWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Z and Ctrl+Y go to the field only while it has typing of its own to undo or redo
    // (validating rewrites every field, which forgets it); otherwise they undo the bench.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *field = qobject_cast<ui::TextBox *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // QKeySequence::Redo does not cover Ctrl+Y on every platform, so a plain Ctrl+Y is checked
        // by hand as well.
        if (field && ((key->matches(QKeySequence::Undo) && !field->isUndoAvailable()) ||
                      (key->matches(QKeySequence::Redo) && !field->isRedoAvailable()) ||
                      (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier &&
                       !field->isRedoAvailable())))
            return true;
    }
    // Every other event, and every undo or redo that the field can handle itself, goes on to the
    // base window's filter.
    return shell::SimulationWindow::eventFilter(watched, event);
}

} // namespace optics
