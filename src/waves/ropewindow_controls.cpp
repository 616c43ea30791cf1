// The controls of the rope window and where they stand (laid out for 1024 x 768).
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/dragdrop.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"
#include "waves/ropedrawing.h"
#include "waves/ropewindow.h"

namespace waves {
namespace {

// Shared by the three frames and by the backdrop of the "Rouge" box, so that box blends into the
// scope frame's edge.
constexpr ui::Color frameColour = ui::RGB(128, 255, 128);
constexpr ui::Color buttonColour = ui::RGB(255, 128, 0);
constexpr ui::Color damperColour = ui::RGB(192, 192, 255);
// Backdrop of both pointer readouts, the abscissa one on the rope and the time one on the scope.
constexpr ui::Color readoutBack = ui::RGB(240, 240, 240);

// The rope surface: inner 972 x 291 pixels, 990 x 291 units.
constexpr int ropeInnerWidth = 972;
// The surface is built 4 px larger than this inner area in each direction. Vertically one unit is
// one pixel, so heights on the rope surface are given in pixels.
constexpr int ropeInnerHeight = 291;
// 8 px margin + 295 px rope surface (291 + 4) = 303, plus an 8 px gap gives 311.
constexpr int rowTop = 311; // px: the controls below the rope
// Each shape takes two rows of controls, amplitude at top + 2 and time at top + 26. The shape
// frame is therefore 22 + 4 × 54 = 238 px tall.
constexpr int shapeRow = 54; // px between two shapes

// Converts UTF-8 literals so accented captions such as "Durée" keep their letters; plain ASCII
// captions use QStringLiteral instead.
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// Auto-size makes the width follow the caption. Many callers drop the returned pointer because the
// parent widget owns the label.
ui::Label *AutoLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(x, y);
    return label;
}

// The palette's Window colour only shows because the background auto-fill is turned on as well.
void ColourFrame(ui::Frame *frame, ui::Color colour)
{
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, ui::ToQColor(colour));
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
}

// Value stays within Min..Max. Handlers connected later in connectHandlers read whatever value the
// bar reports through Change.
ui::ScrollBar *HorizontalBar(QWidget *parent, const QString &name, int min, int max, int largeChange, int value)
{
    // The range first, then the value: no handler is connected yet and none ever sees a 0.
    auto *bar = new ui::ScrollBar(Qt::Horizontal, parent, name);
    bar->SetRange(min, max);
    bar->SetLargeChange(largeChange);
    bar->SetValue(value);
    return bar;
}

