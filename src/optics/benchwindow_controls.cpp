// The controls of the optical bench window, built once when it loads.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "optics/benchwindow.h"
#include "optics/layout.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace optics {

namespace {

// Face of every letter drawn over the bench: the point letters, the boxed names of the eye's parts
// and of the screen, and the graduation values.
const QString kSerif = QStringLiteral("Liberation Serif"); // stands in for the Times and Serif faces
// Used only for the "Sens de propagation" caption.
const QString kSans = QStringLiteral("Liberation Sans");

// Builds a caption or unit label that sizes itself to its text, so callers give only its top-left
// corner in the parent's pixels.
ui::Label *NewLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(left, top);
    return label;
}

// Controls of one array share one object name (all three centre letters are "Olabel"), so each
// control's place in its array is kept as the dynamic Qt property "index".
void SetIndex(QObject *control, int index)
{
    control->setProperty("index", index);
}

// Gives a frame a solid colour through the Window role of its palette.
void SetFrameBack(ui::Frame *frame, ui::Color colour)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(colour));
    frame->setPalette(palette);
    // A child widget does not fill its background from its palette unless asked, so without this
    // the frame would show the colour behind it instead of its own.
    frame->setAutoFillBackground(true);
}

// Builds a captioned frame with its own background, placed by absolute geometry in the parent's
// pixels.
ui::Frame *NewFrame(QWidget *parent, const QString &name, const QString &caption, ui::Color colour, int left,
                    int top, int width, int height)
{
    auto *frame = new ui::Frame(parent, name, caption);
    SetFrameBack(frame, colour);
    frame->setGeometry(left, top, width, height);
    return frame;
}

// Every check box takes the height of a field, so a box and the fields of its row line up; the
// width is given because captions differ in length.
ui::CheckBox *NewCheck(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                       int width)
{
    auto *box = new ui::CheckBox(parent, name, caption);
    box->setGeometry(left, top, width, layout::kFieldHeight);
    return box;
}

// Builds a square, bold "-" or "+" button of side layout::kButtonSide.
ui::CommandButton *NewSignButton(QWidget *parent, const QString &name, const QString &caption, int left,
                                 int top)
{
    auto *button = new ui::CommandButton(parent, name, caption);
    button->SetFontSpec(12, true);
    button->setGeometry(left, top, layout::kButtonSide, layout::kButtonSide);
    // A first spoken name: "Augmenter" for "+" and "Diminuer" for any other caption. NewValueRow
    // and the zoom buttons replace it with a name that says what changes.
    button->setAccessibleName(caption == QStringLiteral("+") ? QStringLiteral("Augmenter")
                                                             : QStringLiteral("Diminuer"));
    return button;
}

// Bold button on the orange back; no geometry is set here, so each caller sets its place and size
// right after.
ui::CommandButton *NewOrangeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new ui::CommandButton(parent, name, caption);
    button->SetBackColor(layout::kOrange);
    button->SetFontSpec(8.25, true);
    return button;
}

// One row of a value: its caption, its field, its unit and the "-" and "+" buttons after it.
struct ValueRow {
    // The row's value field, created disabled.
    ui::TextBox *field = nullptr;
    ui::CommandButton *minus = nullptr;
    ui::CommandButton *plus = nullptr;
    // The caption and unit labels, kept so that a caller can hide the whole row, as the eye does
    // with its radius row.
    QList<QWidget *> captions;
};

