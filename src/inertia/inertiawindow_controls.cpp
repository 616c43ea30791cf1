// The controls of the inertia game and where they stand (laid out for 1024 x 768): the table on the
// left, the pull zone, the legend, the mass and the commands in a column on its right, the speed, the
// chronometer and the two check boxes in a strip below it.
#include "inertia/inertie1.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/controls.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace inertia {
namespace {

constexpr int tableOuterWidth = 824;  // px, espace with its border
constexpr int tableOuterHeight = 592; // px
constexpr int zoneSize = 140;         // px, espaceforce (no border)
constexpr int margin = 8;             // px around the table
constexpr int columnLeft = tableOuterWidth + 2 * margin + 2; // the right-hand column
constexpr int columnWidth = 172;
constexpr int stripTop = tableOuterHeight + 2 * margin;      // the strip under the table

constexpr ui::Color kGrey = ui::RGB(192, 192, 192);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kThread = ui::RGB(192, 0, 0);
constexpr ui::Color kVelocity = ui::RGB(0, 255, 0);
constexpr ui::Color kSetPull = ui::RGB(128, 64, 0);
// The legend's words in a darker green than the velocity line they name, readable on grey.
constexpr ui::Color kLegendGreen = ui::RGB(0, 128, 0);

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

ui::Label *AutoLabel(QWidget *parent, const char *name, const char *caption, double points = 8.25,
                     bool bold = false)
{
    auto *label = new ui::Label(parent, Text(name), Text(caption));
    label->SetFontSpec(points, bold);
    label->SetAutoSize(true);
    return label;
}

} // namespace

QImage PullZonePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ui::ToRgb32(kGrey));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(width / 2.0, height / 2.0);
    const double r = width / 2.0 - 0.5;
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawEllipse(centre, r, r);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    return picture;
}

void Inertie1::buildTable()
{
    espace = new ui::Surface(Client(), tableOuterWidth, tableOuterHeight);
    espace->setObjectName(QStringLiteral("espace"));
    espace->setAccessibleName(Text("Table de jeu"));
    espace->move(margin, margin);
    espace->SetBackColor(ui::colors::White);
    espace->DrawWidth = 2;
    espace->Cls();

    // The marks first, so that the ball and its two lines pass over them.
    for (int i = 0; i < markCount; ++i) {
        c[i] = espace->AddShape(QStringLiteral("c(%1)").arg(i));
        const Corner &corner = markCorners[static_cast<std::size_t>(i)];
        c[i]->Move(corner.left, corner.top, markSize, markSize);
        c[i]->SetBackColor(kYellow);
        c[i]->SetVisible(false);
    }
    boule = espace->AddShape(QStringLiteral("boule"));
    boule->SetKind(ui::ShapeSprite::Circle);
    boule->SetBackColor(kBlue);
    corde = espace->AddLine(QStringLiteral("corde"));
    corde->SetBorderColor(kThread);
    corde->SetBorderWidth(2);
    vvline = espace->AddLine(QStringLiteral("vvline"));
    vvline->SetBorderColor(kVelocity);
    vvline->SetBorderWidth(2);
}

void Inertie1::buildPullZone(int left, int top)
{
    Label1 = AutoLabel(Client(), "Label1", "Direction et intensité");
    Label2 = AutoLabel(Client(), "Label2", "de la tension de la corde");
    Label3 = AutoLabel(Client(), "Label3", "dans le référentiel de la boule");
    int y = top;
    for (ui::Label *label : {Label1, Label2, Label3}) {
        label->Move(left + (columnWidth - label->Width()) / 2, y);
        y += 14;
    }

    espaceforce = new ui::Surface(Client(), zoneSize, zoneSize, false);
    espaceforce->setObjectName(QStringLiteral("espaceforce"));
    espaceforce->setAccessibleName(Text("Direction et intensité de la tension de la corde"));
    espaceforce->move(left + (columnWidth - zoneSize) / 2, y + 6);
    espaceforce->SetBackColor(kGrey);
    espaceforce->SetPicture(PullZonePicture(zoneSize, zoneSize));
    espaceforce->Cls();
    espaceforce->setCursor(Qt::CrossCursor);
    force = espaceforce->AddLine(QStringLiteral("force"));
    force->SetBorderColor(kSetPull);
    force->SetBorderWidth(2);

    const int row = y + 6 + zoneSize + 8;
    Labelforce1 = AutoLabel(Client(), "Labelforce1", "F = ", 12, true);
    Labelforce1->Move(left + 40, row);
    Labelforce2 = AutoLabel(Client(), "Labelforce2", " 0", 12, true);
    Labelforce2->Move(left + 40 + Labelforce1->Width(), row);
    Labelforce3 = AutoLabel(Client(), "Labelforce3", " N", 12, true);
}

void Inertie1::buildLegend(int left, int top)
{
    Label5 = AutoLabel(Client(), "Label5", "Vecteur vitesse", 8.25, true);
    Label5->SetForeColor(kLegendGreen);
    Label5->Move(left + 52, top);
    Line1 = Client()->AddLine(QStringLiteral("Line1"));
    Line1->SetBorderColor(kVelocity);
    Line1->SetBorderWidth(3);
    Line1->Move(left + 6, top + Label5->Height() / 2, left + 44, top + Label5->Height() / 2);

    Label7 = AutoLabel(Client(), "Label7", "Vecteur force", 8.25, true);
    Label7->SetForeColor(kThread);
    Label7->Move(left + 52, top + 22);
    Line2 = Client()->AddLine(QStringLiteral("Line2"));
    Line2->SetBorderColor(kThread);
    Line2->SetBorderWidth(3);
    Line2->Move(left + 6, top + 22 + Label7->Height() / 2, left + 44, top + 22 + Label7->Height() / 2);
}