// A centred, display-only box that the handlers fill. It has no caption of its own, so the
// accessible name is what labels it.
ui::TextBox *ShownValue(QWidget *parent, const QString &name, const QString &accessible)
{
    auto *box = new ui::TextBox(parent, name);
    box->SetDisplayOnly();
    box->SetCentered();
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

void RopeWindow::buildRope()
{
    Client()->SetBackColor(ui::RGB(224, 224, 224));
    controls.ropeSurface = new ui::Surface(Client(), ropeInnerWidth + 4, ropeInnerHeight + 4);
    controls.ropeSurface->setObjectName(QStringLiteral("Ecran"));
    controls.ropeSurface->setAccessibleName(Text("Corde"));
    controls.ropeSurface->move(8, 8);
    // The horizontal factor spreads ropeScaleWidth user units across the 972 inner pixels. The
    // vertical factor is the plain per-pixel one.
    controls.ropeSurface->SetUserScale(ropeInnerWidth * ui::Canvas::kLayoutUnitsPerPixel / ropeScaleWidth,
                                       ui::Canvas::kLayoutUnitsPerPixel);
    controls.ropeSurface->SetBackColor(ui::colors::White);
    controls.ropeSurface->setCursor(Qt::CrossCursor);
    // Clears after the back colour is set, so the surface starts white.
    controls.ropeSurface->Cls();

    controls.scaleLabel =
        AutoLabel(controls.ropeSurface, QStringLiteral("Label4"), QStringLiteral("25 cm"), 0, 0);
    controls.scaleLabel->SetTransparent();
    controls.scaleLabel->SetForeColor(ui::RGB(96, 96, 96));
    // Moved after creation because the label's height is only known once auto-size has fitted the
    // caption. Its bottom then sits one unit above ropeScaleWidth / 40, at x = 2.
    controls.scaleLabel->Move(2, ropeScaleWidth / 40 - controls.scaleLabel->Height() - 1);

    // The damper over the right end, its word written down it one letter a line.
    controls.damper = controls.ropeSurface->AddShape(QStringLiteral("amortisseur"));
    controls.damper->SetBackColor(damperColour);
    controls.damper->SetBorderColor(ui::RGB(96, 96, 160));
    // Position and size are in rope surface units, over the right end of the rope.
    controls.damper->Move(945, 64, 60, 161);
    controls.damperLetters = new ui::ListBox(controls.ropeSurface, QStringLiteral("amortisseurtext"));
    controls.damperLetters->setAccessibleName(Text("Amortisseur"));
    controls.damperLetters->SetBackColor(damperColour);
    controls.damperLetters->SetForeColor(ui::RGB(0, 0, 128));
    controls.damperLetters->SetFontSpec(8.25, true);
    controls.damperLetters->SetItemHeight(14);
    controls.damperLetters->SetItemAlignment(ui::ListBox::Center);
    controls.damperLetters->SetBorder(false);
    // One item per letter gives 11 items, which is why the list below is 11 × 14 + 2 = 156 px
    // tall.
    for (const QChar letter : QStringLiteral("AMORTISSEUR"))
        controls.damperLetters->AddItem(QString(letter));
    controls.damperLetters->SetDisplayOnly();
    // The list box is a child widget placed in pixels, not a sprite, so the shape's corner (957,
    // 68) is converted with PixelOf. The extra (2, 2) steps inside the shape's border.
    const QPoint listCorner = controls.ropeSurface->PixelOf(957, 68) + QPoint(2, 2);
    controls.damperLetters->setGeometry(listCorner.x(), listCorner.y(), 18, 11 * 14 + 2);

    // The marks, the exciter, then the marked points' squares and the readout above them.
    for (int i = 0; i < markSlots; ++i) {
        // Every one of the markSlots lines is created here and starts hidden; this file creates no
        // marks later.
        controls.marks[i] = controls.ropeSurface->AddLine(QStringLiteral("Line2"));
        controls.marks[i]->SetBorderWidth(5);
        controls.marks[i]->SetBorderColor(ui::colors::Black);
        controls.marks[i]->SetVisible(false);
    }
    controls.exciter = controls.ropeSurface->AddLine(QStringLiteral("excitateur"));
    controls.exciter->SetBorderColor(redMark);
    controls.exciter->SetBorderWidth(4);

    // The square is 5 px wide, expressed in user units because Move on this surface takes user
    // units. Its height is passed as 5 directly, since one vertical unit is one pixel.
    const double squareWidth = controls.ropeSurface->FromPixelsX(5);
    // Each tuple binds a pointer to a member, so the same steps fill both redSquare and
    // blueSquare.
    for (auto [square, name, colour] : {std::tuple{&controls.redSquare, "Rouge", redMark},
                                        std::tuple{&controls.blueSquare, "bleu", blueMark}}) {
        *square = new ui::Label(controls.ropeSurface, QString::fromLatin1(name), QStringLiteral(" "));
        (*square)->SetBackColor(colour);
        (*square)->Move(0, 0, squareWidth, 5);
        (*square)->setCursor(Qt::OpenHandCursor);
        (*square)->setToolTip(Text("Faire glisser le long de la corde"));
        (*square)->setAccessibleName(colour == redMark ? QStringLiteral("Marque rouge") : QStringLiteral("Marque bleue"));
        (*square)->setFocusPolicy(Qt::TabFocus);
        (*square)->hide();
        // Dragging a square carries it to the rope surface's drop handler. Tab focus lets the
        // event filter step the square with Left and Right.
        ui::SetDragAutomatic(*square);
        (*square)->installEventFilter(this);
    }
    // Makes the rope surface accept the squares' drops. connectHandlers calls AcceptDrops again to
    // reach the DropTarget whose DragDrop it connects.
    ui::AcceptDrops(controls.ropeSurface);

    controls.abscissaReadout = new ui::Label(controls.ropeSurface, QStringLiteral("curseurt"));
    controls.abscissaReadout->SetAutoSize(true);
    controls.abscissaReadout->SetBorder(true);
    controls.abscissaReadout->SetBackColor(readoutBack);
    controls.abscissaReadout->SetForeColor(ui::colors::Black);
    controls.abscissaReadout->hide();
}

// Index 0 of every table below is padding: the loop runs k = 1..4, so captions[0],
// amplitudeValue[0] and timeBars[0] are never read.
void RopeWindow::buildShapes()
{
    controls.shapeFrame = new ui::Frame(Client(), QStringLiteral("Frame1"), Text("Choix de la déformation"));
    ColourFrame(controls.shapeFrame, frameColour);
    controls.shapeFrame->setGeometry(8, rowTop, 444, 22 + 4 * shapeRow);

    const char *captions[] = {nullptr, "Déformation en cloche", "Déformation symétrique", "Déformation périodique",
                              "Déformation sinusoïdale"};
    // Scroll bars: Min, Max, LargeChange and Value of each shape's amplitude and time.
    const int amplitudeValue[] = {0, 10, 10, 5, 5};
    const struct {
        int min, max, large, value;
    } timeBars[] = {{0, 0, 0, 0}, {1, 40, 5, 5}, {1, 40, 5, 5}, {1, 40, 5, 10}, {10, 500, 10, 100}};

    for (int k = 1; k <= 4; ++k) {
        // k = 1 gives top 20 and k = 4 gives 20 + 3 × 54 = 182, inside the 238 px frame.
        const int top = 20 + (k - 1) * shapeRow;
        const QString caption = Text(captions[k]);
        controls.shapeBox[k] = new ui::CheckBox(controls.shapeFrame, QStringLiteral("Check1"), caption);
        controls.shapeBox[k]->setGeometry(8, top + 14, 150, 20);
        // Only the box whose index equals sinusoidalShape starts ticked.
        controls.shapeBox[k]->SetValue(k == sinusoidalShape ? 1 : 0);

        controls.shapePreview[k] = new ui::Surface(controls.shapeFrame, 73, 49);
        controls.shapePreview[k]->setObjectName(QStringLiteral("Picture1"));
        controls.shapePreview[k]->setAccessibleName(Text("Aperçu : ") + caption);
        controls.shapePreview[k]->SetBackColor(ui::colors::White);
        controls.shapePreview[k]->Cls();
        controls.shapePreview[k]->move(160, top);

        AutoLabel(controls.shapeFrame, QStringLiteral("amplitudelabel"), QStringLiteral("Amplitude :"), 242,
                  top + 4);
        controls.amplitudeScroll[k] =
            HorizontalBar(controls.shapeFrame, QStringLiteral("HScroll2"), 1, 20, 5, amplitudeValue[k]);
        controls.amplitudeScroll[k]->setGeometry(304, top + 2, 88, 17);
        controls.amplitudeScroll[k]->setAccessibleName(caption + Text(" : amplitude"));
        controls.amplitudeText[k] =
            ShownValue(controls.shapeFrame, QStringLiteral("Text1"), caption + Text(" : amplitude en m"));
        controls.amplitudeText[k]->setGeometry(396, top + 1, 34, 20);
        AutoLabel(controls.shapeFrame, QStringLiteral("metrelabel"), QStringLiteral("m"), 433, top + 4);

        // Shapes up to symmetricShape are single pulses and take a duration; the later ones take a
        // period. The label and both accessible names follow this choice.
        const bool pulse = k <= symmetricShape;
        controls.shapeTimeLabel[k] = AutoLabel(controls.shapeFrame, QStringLiteral("timelabel"),
                                               pulse ? Text("Durée :") : Text("Période :"), 242, top + 28);
        controls.shapeTimeScroll[k] =
            HorizontalBar(controls.shapeFrame, QStringLiteral("HScroll3"), timeBars[k].min, timeBars[k].max,
                          timeBars[k].large, timeBars[k].value);
        controls.shapeTimeScroll[k]->setGeometry(304, top + 26, 88, 17);
        controls.shapeTimeScroll[k]->setAccessibleName(caption +
                                                       (pulse ? Text(" : durée") : Text(" : période")));
        controls.shapeTimeText[k] =
            ShownValue(controls.shapeFrame, QStringLiteral("Text2"),
                       caption + (pulse ? Text(" : durée en s") : Text(" : période en s")));
        controls.shapeTimeText[k]->setGeometry(396, top + 25, 34, 20);
        AutoLabel(controls.shapeFrame, QStringLiteral("secondlabel"), QStringLiteral("s"), 433, top + 28);
    }
}

void RopeWindow::buildMiddle()
{
    const int left = 460;
    controls.speedFrame = new ui::Frame(Client(), QStringLiteral("Frame2"), Text(" Vitesse de propagation"));
    ColourFrame(controls.speedFrame, frameColour);
    // The speed frame sits to the right of the 444 px shape frame at x = 460 (8 + 444 + 8).
    controls.speedFrame->setGeometry(left, rowTop, 150, 72);
    AutoLabel(controls.speedFrame, QStringLiteral("Label1"), QStringLiteral("V="), 10, 24);
    controls.speedText =
        ShownValue(controls.speedFrame, QStringLiteral("vittext"), Text("Vitesse de propagation en m.s-1"));
    controls.speedText->setGeometry(30, 21, 50, 20);
    AutoLabel(controls.speedFrame, QStringLiteral("Label3"), QStringLiteral("m.s-1"), 84, 24);
    // Speed bar: 10..50, starting at 25, with a large step of 2.
    controls.speedScroll = HorizontalBar(controls.speedFrame, QStringLiteral("HScroll1"), 10, 50, 2, 25);
    controls.speedScroll->setGeometry(8, 47, 134, 17);
    controls.speedScroll->setAccessibleName(Text("Vitesse de propagation"));

    controls.startButton =
        new ui::CommandButton(Client(), QStringLiteral("Command1"), QStringLiteral("DEMARRER"));
    controls.startButton->SetBackColor(buttonColour);
    controls.startButton->SetFontSpec(9.75, true);
    // Start sits 82 px below rowTop, under the 72 px speed frame. Stop is at 82 + 34 + 8 = 124,
    // one button height plus an 8 px gap lower.
    controls.startButton->setGeometry(left, rowTop + 82, 150, 34);
    controls.stopButton =
        new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("ARRETER"));
    controls.stopButton->SetBackColor(buttonColour);
    controls.stopButton->SetFontSpec(9.75, true);
    controls.stopButton->setGeometry(left, rowTop + 124, 150, 34);

    controls.transverseBox =
        new ui::CheckBox(Client(), QStringLiteral("Check3"), QStringLiteral("Perturbation transversale"));
    controls.transverseBox->setGeometry(left, rowTop + 170, 156, 20);
    // Transverse starts ticked and longitudinal unticked.
    controls.transverseBox->SetValue(1);
    controls.longitudinalBox =
        new ui::CheckBox(Client(), QStringLiteral("Check2"), QStringLiteral("Perturbation longitudinale"));
    controls.longitudinalBox->setGeometry(left, rowTop + 192, 156, 20);

    controls.endFrame =
        new ui::Frame(Client(), QStringLiteral("Frame4"), Text("Condition à l'extrémité de la corde"));
    ColourFrame(controls.endFrame, frameColour);
    // Lands 8 px under the shape frame: 311 + 22 + 216 + 8 = 557.
    controls.endFrame->setGeometry(8, rowTop + 22 + 4 * shapeRow + 8, 260, 46);
    controls.damperBox =
        new ui::CheckBox(controls.endFrame, QStringLiteral("Check6"), QStringLiteral("Amortissement"));
    controls.damperBox->setGeometry(10, 20, 120, 20);
    // The damper end starts ticked and the fixed end unticked.
    controls.damperBox->SetValue(1);
    controls.fixedEndBox =
        new ui::CheckBox(controls.endFrame, QStringLiteral("Check7"), QStringLiteral("Fixe"));
    controls.fixedEndBox->setGeometry(150, 20, 80, 20);

    // Placed right of the 268 px wide end frame, at endFrame's y + 22, level with the check boxes
    // inside it (frame y + 20).
    controls.ropeLengthLabel =
        AutoLabel(Client(), QStringLiteral("Label8"), QStringLiteral("Longueur de la corde: L = 5 m"), 284,
                  controls.endFrame->y() + 22);
    controls.ropeLengthLabel->SetFontSpec(9.75, true);

    controls.tickTimer = new ui::Timer(this, QStringLiteral("Timer1"), 25, false);
}