// Lays out one row left to right: caption at left, field at left + captionWidth, unit 3 pixels
// after the field, then the two buttons. With left 8 and captionWidth 50 the field starts at 58,
// the "-" button at 58 + kFieldWidth + 14, and the "+" one pixel past the end of the "-".
ValueRow NewValueRow(QWidget *parent, const QString &caption, const QString &fieldName, const QString &unit,
                     const QString &minusName, const QString &plusName, int left, int captionWidth, int top)
{
    ValueRow row;
    // Captions and units sit 4 pixels below the field's top so their text lines up with the
    // field's; their names are the field's name with a suffix.
    row.captions << NewLabel(parent, fieldName + QStringLiteral("_légende"), caption, left, top + 4);
    const int fieldLeft = left + captionWidth;
    row.field = new ui::TextBox(parent, fieldName);
    row.field->setGeometry(fieldLeft, top, layout::kFieldWidth, layout::kFieldHeight);
    row.field->setAccessibleName(caption);
    // Every value field starts disabled.
    row.field->setEnabled(false);
    row.captions << NewLabel(parent, fieldName + QStringLiteral("_unité"), unit,
                             fieldLeft + layout::kFieldWidth + 3, top + 4);
    // A unit longer than one character needs more room before the buttons: "m" leaves a 14-pixel
    // gap after the field, "rad" a 22-pixel gap.
    const int buttonsLeft = fieldLeft + layout::kFieldWidth + (unit.size() > 1 ? 22 : 14);
    row.minus = NewSignButton(parent, minusName, QStringLiteral("-"), buttonsLeft, top);
    row.plus =
        NewSignButton(parent, plusName, QStringLiteral("+"), buttonsLeft + layout::kButtonSide + 1, top);
    // Said with what they change, for a screen reader: "Diminuer Focale", "Augmenter Position".
    QString what = caption;
    // Strips trailing colons and spaces from the caption, so "Focale:" gives "Focale" while
    // "Position cristallin" stays whole.
    while (what.endsWith(u':') || what.endsWith(u' '))
        what.chop(1);
    row.minus->setAccessibleName(QStringLiteral("Diminuer ") + what);
    row.plus->setAccessibleName(QStringLiteral("Augmenter ") + what);
    return row;
}

// Top of the k-th row of a frame, counted from 0: RowTop(0) is layout::kFirstRow and each further
// row adds layout::kRowStep.
int RowTop(int k)
{
    return layout::kFirstRow + k * layout::kRowStep;
}

} // namespace

// Creates the white drawing surface of the bench at its fixed outer size and place on the client
// area, with a crosshair cursor over it.
void BenchWindow::buildSurface()
{
    // The window's own background, seen around the surface and the frames.
    Client()->SetBackColor(layout::kWindowBack);
    controls.benchSurface =
        new ui::Surface(Client(), layout::kSurfaceOuterWidth, layout::kSurfaceOuterHeight);
    controls.benchSurface->setObjectName(QStringLiteral("Tableau"));
    controls.benchSurface->setAccessibleName(QStringLiteral("Banc d'optique"));
    controls.benchSurface->move(layout::kSurfaceLeft, layout::kSurfaceTop);
    controls.benchSurface->SetBackColor(ui::colors::White);
    controls.benchSurface->setCursor(Qt::CrossCursor);
    controls.benchSurface->Cls();
}