void Inertie1::buildCommands(int left, int top)
{
    Labelmasse = AutoLabel(Client(), "Labelmasse", "Masse", 9.75, true);
    Labelmasse->Move(left + 6, top);
    Textmasse = new ui::TextBox(Client(), QStringLiteral("Textmasse"), QStringLiteral("5 kg"));
    Textmasse->setAccessibleName(QStringLiteral("Masse"));
    Textmasse->SetDisplayOnly();
    Textmasse->SetCentered();
    Textmasse->setGeometry(left + 6, top + 22, 70, 24);
    VScrollmasse = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("VScrollmasse"));
    VScrollmasse->setAccessibleName(QStringLiteral("Masse"));
    VScrollmasse->SetRange(minMass, maxMass);
    VScrollmasse->SetValue(46);
    VScrollmasse->SetLargeChange(10);
    VScrollmasse->setGeometry(left + 100, top, 20, 120);

    const int buttonsTop = top + 136;
    RAZ = new ui::CommandButton(Client(), QStringLiteral("RAZ"), QStringLiteral("R.A.Z."));
    RAZ->setGeometry(left + 6, buttonsTop, columnWidth - 12, 30);
    Command1 = new ui::CommandButton(Client(), QStringLiteral("Command1"), QStringLiteral("Afficher la trajectoire"));
    Command1->setGeometry(left + 6, buttonsTop + 38, columnWidth - 12, 30);
    Command2 = new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("Pause"));
    Command2->setGeometry(left + 6, buttonsTop + 76, columnWidth - 12, 30);
}

void Inertie1::buildReadouts(int left, int top)
{
    Labelvitesse1 = AutoLabel(Client(), "Labelvitesse1", "V = ", 20.25, true);
    Labelvitesse1->Move(left, top + 4);
    Labelvitesse2 = AutoLabel(Client(), "Labelvitesse2", " 0", 20.25, true);
    Labelvitesse2->Move(left + Labelvitesse1->Width(), top + 4);
    Labelvitesse3 = AutoLabel(Client(), "Labelvitesse3", "m/s", 20.25, true);

    // The chronometer in its frame, hidden until the marks are shown.
    const int chronoLeft = left + 300;
    Shape3 = Client()->AddShape(QStringLiteral("Shape3"));
    Shape3->SetBackColor(ui::colors::White);
    Shape3->SetBorderWidth(2);
    Label4 = AutoLabel(Client(), "Label4", "Chrono:", 18, true);
    Label4->Move(chronoLeft + 10, top + 6);
    labelchrono = AutoLabel(Client(), "labelchrono", " 0", 18, true);
    labelchrono->Move(chronoLeft + 10 + Label4->Width() + 8, top + 6);
    Label6 = AutoLabel(Client(), "Label6", " s", 18, true);
    // The frame holds the longest time a game could take to the hundredth, "Chrono: 999,99 s".
    const int widest = QFontMetrics(labelchrono->font()).horizontalAdvance(QStringLiteral("999,99"));
    Shape3->Move(chronoLeft, top, 10 + Label4->Width() + 8 + widest + Label6->Width() + 12, Label4->Height() + 12);
    for (QWidget *w : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(labelchrono),
                       static_cast<QWidget *>(Label6)})
        w->setVisible(false);
    Shape3->SetVisible(false);

    const int checksLeft = static_cast<int>(Shape3->Left() + Shape3->Width()) + 40;
    Check1 = new ui::CheckBox(Client(), QStringLiteral("Check1"), Text("Afficher les repères jaunes"));
    Check1->move(checksLeft, top + 2);
    Check1->adjustSize();
    Check2 = new ui::CheckBox(Client(), QStringLiteral("Check2"), Text("Réflexion sur les bords"));
    Check2->move(checksLeft, top + 26);
    Check2->adjustSize();
}

// The whole layout, in the order Tab walks through it.
void Inertie1::buildControls()
{
    Client()->SetBackColor(kGrey);
    buildTable();
    buildPullZone(columnLeft, margin);
    buildLegend(columnLeft, 250);
    buildCommands(columnLeft, 304);
    buildReadouts(margin + 8, stripTop);

    PlaceUnits();

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), tickInterval, true);
    Timer2 = new ui::Timer(this, QStringLiteral("Timer2"), 100, false);
}

} // namespace inertia

namespace inertia {

// Each unit follows its number, whatever the number's width.
void Inertie1::PlaceUnits()
{
    Labelforce3->Move(Labelforce2->Left() + Labelforce2->Width(), Labelforce2->Top());
    Labelvitesse3->Move(Labelvitesse2->Left() + Labelvitesse2->Width() + 8, Labelvitesse2->Top());
    Label6->Move(labelchrono->Left() + labelchrono->Width(), labelchrono->Top());
}

} // namespace inertia