void RopeWindow::buildScope()
{
    // 460 + 150 + 8: just right of the speed column.
    const int left = 618;
    controls.scopeFrame = new ui::Frame(Client(), QStringLiteral("Frame3"), QStringLiteral(" "));
    ColourFrame(controls.scopeFrame, frameColour);
    controls.scopeFrame->setGeometry(left, rowTop + 6, 397, 236);
    controls.scopeSurface = new ui::Surface(controls.scopeFrame, 381, 191, false);
    controls.scopeSurface->setObjectName(QStringLiteral("Ecran2"));
    controls.scopeSurface->setAccessibleName(Text("Ecran de l'oscilloscope"));
    controls.scopeSurface->move(8, 18);
    controls.scopeSurface->SetBackColor(ui::colors::White);
    // The grid is drawn as the surface's picture at the surface's own picture size.
    controls.scopeSurface->SetPicture(ScopeGridPicture(controls.scopeSurface->PictureSizeOf()));
    // Line thickness of the traces drawn on the screen.
    controls.scopeSurface->DrawWidth = 2;
    controls.scopeSurface->setCursor(Qt::CrossCursor);
    controls.scopeSurface->Cls();
    controls.timeReadout = new ui::Label(controls.scopeSurface, QStringLiteral("curseur"));
    controls.timeReadout->SetAutoSize(true);
    controls.timeReadout->SetBorder(true);
    controls.timeReadout->SetBackColor(readoutBack);
    controls.timeReadout->SetForeColor(ui::colors::Black);
    controls.timeReadout->hide();
    controls.blueTraceBox =
        new ui::CheckBox(controls.scopeFrame, QStringLiteral("Check5"), QStringLiteral("Bleu"));
    controls.blueTraceBox->setGeometry(8, 211, 80, 20);
    // "Rouge" stands on the frame's top edge, where a caption would be.
    controls.redTraceBox = new ui::CheckBox(Client(), QStringLiteral("Check4"), QStringLiteral("Rouge"));
    // x = 628 and y = 309, while the frame starts at rowTop + 6 = 317, so the 18 px box straddles
    // the frame's top edge.
    controls.redTraceBox->setGeometry(left + 10, rowTop - 2, 64, 18);
    QPalette p = controls.redTraceBox->palette();
    p.setColor(QPalette::Window, ui::ToQColor(frameColour));
    controls.redTraceBox->setPalette(p);
    controls.redTraceBox->setAutoFillBackground(true);
    controls.redTraceBox->raise();

    // The frame's bottom plus 10 px: 317 + 236 + 10 = 563.
    const int below = controls.scopeFrame->y() + controls.scopeFrame->height() + 10;
    controls.timeBaseCaption =
        AutoLabel(Client(), QStringLiteral("Label2"), QStringLiteral("Base de temps:"), left, below + 8);
    controls.timeBaseLabel =
        AutoLabel(Client(), QStringLiteral("Label7"), QStringLiteral(" "), left, below + 8);
    controls.timeBaseUnit =
        AutoLabel(Client(), QStringLiteral("Label6"), QStringLiteral("s/div"), left, below + 8);
    // The bold font must be applied before the moves below, because the caption's Width() and
    // Height() decide where the value and unit go.
    for (ui::Label *label : {controls.timeBaseCaption, controls.timeBaseLabel, controls.timeBaseUnit})
        label->SetFontSpec(9.75, true);
    // The time base stands in a box of its own width between its caption and its unit.
    controls.timeBaseLabel->SetAutoSize(false);
    controls.timeBaseLabel->SetAlignment(ui::Label::Center);
    // A fixed 30-unit box starting 2 units after the caption, as tall as the caption.
    controls.timeBaseLabel->Move(left + controls.timeBaseCaption->Width() + 2, below + 8, 30,
                                 controls.timeBaseCaption->Height());
    // Must follow the value box's move, since it reads that box's final Left and Width.
    controls.timeBaseUnit->Move(controls.timeBaseLabel->Left() + controls.timeBaseLabel->Width() + 2,
                                below + 8);
    controls.clearButton =
        new ui::CommandButton(Client(), QStringLiteral("Command3"), QStringLiteral("EFFACER"));
    controls.clearButton->SetBackColor(buttonColour);
    controls.clearButton->SetFontSpec(9.75, true);
    // Right-aligned with the scope frame: 618 + 397 − 120 = 895, so its right edge is at 1015.
    controls.clearButton->setGeometry(left + 397 - 120, below, 120, 32);
}