// Creates every label drawn over the bench: all are children of the surface, and all start hidden.
void BenchWindow::buildLetters()
{
    // Letters of the remarkable points: bold serif, transparent. Those that are dragged or clicked
    // show a hand over them.
    auto letter = [this](const QString &name, const QString &caption, int index, Qt::CursorShape cursor) {
        auto *label = new ui::Label(controls.benchSurface, name, caption);
        // Index 0 marks a label that belongs to no array (A, B and C); such a label gets no
        // "index" property.
        if (index > 0)
            SetIndex(label, index);
        label->SetFontSpec(8.25, true, false, kSerif);
        label->SetTransparent();
        label->SetAutoSize(true);
        label->setCursor(cursor);
        label->setVisible(false);
        return label;
    };
    // The arrays are filled from 1 to kSlotCount, one letter per element slot; no element 0 is
    // set.
    for (int i = 1; i <= kSlotCount; ++i) {
        const QString k = QString::number(i);
        controls.centreLetter[i] =
            letter(QStringLiteral("Olabel"), QStringLiteral("O") + k, i, Qt::SizeAllCursor);
        controls.objectFocusLetter[i] =
            letter(QStringLiteral("Flabel"), QStringLiteral("F") + k, i, Qt::PointingHandCursor);
        controls.imageFocusLetter[i] =
            letter(QStringLiteral("Fplabel"), QStringLiteral("F'") + k, i, Qt::PointingHandCursor);
    }
    // Single labels for the object's points, with the move cursor because these letters are
    // dragged.
    controls.letterA = letter(QStringLiteral("Alabel"), QStringLiteral("A"), 0, Qt::SizeAllCursor);
    controls.letterB = letter(QStringLiteral("Blabel"), QStringLiteral("B"), 0, Qt::SizeAllCursor);
    controls.letterC = letter(QStringLiteral("Clabel"), QStringLiteral("C"), 0, Qt::SizeAllCursor);
    // Letters of the images of A, B and C through each slot, such as "B2" in slot 2.
    for (int i = 1; i <= kSlotCount; ++i) {
        const QString k = QString::number(i);
        controls.imageOfALetter[i] =
            letter(QStringLiteral("Aimagelabel"), QStringLiteral("A") + k, i, Qt::PointingHandCursor);
        controls.imageOfBLetter[i] =
            letter(QStringLiteral("Bimagelabel"), QStringLiteral("B") + k, i, Qt::PointingHandCursor);
        controls.imageOfCLetter[i] =
            letter(QStringLiteral("Cimagelabel"), QStringLiteral("C") + k, i, Qt::PointingHandCursor);
    }

    // Names of the eye's parts and of the screen: bordered boxes on the window's background.
    auto boxed = [this](const QString &name, const QString &caption) {
        auto *label = new ui::Label(controls.benchSurface, name, caption);
        label->SetFontSpec(8.25, false, false, kSerif);
        label->SetBackColor(ui::colors::White);
        label->SetBorder(true);
        label->SetAutoSize(true);
        label->setVisible(false);
        return label;
    };
    controls.crystallineLensLabel = boxed(QStringLiteral("cristallinLabel"), QStringLiteral("Cristallin"));
    controls.retinaLabel = boxed(QStringLiteral("rétinelabel"), QStringLiteral("Rétine"));
    controls.screenLabel = boxed(QStringLiteral("écranlabel"), QStringLiteral("Ecran "));
    // Of the three boxed names, only the screen's is dragged, so only it gets the move cursor.
    controls.screenLabel->setCursor(Qt::SizeAllCursor);

    // One value label per graduation, kGraduationCount + 1 of them counted from index 0; only the
    // label at index 0 is bold.
    for (int i = 0; i <= kGraduationCount; ++i) {
        auto *label = new ui::Label(controls.benchSurface, QStringLiteral("gradulabel"));
        SetIndex(label, i);
        label->SetFontSpec(6, i == 0, false, kSerif);
        label->SetTransparent();
        label->SetForeColor(ui::colors::Black);
        label->SetAutoSize(true);
        label->setVisible(false);
        // A value written under the axis never takes the mouse: a press on it reaches the letter
        // or the drawing beneath (the readout).
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        controls.graduationLabel[i] = label;
    }

    // Caption of the propagation direction, the only label in the sans-serif face and at 9.75
    // points.
    controls.directionLabel = new ui::Label(controls.benchSurface, QStringLiteral("Senslabel"),
                                            QStringLiteral("Sens de propagation"));
    controls.directionLabel->SetFontSpec(9.75, false, false, kSans);
    controls.directionLabel->SetTransparent();
    controls.directionLabel->SetAutoSize(true);
    controls.directionLabel->setVisible(false);

    // The measurement readout: a text of the form it will show, so that it has its size at once.
    controls.readoutLabel = new ui::Label(controls.benchSurface, QStringLiteral("curseur"),
                                          QStringLiteral(" x =  0 m    y =  0 m"));
    // The readout sits on the menu's back colour with a border, so it stands out over the drawing.
    controls.readoutLabel->SetBackColor(layout::kMenuBack);
    controls.readoutLabel->SetBorder(true);
    controls.readoutLabel->SetAutoSize(true);
    controls.readoutLabel->setVisible(false);

    // Under the axis, as the window loads; the O, F and F' letters keep this top.
    for (ui::Label *label :
         {controls.letterA, controls.centreLetter[1], controls.centreLetter[2], controls.centreLetter[3],
          controls.objectFocusLetter[1], controls.objectFocusLetter[2], controls.objectFocusLetter[3],
          controls.imageFocusLetter[1], controls.imageFocusLetter[2], controls.imageFocusLetter[3],
          controls.imageOfALetter[1], controls.imageOfALetter[2], controls.imageOfALetter[3]})
        label->Move(0, bench_.SH / 2 + label->Height() / 4);
}

