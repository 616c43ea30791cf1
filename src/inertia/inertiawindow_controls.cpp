// The controls of the inertia game and where they stand (laid out for 1024 x 768): the table on the
// left, the pull zone, the legend, the mass and the commands in a column on its right, the speed, the
// chronometer and the two check boxes in a strip below it.
#include "inertia/inertiawindow.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/controls.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace inertia {
namespace {

// The other positions derive from these sizes: columnLeft is 824 + 2 * 8 + 2 = 842, and the
// column, 172 wide, ends at 1014, inside the 1024 width.
constexpr int tableOuterWidth = 824;  // px, the table with its border
constexpr int tableOuterHeight = 592; // px
constexpr int zoneSize = 140;         // px, the pull zone (no border)
constexpr int margin = 8;             // px around the table
constexpr int columnLeft = tableOuterWidth + 2 * margin + 2; // the right-hand column
constexpr int columnWidth = 172;
// 592 + 2 * 8 = 608, the top of the strip below the table and its margin.
constexpr int stripTop = tableOuterHeight + 2 * margin;      // the strip under the table

constexpr ui::Color kGrey = ui::RGB(192, 192, 192);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kThread = ui::RGB(192, 0, 0);
constexpr ui::Color kVelocity = ui::RGB(0, 255, 0);
constexpr ui::Color kSetPull = ui::RGB(128, 64, 0);
// The legend's words in a darker green than the velocity line they name, readable on grey.
constexpr ui::Color kLegendGreen = ui::RGB(0, 128, 0);

// Decodes UTF-8 so accented captions such as "référentiel" keep their letters; names with only
// ASCII use QStringLiteral instead.
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// The label is sized to its caption as soon as it is created, and callers read Width() and
// Height() right away to centre or chain labels, so the font must be set before that.
ui::Label *AutoLabel(QWidget *parent, const char *name, const char *caption, double points = 8.25,
                     bool bold = false)
{
    auto *label = new ui::Label(parent, Text(name), Text(caption));
    label->SetFontSpec(points, bold);
    label->SetAutoSize(true);
    return label;
}

} // namespace

// The painter is scaled from design pixels to the device's, so the drawing is given in design
// pixels and is sharp at any resolution. The grey fill matches the zone's back colour, so the
// corners outside the disc blend in.
QImage PullZonePicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage picture(size.device, QImage::Format_RGB32);
    picture.fill(ui::ToRgb32(kGrey));
    QPainter painter(&picture);
    painter.scale(size.scale, size.scale); // design pixels, at the device resolution
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(width / 2.0, height / 2.0);
    // Half a pixel in from the edge keeps the 1 px outline inside the picture: for a width of 140,
    // r is 69.5 around a centre at 70.
    const double r = width / 2.0 - 0.5;
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawEllipse(centre, r, r);
    // The two axes are drawn without antialiasing, so the 1 px lines stay crisp rather than
    // blurred over two pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    return picture;
}

void InertiaWindow::buildTable()
{
    // The table is a child of the client area, at its outer size including the border.
    controls.tableSurface = new ui::Surface(Client(), tableOuterWidth, tableOuterHeight);
    controls.tableSurface->setObjectName(QStringLiteral("espace"));
    controls.tableSurface->setAccessibleName(Text("Table de jeu"));
    controls.tableSurface->move(margin, margin);
    // Reached with Tab or a click; the arrow keys then pull the ball (see eventFilter).
    controls.tableSurface->setFocusPolicy(Qt::StrongFocus);
    // This window's eventFilter gets the table's key events.
    controls.tableSurface->installEventFilter(this);
    controls.tableSurface->SetBackColor(ui::colors::White);
    controls.tableSurface->DrawWidth = 2;
    // Clears only after the back colour is set, so the first clear is white.
    controls.tableSurface->Cls();

    // The marks first, so that the ball and its two lines pass over them.
    for (int i = 0; i < markCount; ++i) {
        // The shapes are named c(0), c(1) and so on, and markCorners gives each one its top-left
        // corner.
        controls.markShapes[i] = controls.tableSurface->AddShape(QStringLiteral("c(%1)").arg(i));
        const Corner &corner = markCorners[static_cast<std::size_t>(i)];
        controls.markShapes[i]->Move(corner.left, corner.top, markSize, markSize);
        controls.markShapes[i]->SetBackColor(kYellow);
        controls.markShapes[i]->SetVisible(false);
    }
    controls.ballShape = controls.tableSurface->AddShape(QStringLiteral("boule"));
    controls.ballShape->SetKind(ui::ShapeSprite::Circle);
    controls.ballShape->SetBackColor(kBlue);
    controls.threadLine = controls.tableSurface->AddLine(QStringLiteral("corde"));
    controls.threadLine->SetBorderColor(kThread);
    controls.threadLine->SetBorderWidth(2);
    controls.velocityLine = controls.tableSurface->AddLine(QStringLiteral("vvline"));
    controls.velocityLine->SetBorderColor(kVelocity);
    controls.velocityLine->SetBorderWidth(2);
}