void RopeWindow::buildMenus()
{
    // Quit is added first and Help last, so the Options entry and the superposition command sit
    // between them on the menu bar.
    AddQuitMenu();
    controls.optionsMenu = ui::AddMenu(menuBar(), QStringLiteral("Options"), QStringLiteral("Option"));
    // The trailing true gives the two mark entries a check mark, which connectHandlers manages by
    // hand.
    controls.redMarkAction = ui::AddMenuItem(controls.optionsMenu, QStringLiteral("Marque rouge"),
                                             QStringLiteral("marqueroug"), true);
    controls.blueMarkAction = ui::AddMenuItem(controls.optionsMenu, QStringLiteral("Marque bleue"),
                                              QStringLiteral("marquebleu"), true);
    controls.ropeSettingsAction =
        ui::AddMenuItem(controls.optionsMenu, Text("Caractéristiques de la corde"), QStringLiteral("carac"));
    // Added straight to the menu bar as a command rather than as an entry under Options.
    controls.superpositionAction = ui::AddMenuCommand(
        menuBar(), QStringLiteral("Superposition de deux ondes"), QStringLiteral("Superpositio"));
    AddHelpMenu();
}

// Reads every control pointer, so it must run after all the build steps.
void RopeWindow::connectHandlers()
{
    connect(controls.tickTimer, &ui::Timer::Tick, this, &RopeWindow::onTickTimer);
    connect(controls.startButton, &ui::CommandButton::Click, this, &RopeWindow::onStartClicked);
    connect(controls.stopButton, &ui::CommandButton::Click, this, &RopeWindow::onStopClicked);
    connect(controls.clearButton, &ui::CommandButton::Click, this, &RopeWindow::onClearClicked);
    for (int k = 1; k <= 4; ++k) {
        // k is captured by value, so each row's controls reach the handlers with their own index.
        connect(controls.shapeBox[k], &ui::CheckBox::Click, this, [this, k] { onShapeBoxClicked(k); });
        connect(controls.amplitudeScroll[k], &ui::ScrollBar::Change, this,
                [this, k] { onAmplitudeScrollChanged(k); });
        connect(controls.shapeTimeScroll[k], &ui::ScrollBar::Change, this,
                [this, k] { onShapeTimeScrollChanged(k); });
    }
    connect(controls.speedScroll, &ui::ScrollBar::Change, this, &RopeWindow::onSpeedScrollChanged);
    connect(controls.transverseBox, &ui::CheckBox::Click, this, &RopeWindow::onTransverseBoxClicked);
    connect(controls.longitudinalBox, &ui::CheckBox::Click, this, &RopeWindow::onLongitudinalBoxClicked);
    connect(controls.damperBox, &ui::CheckBox::Click, this, &RopeWindow::onDamperBoxClicked);
    connect(controls.fixedEndBox, &ui::CheckBox::Click, this, &RopeWindow::onFixedEndBoxClicked);
    connect(controls.redTraceBox, &ui::CheckBox::Click, this, &RopeWindow::onRedTraceBoxClicked);
    connect(controls.blueTraceBox, &ui::CheckBox::Click, this, &RopeWindow::onBlueTraceBoxClicked);
    // A menu entry's handler reads its check mark as it was before the click and sets it itself.
    for (auto [action, handler] : {std::pair{controls.redMarkAction, &RopeWindow::onRedMarkTriggered},
                                   std::pair{controls.blueMarkAction, &RopeWindow::onBlueMarkTriggered}}) {
        // A structured binding cannot be captured by a lambda before C++20, hence the copies into
        // entry and handler.
        QAction *entry = action;
        connect(entry, &QAction::triggered, this, [this, entry, handler = handler](bool checked) {
            // QAction has already flipped its check before triggered fires. Putting it back means,
            // for example, that clicking an unticked entry delivers checked = true, resets the
            // entry to unticked, and the handler sees the old state.
            entry->setChecked(!checked);
            (this->*handler)();
        });
    }
    connect(controls.ropeSettingsAction, &QAction::triggered, this, &RopeWindow::onRopeSettingsTriggered);
    connect(controls.superpositionAction, &QAction::triggered, this, &RopeWindow::onSuperpositionTriggered);

    // The rope is redrawn from this window's state whenever the surface asks for painting.
    connect(controls.ropeSurface, &ui::Surface::Paint, this, &RopeWindow::PaintRopeSurface);
    connect(controls.ropeSurface, &ui::Canvas::MouseDown, this, &RopeWindow::onRopeSurfaceMouseDown);
    connect(controls.ropeSurface, &ui::Canvas::MouseMove, this, &RopeWindow::onRopeSurfaceMouseMove);
    connect(controls.ropeSurface, &ui::Canvas::MouseUp, this, &RopeWindow::onRopeSurfaceMouseUp);
    connect(controls.scopeSurface, &ui::Canvas::MouseDown, this, &RopeWindow::onScopeSurfaceMouseDown);
    connect(controls.scopeSurface, &ui::Canvas::MouseMove, this, &RopeWindow::onScopeSurfaceMouseMove);
    connect(controls.scopeSurface, &ui::Canvas::MouseUp, this, &RopeWindow::onScopeSurfaceMouseUp);
    // Drops of the marked points' squares land in onRopeSurfaceDragDrop with the drop's surface
    // coordinates.
    connect(ui::AcceptDrops(controls.ropeSurface), &ui::DropTarget::DragDrop, this,
            &RopeWindow::onRopeSurfaceDragDrop);
}

} // namespace waves