// Builds the leftmost lower frame, 230 pixels wide: the axis and graduation boxes, the Xmin and
// Xmax fields, the vertical zoom buttons and the precision list.
void BenchWindow::buildAxisFrame()
{
    controls.axisFrame =
        NewFrame(Client(), QStringLiteral("Frame1"), QStringLiteral("Axe et échelle"), layout::kDarkFrame,
                 layout::kSurfaceLeft, layout::kLowerFramesTop, 230, layout::kLowerFramesHeight);
    controls.drawAxisBox = NewCheck(controls.axisFrame, QStringLiteral("Check19"),
                                    QStringLiteral("Tracer l'axe orienté"), 8, RowTop(0), 210);
    controls.showGraduationsBox = NewCheck(controls.axisFrame, QStringLiteral("Check7"),
                                           QStringLiteral("Afficher les graduations"), 8, RowTop(1), 210);

    // One limit row: the caption at 8, an 80-pixel disabled field at 52 and the unit "m" at 136,
    // four pixels past the field. Only the field is returned; the two labels are kept by the
    // frame, their parent.
    auto limit = [this](const QString &name, const QString &caption, int top) {
        NewLabel(controls.axisFrame, name + QStringLiteral("_légende"), caption, 8, top + 4);
        auto *field = new ui::TextBox(controls.axisFrame, name);
        field->setGeometry(52, top, 80, layout::kFieldHeight);
        field->setAccessibleName(caption);
        field->setEnabled(false);
        NewLabel(controls.axisFrame, name + QStringLiteral("_unité"), QStringLiteral("m"), 136, top + 4);
        return field;
    };
    // The rows below the two boxes are pushed down from their RowTop: by 4 pixels for the limits,
    // 8 for the zoom buttons and 12 for the precision list.
    controls.xMinField = limit(QStringLiteral("Xmintext"), QStringLiteral("Xmin="), RowTop(2) + 4);
    controls.xMaxField = limit(QStringLiteral("Xmaxtext"), QStringLiteral("Xmax="), RowTop(3) + 4);

    NewLabel(controls.axisFrame, QStringLiteral("Zoomlabel"), QStringLiteral("Zoom vertical"), 8,
             RowTop(4) + 12);
    // The two zoom buttons sit side by side from x 110, one pixel apart; their spoken names
    // replace the default ones.
    controls.verticalZoomDown =
        NewSignButton(controls.axisFrame, QStringLiteral("moinsky"), QStringLiteral("-"), 110, RowTop(4) + 8);
    controls.verticalZoomUp = NewSignButton(controls.axisFrame, QStringLiteral("plusky"), QStringLiteral("+"),
                                            110 + layout::kButtonSide + 1, RowTop(4) + 8);
    controls.verticalZoomDown->setAccessibleName(QStringLiteral("Diminuer le zoom vertical"));
    controls.verticalZoomUp->setAccessibleName(QStringLiteral("Augmenter le zoom vertical"));

    NewLabel(controls.axisFrame, QStringLiteral("Précisionlabel"), QStringLiteral("Précision :"), 8,
             RowTop(5) + 16);
    controls.precisionCombo = new ui::ComboBox(controls.axisFrame, QStringLiteral("Comboxpas"));
    // The text shows the precision in use, which need not be one of the entries offered.
    controls.precisionCombo->setEditable(true);
    // With the text read-only and NoInsert, the user can only pick an entry, and no text is ever
    // added to the list.
    controls.precisionCombo->lineEdit()->setReadOnly(true);
    controls.precisionCombo->setInsertPolicy(QComboBox::NoInsert);
    controls.precisionCombo->setGeometry(72, RowTop(5) + 12, 80, layout::kFieldHeight);
    controls.precisionCombo->setAccessibleName(QStringLiteral("Précision"));
    // The list starts disabled, like the value fields.
    controls.precisionCombo->setEnabled(false);
    NewLabel(controls.axisFrame, QStringLiteral("Comboxpas_unité"), QStringLiteral("m"), 156, RowTop(5) + 16);
}

