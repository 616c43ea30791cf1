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
#include "waves/ondeprogressive1.h"
#include "waves/ropedrawing.h"

namespace waves {
namespace {

constexpr ui::Color frameColour = ui::RGB(128, 255, 128);
constexpr ui::Color buttonColour = ui::RGB(255, 128, 0);
constexpr ui::Color damperColour = ui::RGB(192, 192, 255);
constexpr ui::Color readoutBack = ui::RGB(240, 240, 240);

// The rope surface: inner 972 x 291 pixels, 990 x 291 units.
constexpr int ecranInnerWidth = 972;
constexpr int ecranInnerHeight = 291;
constexpr int rowTop = 311; // px: the controls below the rope
constexpr int shapeRow = 54; // px between two shapes

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

ui::Label *AutoLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(x, y);
    return label;
}

void ColourFrame(ui::Frame *frame, ui::Color colour)
{
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, ui::ToQColor(colour));
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
}

ui::ScrollBar *HorizontalBar(QWidget *parent, const QString &name, int min, int max, int largeChange, int value)
{
    // The range first, then the value: no handler is connected yet and none ever sees a 0.
    auto *bar = new ui::ScrollBar(Qt::Horizontal, parent, name);
    bar->SetRange(min, max);
    bar->SetLargeChange(largeChange);
    bar->SetValue(value);
    return bar;
}