// The three title lines are centred in the column, 14 px apart. With top = 8 they stand at 8, 22
// and 36, y ends at 50, and the zone starts 6 px lower, at 56.
void InertiaWindow::buildPullZone(int left, int top)
{
    controls.pullTitleTopLabel = AutoLabel(Client(), "Label1", "Direction et intensité");
    controls.pullTitleMiddleLabel = AutoLabel(Client(), "Label2", "de la tension de la corde");
    controls.pullTitleBottomLabel = AutoLabel(Client(), "Label3", "dans le référentiel de la boule");
    int y = top;
    for (ui::Label *label :
         {controls.pullTitleTopLabel, controls.pullTitleMiddleLabel, controls.pullTitleBottomLabel}) {
        label->Move(left + (columnWidth - label->Width()) / 2, y);
        y += 14;
    }

    controls.pullZoneSurface = new ui::Surface(Client(), zoneSize, zoneSize, false);
    controls.pullZoneSurface->setObjectName(QStringLiteral("espaceforce"));
    controls.pullZoneSurface->setAccessibleName(Text("Direction et intensité de la tension de la corde"));
    // (172 - 140) / 2 = 16, so the zone is centred in the column, 16 px in from its left edge.
    controls.pullZoneSurface->move(left + (columnWidth - zoneSize) / 2, y + 6);
    controls.pullZoneSurface->SetBackColor(kGrey);
    // The picture is asked for at the surface's own PictureSizeOf, so it matches the surface's
    // resolution, and it is set before the first clear.
    controls.pullZoneSurface->SetPicture(PullZonePicture(controls.pullZoneSurface->PictureSizeOf()));
    controls.pullZoneSurface->Cls();
    controls.pullZoneSurface->setCursor(Qt::CrossCursor);
    controls.pullZoneSurface->setFocusPolicy(Qt::StrongFocus);
    controls.pullZoneSurface->installEventFilter(this);
    controls.pullLine = controls.pullZoneSurface->AddLine(QStringLiteral("force"));
    controls.pullLine->SetBorderColor(kSetPull);
    controls.pullLine->SetBorderWidth(2);

    // The F row sits 8 px below the zone: with top = 8 it is 56 + 140 + 8 = 204.
    const int row = y + 6 + zoneSize + 8;
    controls.pullSymbolLabel = AutoLabel(Client(), "Labelforce1", "F = ", 12, true);
    controls.pullSymbolLabel->Move(left + 40, row);
    controls.pullValueLabel = AutoLabel(Client(), "Labelforce2", " 0", 12, true);
    // The value follows the symbol at its measured width, so "F = " and the number join whatever
    // the font.
    controls.pullValueLabel->Move(left + 40 + controls.pullSymbolLabel->Width(), row);
    // The unit label is not placed here; PlaceUnits puts it after the value, whose width changes
    // with the number.
    controls.pullUnitLabel = AutoLabel(Client(), "Labelforce3", " N", 12, true);
}