// Builds the wide frame under the surface, as wide as it. From left to right it holds lens 1, lens
// 2, the eye, the object and the screen, each column with a box on row 0 and value rows below it.
void BenchWindow::buildElementFrame()
{
    controls.elementFrame =
        NewFrame(Client(), QStringLiteral("Frame2"), QStringLiteral("Lentilles - objet - oeil - écran "),
                 layout::kDarkFrame, layout::kSurfaceLeft, layout::kElementFrameTop,
                 layout::kSurfaceOuterWidth, layout::kElementFrameHeight);

    // Lens 1, lens 2, then the eye, whose captions are longer.
    const int lensLeft[kSlotCount + 1] = {0, 8, 190, 372};
    const int captionWidth[kSlotCount + 1] = {0, 50, 50, 132};
    const QString names[kSlotCount + 1] = {
        {}, QStringLiteral("Lentille 1"), QStringLiteral("Lentille 2"), QStringLiteral("Oeil")};
    for (int i = 1; i <= kSlotCount; ++i) {
        const bool eye = i == kEyeSlot;
        const int left = lensLeft[i];
        // The three element boxes share one name and differ only by their "index" property.
        controls.elementBox[i] =
            NewCheck(controls.elementFrame, QStringLiteral("Checklentille"), names[i], left, RowTop(0), 120);
        SetIndex(controls.elementBox[i], i);
        // Each slot gets focal, position and radius rows on rows 1 to 3. The fields and buttons of
        // the three slots share names such as "tfocale" and "moinsfoc".
        ValueRow focal = NewValueRow(
            controls.elementFrame, eye ? QStringLiteral("Focale cristallin") : QStringLiteral("Focale:"),
            QStringLiteral("tfocale"), QStringLiteral("m"), QStringLiteral("moinsfoc"),
            QStringLiteral("plusfoc"), left, captionWidth[i], RowTop(1));
        ValueRow place = NewValueRow(
            controls.elementFrame, eye ? QStringLiteral("Position cristallin") : QStringLiteral("Position:"),
            QStringLiteral("position"), QStringLiteral("m"), QStringLiteral("moinspos"),
            QStringLiteral("pluspos"), left, captionWidth[i], RowTop(2));
        ValueRow radius =
            NewValueRow(controls.elementFrame, QStringLiteral("Rayon:"), QStringLiteral("Rayonlentille"),
                        QStringLiteral("m"), QStringLiteral("moinsrayonl"), QStringLiteral("plusrayonl"),
                        left, captionWidth[i], RowTop(3));
        controls.focalLengthField[i] = focal.field;
        controls.focalLengthDown[i] = focal.minus;
        controls.focalLengthUp[i] = focal.plus;
        controls.abscissaField[i] = place.field;
        controls.abscissaDown[i] = place.minus;
        controls.abscissaUp[i] = place.plus;
        controls.radiusField[i] = radius.field;
        controls.radiusDown[i] = radius.minus;
        controls.radiusUp[i] = radius.plus;
        // The fields and buttons of all three rows carry the slot's index as well.
        for (QWidget *w : {static_cast<QWidget *>(focal.field), static_cast<QWidget *>(focal.minus),
                           static_cast<QWidget *>(focal.plus), static_cast<QWidget *>(place.field),
                           static_cast<QWidget *>(place.minus), static_cast<QWidget *>(place.plus),
                           static_cast<QWidget *>(radius.field), static_cast<QWidget *>(radius.minus),
                           static_cast<QWidget *>(radius.plus)})
            SetIndex(w, i);
        // Of each slot's buttons, only the radius pair is disabled here (and for the eye, the
        // retina pair); the focal and position buttons are not.
        controls.radiusDown[i]->setEnabled(false);
        controls.radiusUp[i]->setEnabled(false);
        // The eye's radius row is built and then hidden, so radiusField and its buttons exist for
        // every slot; the retina row takes its place on row 3.
        if (eye) {
            // The crystalline lens has no radius of its own to set: its row holds the retina.
            for (QWidget *w : radius.captions)
                w->setVisible(false);
            controls.radiusField[i]->setVisible(false);
            controls.radiusDown[i]->setVisible(false);
            controls.radiusUp[i]->setVisible(false);
            ValueRow retina =
                NewValueRow(controls.elementFrame, QStringLiteral("Distance cristallin-rétine"),
                            QStringLiteral("crisrét"), QStringLiteral("m"), QStringLiteral("moinscrisrét"),
                            QStringLiteral("pluscrisrét"), left, captionWidth[i], RowTop(3));
            controls.retinaDistanceField = retina.field;
            controls.retinaDistanceDown = retina.minus;
            controls.retinaDistanceUp = retina.plus;
            controls.retinaDistanceDown->setEnabled(false);
            controls.retinaDistanceUp->setEnabled(false);
        }
    }

    // The object: finite (AB) or at infinity.
    const int objectLeft = 632;
    controls.objectABBox = NewCheck(controls.elementFrame, QStringLiteral("Check10"),
                                    QStringLiteral("Objet AB"), objectLeft, RowTop(0), 80);
    controls.objectAtInfinityBox =
        NewCheck(controls.elementFrame, QStringLiteral("Check17"), QStringLiteral("Objet à l'infini"),
                 objectLeft + 82, RowTop(0), 110);
    ValueRow size = NewValueRow(
        controls.elementFrame, QStringLiteral("Taille:"), QStringLiteral("tailleobjet"), QStringLiteral("m"),
        QStringLiteral("moinstaille"), QStringLiteral("plustaille"), objectLeft, 62, RowTop(1));
    ValueRow place =
        NewValueRow(controls.elementFrame, QStringLiteral("Position:"), QStringLiteral("positionobjet"),
                    QStringLiteral("m"), QStringLiteral("moinsposAB"), QStringLiteral("plusposAB"),
                    objectLeft, 62, RowTop(2));
    // Its unit "rad" is longer than "m", so its buttons start 22 pixels after the field instead of
    // 14.
    ValueRow slope =
        NewValueRow(controls.elementFrame, QStringLiteral("Inclinaison:"), QStringLiteral("tétaText"),
                    QStringLiteral("rad"), QStringLiteral("Command1"), QStringLiteral("Command2"), objectLeft,
                    62, RowTop(3));
    controls.objectSizeField = size.field;
    controls.objectSizeDown = size.minus;
    controls.objectSizeUp = size.plus;
    controls.objectPositionField = place.field;
    controls.objectPositionDown = place.minus;
    controls.objectPositionUp = place.plus;
    controls.inclinationField = slope.field;
    controls.inclinationField->SetDisplayOnly(); // shown, never typed
    controls.inclinationDown = slope.minus;
    controls.inclinationUp = slope.plus;
    // All six buttons of the object start disabled.
    for (ui::CommandButton *b : {controls.objectSizeDown, controls.objectSizeUp, controls.objectPositionDown,
                                 controls.objectPositionUp, controls.inclinationDown, controls.inclinationUp})
        b->setEnabled(false);

    // The screen, and the button that reads every field.
    const int screenLeft = 836;
    controls.placeScreenBox = NewCheck(controls.elementFrame, QStringLiteral("Check24"),
                                       QStringLiteral("Placer un écran "), screenLeft, RowTop(0), 130);
    ValueRow screen = NewValueRow(
        controls.elementFrame, QStringLiteral("Position:"), QStringLiteral("ecrantext"), QStringLiteral("m"),
        QStringLiteral("moinsposécran"), QStringLiteral("plusposécran"), screenLeft, 50, RowTop(1));
    controls.screenPositionField = screen.field;
    controls.screenPositionDown = screen.minus;
    controls.screenPositionUp = screen.plus;
    controls.screenPositionDown->setEnabled(false);
    controls.screenPositionUp->setEnabled(false);

    controls.validateButton =
        NewOrangeButton(controls.elementFrame, QStringLiteral("valider"), QStringLiteral("VALIDATION"));
    controls.validateButton->setGeometry(screenLeft, RowTop(2) + 2, 160, 44);
    // Marked as the frame's default button.
    controls.validateButton->SetDefault(true);
}