ui::TextBox *ShownValue(QWidget *parent, const QString &name, const QString &accessible)
{
    auto *box = new ui::TextBox(parent, name);
    box->SetDisplayOnly();
    box->SetCentered();
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

void Ondeprogressive1::buildRope()
{
    Client()->SetBackColor(ui::RGB(224, 224, 224));
    Ecran = new ui::Surface(Client(), ecranInnerWidth + 4, ecranInnerHeight + 4);
    Ecran->setObjectName(QStringLiteral("Ecran"));
    Ecran->setAccessibleName(Text("Corde"));
    Ecran->move(8, 8);
    Ecran->SetUserScale(ecranInnerWidth * ui::Canvas::kLayoutUnitsPerPixel / ropeScaleWidth,
                        ui::Canvas::kLayoutUnitsPerPixel);
    Ecran->SetBackColor(ui::colors::White);
    Ecran->setCursor(Qt::CrossCursor);
    Ecran->Cls();

    Label4 = AutoLabel(Ecran, QStringLiteral("Label4"), QStringLiteral("25 cm"), 0, 0);
    Label4->SetTransparent();
    Label4->SetForeColor(ui::RGB(96, 96, 96));
    Label4->Move(2, ropeScaleWidth / 40 - Label4->Height() - 1);

    // The damper over the right end, its word written down it one letter a line.
    amortisseur = Ecran->AddShape(QStringLiteral("amortisseur"));
    amortisseur->SetBackColor(damperColour);
    amortisseur->SetBorderColor(ui::RGB(96, 96, 160));
    amortisseur->Move(945, 64, 60, 161);
    amortisseurtext = new ui::ListBox(Ecran, QStringLiteral("amortisseurtext"));
    amortisseurtext->setAccessibleName(Text("Amortisseur"));
    amortisseurtext->SetBackColor(damperColour);
    amortisseurtext->SetForeColor(ui::RGB(0, 0, 128));
    amortisseurtext->SetFontSpec(8.25, true);
    amortisseurtext->SetItemHeight(14);
    amortisseurtext->SetItemAlignment(ui::ListBox::Center);
    amortisseurtext->SetBorder(false);
    for (const QChar letter : QStringLiteral("AMORTISSEUR"))
        amortisseurtext->AddItem(QString(letter));
    amortisseurtext->SetDisplayOnly();
    const QPoint listCorner = Ecran->PixelOf(957, 68) + QPoint(2, 2);
    amortisseurtext->setGeometry(listCorner.x(), listCorner.y(), 18, 11 * 14 + 2);

    // The marks, the exciter, then the marked points' squares and the readout above them.
    for (int i = 0; i < markSlots; ++i) {
        Line2[i] = Ecran->AddLine(QStringLiteral("Line2"));
        Line2[i]->SetBorderWidth(5);
        Line2[i]->SetBorderColor(ui::colors::Black);
        Line2[i]->SetVisible(false);
    }
    excitateur = Ecran->AddLine(QStringLiteral("excitateur"));
    excitateur->SetBorderColor(redMark);
    excitateur->SetBorderWidth(4);

    const double squareWidth = Ecran->FromPixelsX(5);
    for (auto [square, name, colour] : {std::tuple{&Rouge, "Rouge", redMark}, std::tuple{&bleu, "bleu", blueMark}}) {
        *square = new ui::Label(Ecran, QString::fromLatin1(name), QStringLiteral(" "));
        (*square)->SetBackColor(colour);
        (*square)->Move(0, 0, squareWidth, 5);
        (*square)->setCursor(Qt::OpenHandCursor);
        (*square)->setToolTip(Text("Faire glisser le long de la corde"));
        (*square)->setAccessibleName(colour == redMark ? QStringLiteral("Marque rouge") : QStringLiteral("Marque bleue"));
        (*square)->setFocusPolicy(Qt::TabFocus);
        (*square)->hide();
        ui::SetDragAutomatic(*square);
        (*square)->installEventFilter(this);
    }
    ui::AcceptDrops(Ecran);

    curseurt = new ui::Label(Ecran, QStringLiteral("curseurt"));
    curseurt->SetAutoSize(true);
    curseurt->SetBorder(true);
    curseurt->SetBackColor(readoutBack);
    curseurt->SetForeColor(ui::colors::Black);
    curseurt->hide();
}

void Ondeprogressive1::buildShapes()
{
    Frame1 = new ui::Frame(Client(), QStringLiteral("Frame1"), Text("Choix de la déformation"));
    ColourFrame(Frame1, frameColour);
    Frame1->setGeometry(8, rowTop, 444, 22 + 4 * shapeRow);

    const char *captions[] = {nullptr, "Déformation en cloche", "Déformation symétrique", "Déformation périodique",
                              "Déformation sinusoïdale"};
    // Scroll bars: Min, Max, LargeChange and Value of each shape's amplitude and time.
    const int amplitudeValue[] = {0, 10, 10, 5, 5};
    const struct {
        int min, max, large, value;
    } timeBars[] = {{0, 0, 0, 0}, {1, 40, 5, 5}, {1, 40, 5, 5}, {1, 40, 5, 10}, {10, 500, 10, 100}};

    for (int k = 1; k <= 4; ++k) {
        const int top = 20 + (k - 1) * shapeRow;
        const QString caption = Text(captions[k]);
        Check1[k] = new ui::CheckBox(Frame1, QStringLiteral("Check1"), caption);
        Check1[k]->setGeometry(8, top + 14, 150, 20);
        Check1[k]->SetValue(k == sinusoidalShape ? 1 : 0);

        Picture1[k] = new ui::Surface(Frame1, 73, 49);
        Picture1[k]->setObjectName(QStringLiteral("Picture1"));
        Picture1[k]->setAccessibleName(Text("Aperçu : ") + caption);
        Picture1[k]->SetBackColor(ui::colors::White);
        Picture1[k]->Cls();
        Picture1[k]->move(160, top);

        AutoLabel(Frame1, QStringLiteral("amplitudelabel"), QStringLiteral("Amplitude :"), 242, top + 4);
        HScroll2[k] = HorizontalBar(Frame1, QStringLiteral("HScroll2"), 1, 20, 5, amplitudeValue[k]);
        HScroll2[k]->setGeometry(304, top + 2, 88, 17);
        HScroll2[k]->setAccessibleName(caption + Text(" : amplitude"));
        Text1[k] = ShownValue(Frame1, QStringLiteral("Text1"), caption + Text(" : amplitude en m"));
        Text1[k]->setGeometry(396, top + 1, 34, 20);
        AutoLabel(Frame1, QStringLiteral("metrelabel"), QStringLiteral("m"), 433, top + 4);

        const bool pulse = k <= symmetricShape;
        timeLabels[k] = AutoLabel(Frame1, QStringLiteral("timelabel"), pulse ? Text("Durée :") : Text("Période :"),
                                  242, top + 28);
        HScroll3[k] = HorizontalBar(Frame1, QStringLiteral("HScroll3"), timeBars[k].min, timeBars[k].max,
                                    timeBars[k].large, timeBars[k].value);
        HScroll3[k]->setGeometry(304, top + 26, 88, 17);
        HScroll3[k]->setAccessibleName(caption + (pulse ? Text(" : durée") : Text(" : période")));
        Text2[k] = ShownValue(Frame1, QStringLiteral("Text2"),
                              caption + (pulse ? Text(" : durée en s") : Text(" : période en s")));
        Text2[k]->setGeometry(396, top + 25, 34, 20);
        AutoLabel(Frame1, QStringLiteral("secondlabel"), QStringLiteral("s"), 433, top + 28);
    }
}

void Ondeprogressive1::buildMiddle()
{
    const int left = 460;
    Frame2 = new ui::Frame(Client(), QStringLiteral("Frame2"), Text(" Vitesse de propagation"));
    ColourFrame(Frame2, frameColour);
    Frame2->setGeometry(left, rowTop, 150, 72);
    AutoLabel(Frame2, QStringLiteral("Label1"), QStringLiteral("V="), 10, 24);
    vittext = ShownValue(Frame2, QStringLiteral("vittext"), Text("Vitesse de propagation en m.s-1"));
    vittext->setGeometry(30, 21, 50, 20);
    AutoLabel(Frame2, QStringLiteral("Label3"), QStringLiteral("m.s-1"), 84, 24);
    HScroll1 = HorizontalBar(Frame2, QStringLiteral("HScroll1"), 10, 50, 2, 25);
    HScroll1->setGeometry(8, 47, 134, 17);
    HScroll1->setAccessibleName(Text("Vitesse de propagation"));

    Command1 = new ui::CommandButton(Client(), QStringLiteral("Command1"), QStringLiteral("DEMARRER"));
    Command1->SetBackColor(buttonColour);
    Command1->SetFontSpec(9.75, true);
    Command1->setGeometry(left, rowTop + 82, 150, 34);
    Command2 = new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("ARRETER"));
    Command2->SetBackColor(buttonColour);
    Command2->SetFontSpec(9.75, true);
    Command2->setGeometry(left, rowTop + 124, 150, 34);

    Check3 = new ui::CheckBox(Client(), QStringLiteral("Check3"), QStringLiteral("Perturbation transversale"));
    Check3->setGeometry(left, rowTop + 170, 156, 20);
    Check3->SetValue(1);
    Check2 = new ui::CheckBox(Client(), QStringLiteral("Check2"), QStringLiteral("Perturbation longitudinale"));
    Check2->setGeometry(left, rowTop + 192, 156, 20);

    Frame4 = new ui::Frame(Client(), QStringLiteral("Frame4"), Text("Condition à l'extrémité de la corde"));
    ColourFrame(Frame4, frameColour);
    Frame4->setGeometry(8, rowTop + 22 + 4 * shapeRow + 8, 260, 46);
    Check6 = new ui::CheckBox(Frame4, QStringLiteral("Check6"), QStringLiteral("Amortissement"));
    Check6->setGeometry(10, 20, 120, 20);
    Check6->SetValue(1);
    Check7 = new ui::CheckBox(Frame4, QStringLiteral("Check7"), QStringLiteral("Fixe"));
    Check7->setGeometry(150, 20, 80, 20);

    Label8 = AutoLabel(Client(), QStringLiteral("Label8"), QStringLiteral("Longueur de la corde: L = 5 m"),
                       284, Frame4->y() + 22);
    Label8->SetFontSpec(9.75, true);

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 25, false);
}