// Two rows 22 px apart: each line runs from left + 6 to left + 44 at its label's mid-height, and
// the label starts at left + 52.
void InertiaWindow::buildLegend(int left, int top)
{
    controls.velocityLegendLabel = AutoLabel(Client(), "Label5", "Vecteur vitesse", 8.25, true);
    controls.velocityLegendLabel->SetForeColor(kLegendGreen);
    controls.velocityLegendLabel->Move(left + 52, top);
    // These lines belong to the client area, not to a surface, so they stay beside the column's
    // other controls.
    controls.velocityLegendLine = Client()->AddLine(QStringLiteral("Line1"));
    controls.velocityLegendLine->SetBorderColor(kVelocity);
    controls.velocityLegendLine->SetBorderWidth(3);
    controls.velocityLegendLine->Move(left + 6, top + controls.velocityLegendLabel->Height() / 2, left + 44,
                                      top + controls.velocityLegendLabel->Height() / 2);

    controls.forceLegendLabel = AutoLabel(Client(), "Label7", "Vecteur force", 8.25, true);
    controls.forceLegendLabel->SetForeColor(kThread);
    controls.forceLegendLabel->Move(left + 52, top + 22);
    controls.forceLegendLine = Client()->AddLine(QStringLiteral("Line2"));
    controls.forceLegendLine->SetBorderColor(kThread);
    controls.forceLegendLine->SetBorderWidth(3);
    controls.forceLegendLine->Move(left + 6, top + 22 + controls.forceLegendLabel->Height() / 2, left + 44,
                                   top + 22 + controls.forceLegendLabel->Height() / 2);
}

// The three buttons are 30 px high at 38 px steps and columnWidth - 12 = 160 wide, leaving 6 px on
// each side. With top = 304 they stand at 440, 478 and 516.
void InertiaWindow::buildCommands(int left, int top)
{
    controls.massLabel = AutoLabel(Client(), "Labelmasse", "Masse", 9.75, true);
    controls.massLabel->Move(left + 6, top);
    controls.massField = new ui::TextBox(Client(), QStringLiteral("Textmasse"), QStringLiteral("5 kg"));
    controls.massField->setAccessibleName(QStringLiteral("Masse"));
    controls.massField->SetDisplayOnly();
    controls.massField->SetCentered();
    controls.massField->setGeometry(left + 6, top + 22, 70, 24);
    controls.massScroll = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("VScrollmasse"));
    controls.massScroll->setAccessibleName(QStringLiteral("Masse"));
    controls.massScroll->SetRange(minMass, maxMass);
    controls.massScroll->SetValue(46);
    controls.massScroll->SetLargeChange(10);
    // The bar runs from top to top + 120, so the buttons at top + 136 start 16 px below it.
    controls.massScroll->setGeometry(left + 100, top, 20, 120);

    const int buttonsTop = top + 136;
    controls.resetButton = new ui::CommandButton(Client(), QStringLiteral("RAZ"), QStringLiteral("R.A.Z."));
    controls.resetButton->setGeometry(left + 6, buttonsTop, columnWidth - 12, 30);
    controls.trailButton = new ui::CommandButton(Client(), QStringLiteral("Command1"),
                                                 QStringLiteral("Afficher la trajectoire"));
    controls.trailButton->setGeometry(left + 6, buttonsTop + 38, columnWidth - 12, 30);
    controls.pauseButton =
        new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("Pause"));
    controls.pauseButton->setGeometry(left + 6, buttonsTop + 76, columnWidth - 12, 30);
}