// Builds the ray frame right of the axis frame, at x 240 and 430 pixels wide. The ray boxes run
// down one column in 22-pixel steps; the select-all box and the back and next buttons form a
// second column at 280.
void BenchWindow::buildRayFrame()
{
    controls.rayFrame =
        NewFrame(Client(), QStringLiteral("Frame3"), QStringLiteral("Tracé des rayons"), layout::kLightFrame,
                 240, layout::kLowerFramesTop, 430, layout::kLowerFramesHeight);
    const int step = 22;
    // In the order the rays are drawn.
    controls.parallelRayBox =
        NewCheck(controls.rayFrame, QStringLiteral("Check4"),
                 QStringLiteral("Issu de B et parallèle à l'axe"), 8, layout::kFirstRow, 260);
    controls.centreRayBox = NewCheck(controls.rayFrame, QStringLiteral("Check2"),
                                     QStringLiteral("Issu de B et passant par le centre optique"), 8,
                                     layout::kFirstRow + step, 260);
    controls.focusRayBox = NewCheck(controls.rayFrame, QStringLiteral("Check3"),
                                    QStringLiteral("Issu de B et passant par le foyer objet"), 8,
                                    layout::kFirstRow + 2 * step, 260);
    controls.rimRaysFromBBox = NewCheck(controls.rayFrame, QStringLiteral("Check5"),
                                        QStringLiteral("Issus de B et s'appuyant sur la lentille "), 8,
                                        layout::kFirstRow + 3 * step, 260);
    controls.rimRaysFromABox = NewCheck(controls.rayFrame, QStringLiteral("Check1"),
                                        QStringLiteral("Issus de A et s'appuyant sur la lentille"), 8,
                                        layout::kFirstRow + 4 * step, 260);
    // The two virtual boxes get 8 extra pixels, setting them apart from the five ray boxes above.
    controls.virtualObjectBox =
        NewCheck(controls.rayFrame, QStringLiteral("Check18"), QStringLiteral("Objet virtuel"), 8,
                 layout::kFirstRow + 5 * step + 8, 200);
    controls.virtualImagesBox =
        NewCheck(controls.rayFrame, QStringLiteral("Check14"), QStringLiteral("Images virtuelles"), 8,
                 layout::kFirstRow + 6 * step + 8, 200);

    controls.selectAllRaysBox = NewCheck(controls.rayFrame, QStringLiteral("Check6"),
                                         QStringLiteral("Tout sélectionner"), 280, layout::kFirstRow, 140);
    // Back at y 80 and next at y 122, each 34 pixels high, with 8 pixels between them.
    controls.backButton =
        NewOrangeButton(controls.rayFrame, QStringLiteral("Retour"), QStringLiteral("< Retour"));
    controls.backButton->setGeometry(280, 80, 140, 34);
    controls.nextButton =
        NewOrangeButton(controls.rayFrame, QStringLiteral("Suivant"), QStringLiteral("Suivant >"));
    controls.nextButton->setGeometry(280, 122, 140, 34);
}