void Ondeprogressive1::buildScope()
{
    const int left = 618;
    Frame3 = new ui::Frame(Client(), QStringLiteral("Frame3"), QStringLiteral(" "));
    ColourFrame(Frame3, frameColour);
    Frame3->setGeometry(left, rowTop + 6, 397, 236);
    Ecran2 = new ui::Surface(Frame3, 381, 191, false);
    Ecran2->setObjectName(QStringLiteral("Ecran2"));
    Ecran2->setAccessibleName(Text("Ecran de l'oscilloscope"));
    Ecran2->move(8, 18);
    Ecran2->SetBackColor(ui::colors::White);
    Ecran2->SetPicture(ScopeGridPicture(381, 191));
    Ecran2->DrawWidth = 2;
    Ecran2->setCursor(Qt::CrossCursor);
    Ecran2->Cls();
    curseur = new ui::Label(Ecran2, QStringLiteral("curseur"));
    curseur->SetAutoSize(true);
    curseur->SetBorder(true);
    curseur->SetBackColor(readoutBack);
    curseur->SetForeColor(ui::colors::Black);
    curseur->hide();
    Check5 = new ui::CheckBox(Frame3, QStringLiteral("Check5"), QStringLiteral("Bleu"));
    Check5->setGeometry(8, 211, 80, 20);
    // "Rouge" stands on the frame's top edge, where a caption would be.
    Check4 = new ui::CheckBox(Client(), QStringLiteral("Check4"), QStringLiteral("Rouge"));
    Check4->setGeometry(left + 10, rowTop - 2, 64, 18);
    QPalette p = Check4->palette();
    p.setColor(QPalette::Window, ui::ToQColor(frameColour));
    Check4->setPalette(p);
    Check4->setAutoFillBackground(true);
    Check4->raise();

    const int below = Frame3->y() + Frame3->height() + 10;
    Label2 = AutoLabel(Client(), QStringLiteral("Label2"), QStringLiteral("Base de temps:"), left, below + 8);
    Label7 = AutoLabel(Client(), QStringLiteral("Label7"), QStringLiteral(" "), left, below + 8);
    Label6 = AutoLabel(Client(), QStringLiteral("Label6"), QStringLiteral("s/div"), left, below + 8);
    for (ui::Label *label : {Label2, Label7, Label6})
        label->SetFontSpec(9.75, true);
    // The time base stands in a box of its own width between its caption and its unit.
    Label7->SetAutoSize(false);
    Label7->SetAlignment(ui::Label::Center);
    Label7->Move(left + Label2->Width() + 2, below + 8, 30, Label2->Height());
    Label6->Move(Label7->Left() + Label7->Width() + 2, below + 8);
    Command3 = new ui::CommandButton(Client(), QStringLiteral("Command3"), QStringLiteral("EFFACER"));
    Command3->SetBackColor(buttonColour);
    Command3->SetFontSpec(9.75, true);
    Command3->setGeometry(left + 397 - 120, below, 120, 32);
}