// With left = 16 and top = 608, the speed readout starts at 612 and the chronometer frame at x =
// 316.
void InertiaWindow::buildReadouts(int left, int top)
{
    controls.speedSymbolLabel = AutoLabel(Client(), "Labelvitesse1", "V = ", 20.25, true);
    controls.speedSymbolLabel->Move(left, top + 4);
    controls.speedValueLabel = AutoLabel(Client(), "Labelvitesse2", " 0", 20.25, true);
    // The speed value follows its symbol at the symbol's measured width; its unit is placed by
    // PlaceUnits.
    controls.speedValueLabel->Move(left + controls.speedSymbolLabel->Width(), top + 4);
    controls.speedUnitLabel = AutoLabel(Client(), "Labelvitesse3", "m/s", 20.25, true);

    // The chronometer in its frame, hidden until the marks are shown.
    const int chronoLeft = left + 300;
    controls.chronoFrameShape = Client()->AddShape(QStringLiteral("Shape3"));
    controls.chronoFrameShape->SetBackColor(ui::colors::White);
    controls.chronoFrameShape->SetBorderWidth(2);
    controls.chronoTitleLabel = AutoLabel(Client(), "Label4", "Chrono:", 18, true);
    controls.chronoTitleLabel->Move(chronoLeft + 10, top + 6);
    controls.chronoValueLabel = AutoLabel(Client(), "labelchrono", " 0", 18, true);
    controls.chronoValueLabel->Move(chronoLeft + 10 + controls.chronoTitleLabel->Width() + 8, top + 6);
    controls.chronoUnitLabel = AutoLabel(Client(), "Label6", " s", 18, true);
    // The frame holds the longest time a game could take to the hundredth, "Chrono: 999,99 s".
    const int widest =
        QFontMetrics(controls.chronoValueLabel->font()).horizontalAdvance(QStringLiteral("999,99"));
    // The width adds 10 px before the title, 8 between title and value, and 12 after the unit. The
    // height is the title's plus 12, which leaves 6 px above and below the title placed at top +
    // 6.
    controls.chronoFrameShape->Move(chronoLeft, top,
                                    10 + controls.chronoTitleLabel->Width() + 8 + widest +
                                        controls.chronoUnitLabel->Width() + 12,
                                    controls.chronoTitleLabel->Height() + 12);
    for (QWidget *w : {static_cast<QWidget *>(controls.chronoTitleLabel),
                       static_cast<QWidget *>(controls.chronoValueLabel),
                       static_cast<QWidget *>(controls.chronoUnitLabel)})
        w->setVisible(false);
    controls.chronoFrameShape->SetVisible(false);

    // Reads the frame's right edge, so the check boxes are placed only after the frame has its
    // final width and stand 40 px to its right.
    const int checksLeft =
        static_cast<int>(controls.chronoFrameShape->Left() + controls.chronoFrameShape->Width()) + 40;
    controls.showMarksBox =
        new ui::CheckBox(Client(), QStringLiteral("Check1"), Text("Afficher les repères jaunes"));
    controls.showMarksBox->move(checksLeft, top + 2);
    // Each box is sized to its caption after it has been moved.
    controls.showMarksBox->adjustSize();
    controls.reflectEdgesBox =
        new ui::CheckBox(Client(), QStringLiteral("Check2"), Text("Réflexion sur les bords"));
    controls.reflectEdgesBox->move(checksLeft, top + 26);
    controls.reflectEdgesBox->adjustSize();
}

// The whole layout, in the order Tab walks through it.
void InertiaWindow::buildControls()
{
    // The client's back colour is set first, so every control built after it stands on grey.
    Client()->SetBackColor(kGrey);
    buildTable();
    buildPullZone(columnLeft, margin);
    // Fixed tops 250 and 304 keep the legend and the commands clear of the F row, which starts at
    // 204 when the column's top is 8.
    buildLegend(columnLeft, 250);
    buildCommands(columnLeft, 304);
    buildReadouts(margin + 8, stripTop);

    // Reads the value labels' positions and widths, so it must come after every readout is built.
    PlaceUnits();

    // The timers come last, after every control they update exists.
    controls.tickTimer = new ui::Timer(this, QStringLiteral("Timer1"), tickInterval, true);
    controls.chronoTimer = new ui::Timer(this, QStringLiteral("Timer2"), 100, false);
}

} // namespace inertia

namespace inertia {

// Each unit follows its number, whatever the number's width.
void InertiaWindow::PlaceUnits()
{
    // The pull and chronometer units follow their values directly, while the speed unit keeps an 8
    // px gap; the values' captions start with a space.
    controls.pullUnitLabel->Move(controls.pullValueLabel->Left() + controls.pullValueLabel->Width(),
                                 controls.pullValueLabel->Top());
    controls.speedUnitLabel->Move(controls.speedValueLabel->Left() + controls.speedValueLabel->Width() + 8,
                                  controls.speedValueLabel->Top());
    controls.chronoUnitLabel->Move(controls.chronoValueLabel->Left() + controls.chronoValueLabel->Width(),
                                   controls.chronoValueLabel->Top());
}

} // namespace inertia