// Builds the rightmost frame at x 674, 336 pixels wide: display boxes in two columns at 8 and 180,
// then three rows of image boxes.
void BenchWindow::buildPointFrame()
{
    controls.pointFrame =
        NewFrame(Client(), QStringLiteral("Frame4"), QStringLiteral("Points particuliers et images"),
                 layout::kLightFrame, 674, layout::kLowerFramesTop, 336, layout::kLowerFramesHeight);
    const int step = 22;
    controls.showObjectLettersBox = NewCheck(controls.pointFrame, QStringLiteral("Check8"),
                                             QStringLiteral("Afficher A et B"), 8, layout::kFirstRow, 150);
    controls.showCentresBox =
        NewCheck(controls.pointFrame, QStringLiteral("Check11"),
                 QStringLiteral("Afficher les centres optiques"), 8, layout::kFirstRow + step, 170);
    controls.showObjectFociBox =
        NewCheck(controls.pointFrame, QStringLiteral("Check12"), QStringLiteral("Afficher les foyers objets"),
                 8, layout::kFirstRow + 2 * step, 170);
    controls.showImageFociBox =
        NewCheck(controls.pointFrame, QStringLiteral("Check13"), QStringLiteral("Afficher les foyers images"),
                 8, layout::kFirstRow + 3 * step, 170);
    controls.showImageArrowsBox =
        NewCheck(controls.pointFrame, QStringLiteral("Check15"),
                 QStringLiteral("Afficher les flèches images"), 180, layout::kFirstRow, 150);
    controls.selectAllPointsBox =
        NewCheck(controls.pointFrame, QStringLiteral("Check16"), QStringLiteral("Tout sélectionner"), 180,
                 layout::kFirstRow + step, 150);
    // The centres and both kinds of foci are checked from the start.
    for (ui::CheckBox *box : {controls.showCentresBox, controls.showObjectFociBox, controls.showImageFociBox})
        box->SetValue(1);

    const QString rows[3] = {QStringLiteral("Afficher les images de A:"),
                             QStringLiteral("Afficher les images de B:"),
                             QStringLiteral("Afficher les images de C:")};
    const QString names[3] = {QStringLiteral("Check20"), QStringLiteral("Check9"), QStringLiteral("Check21")};
    ui::ControlArray<ui::CheckBox> *arrays[3] = {&controls.showImageOfABox, &controls.showImageOfBBox,
                                                 &controls.showImageOfCBox};
    // For r from 0 to 2 the row top is kFirstRow + 98 + 22r, 10 pixels below the fourth step. Box
    // i sits at 160 + 44(i - 1), which gives 160, 204 and 248.
    for (int r = 0; r < 3; ++r) {
        const int top = layout::kFirstRow + 4 * step + 10 + r * step;
        ui::Label *caption =
            NewLabel(controls.pointFrame, QStringLiteral("imageslabel"), rows[r], 8, top + 4);
        // The row captions share one name and carry indices 0 to 2, while the boxes are indexed
        // from 1.
        SetIndex(caption, r);
        if (r == 2)
            controls.imagesOfCLabel = caption;
        for (int i = 1; i <= kSlotCount; ++i) {
            auto *box =
                NewCheck(controls.pointFrame, names[r], QString::number(i), 160 + 44 * (i - 1), top, 40);
            SetIndex(box, i);
            box->setAccessibleName(rows[r] + u' ' + QString::number(i));
            // Every image box starts hidden.
            box->setVisible(false);
            (*arrays[r])[i] = box;
        }
    }
    // Only the C row's caption is hidden; the A and B captions are left as NewLabel made them.
    controls.imagesOfCLabel->setVisible(false);
}