void Ondeprogressive1::buildMenus()
{
    AddQuitMenu();
    Option = ui::AddMenu(menuBar(), QStringLiteral("Options"), QStringLiteral("Option"));
    marqueroug = ui::AddMenuItem(Option, QStringLiteral("Marque rouge"), QStringLiteral("marqueroug"), true);
    marquebleu = ui::AddMenuItem(Option, QStringLiteral("Marque bleue"), QStringLiteral("marquebleu"), true);
    carac = ui::AddMenuItem(Option, Text("Caractéristiques de la corde"), QStringLiteral("carac"));
    Superpositio = ui::AddMenuCommand(menuBar(), QStringLiteral("Superposition de deux ondes"),
                                      QStringLiteral("Superpositio"));
    AddHelpMenu();
}

void Ondeprogressive1::connectHandlers()
{
    connect(Timer1, &ui::Timer::Tick, this, &Ondeprogressive1::Timer1_Timer);
    connect(Command1, &ui::CommandButton::Click, this, &Ondeprogressive1::Command1_Click);
    connect(Command2, &ui::CommandButton::Click, this, &Ondeprogressive1::Command2_Click);
    connect(Command3, &ui::CommandButton::Click, this, &Ondeprogressive1::Command3_Click);
    for (int k = 1; k <= 4; ++k) {
        connect(Check1[k], &ui::CheckBox::Click, this, [this, k] { Check1_Click(k); });
        connect(HScroll2[k], &ui::ScrollBar::Change, this, [this, k] { HScroll2_Change(k); });
        connect(HScroll3[k], &ui::ScrollBar::Change, this, [this, k] { HScroll3_Change(k); });
    }
    connect(HScroll1, &ui::ScrollBar::Change, this, &Ondeprogressive1::HScroll1_Change);
    connect(Check3, &ui::CheckBox::Click, this, &Ondeprogressive1::Check3_Click);
    connect(Check2, &ui::CheckBox::Click, this, &Ondeprogressive1::Check2_Click);
    connect(Check6, &ui::CheckBox::Click, this, &Ondeprogressive1::Check6_Click);
    connect(Check7, &ui::CheckBox::Click, this, &Ondeprogressive1::Check7_Click);
    connect(Check4, &ui::CheckBox::Click, this, &Ondeprogressive1::Check4_Click);
    connect(Check5, &ui::CheckBox::Click, this, &Ondeprogressive1::Check5_Click);
    // A menu entry's handler reads its check mark as it was before the click and sets it itself.
    for (auto [action, handler] : {std::pair{marqueroug, &Ondeprogressive1::marqueroug_Click},
                                   std::pair{marquebleu, &Ondeprogressive1::marquebleu_Click}}) {
        QAction *entry = action;
        connect(entry, &QAction::triggered, this, [this, entry, handler = handler](bool checked) {
            entry->setChecked(!checked);
            (this->*handler)();
        });
    }
    connect(carac, &QAction::triggered, this, &Ondeprogressive1::carac_Click);
    connect(Superpositio, &QAction::triggered, this, &Ondeprogressive1::Superpositio_Click);

    connect(Ecran, &ui::Surface::Paint, this, &Ondeprogressive1::PaintEcran);
    connect(Ecran, &ui::Canvas::MouseDown, this, &Ondeprogressive1::Ecran_MouseDown);
    connect(Ecran, &ui::Canvas::MouseMove, this, &Ondeprogressive1::Ecran_MouseMove);
    connect(Ecran, &ui::Canvas::MouseUp, this, &Ondeprogressive1::Ecran_MouseUp);
    connect(Ecran2, &ui::Canvas::MouseDown, this, &Ondeprogressive1::Ecran2_MouseDown);
    connect(Ecran2, &ui::Canvas::MouseMove, this, &Ondeprogressive1::Ecran2_MouseMove);
    connect(Ecran2, &ui::Canvas::MouseUp, this, &Ondeprogressive1::Ecran2_MouseUp);
    connect(ui::AcceptDrops(Ecran), &ui::DropTarget::DragDrop, this, &Ondeprogressive1::Ecran_DragDrop);
}

} // namespace waves