// Builds the menu bar in the order Fichier, Edition, Options, then the help menu last.
void BenchWindow::buildMenus()
{
    QMenu *fileMenu = ui::AddMenu(menuBar(), QStringLiteral("&Fichier"), QStringLiteral("Fichier"));
    controls.newAction = ui::AddMenuItem(fileMenu, QStringLiteral("Nouveau"), QStringLiteral("nouveau"));
    controls.openAction = ui::AddMenuItem(fileMenu, QStringLiteral("Ouvrir"), QStringLiteral("ouvrir"));
    controls.saveAction =
        ui::AddMenuItem(fileMenu, QStringLiteral("Enregistrer"), QStringLiteral("enregistrer"));
    AddQuitMenu(fileMenu);

    QMenu *editMenu = ui::AddMenu(menuBar(), QStringLiteral("&Edition"), QStringLiteral("Edition"));
    controls.undoAction = ui::AddMenuItem(editMenu, QStringLiteral("Annuler"), QStringLiteral("annuler"));
    controls.undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    controls.redoAction = ui::AddMenuItem(editMenu, QStringLiteral("Rétablir"), QStringLiteral("rétablir"));
    controls.redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // A field that has nothing of its own to undo lets Ctrl+Z and Ctrl+Y reach the bench.
    for (ui::TextBox *field : Client()->findChildren<ui::TextBox *>())
        field->installEventFilter(this);

    QMenu *optionsMenu = ui::AddMenu(menuBar(), QStringLiteral("Options"), QStringLiteral("Options"));
    controls.autoTraceAction = ui::AddMenuItem(optionsMenu, QStringLiteral("Tracé automatique des rayons"),
                                               QStringLiteral("tracauto"), true);
    controls.raysFromObjectAction =
        ui::AddMenuItem(optionsMenu, QStringLiteral("Faire démarrer les rayons de A et B"),
                        QStringLiteral("Fairedémarrer"), true);
    controls.showArrowsAction =
        ui::AddMenuItem(optionsMenu, QStringLiteral("Afficher le sens de propagation sur les rayons"),
                        QStringLiteral("affich"), true);
    controls.singleColourAction = ui::AddMenuItem(
        optionsMenu, QStringLiteral("Couleur unique pour les rayons"), QStringLiteral("coul"), true);
    controls.centredObjectAction = ui::AddMenuItem(optionsMenu, QStringLiteral("Objet ABC centré sur l'axe"),
                                                   QStringLiteral("ABCcentre"), true);
    // Automatic tracing, rays starting from A and B, and arrows on the rays start checked; the
    // single-colour and centred-object items are not checked here.
    controls.autoTraceAction->setChecked(true);
    controls.raysFromObjectAction->setChecked(true);
    controls.showArrowsAction->setChecked(true);

    AddHelpMenu();
}

} // namespace optics
