#include "gases/bathwindow.h"

#include <algorithm>

#include "gases/temperaturecontrol.h"
#include "ui/controls.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace gases {
namespace {
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr int kSurfaceLeft = 144; // px: the surface centred on a 1024-pixel screen
constexpr int kSurfaceTop = 40;   // px
} // namespace

BathWindow::BathWindow(QWidget *parent, RandomSource random)
    : shell::SimulationWindow(QStringLiteral("bulle"), parent), flask_(WindowRandom(std::move(random)))
{
    buildControls();
    AddQuitMenu();
    OfferData([this] { return BathTable(record_); });

    // Load (the generator was reseeded as the model was made): the molecules spread at 50 °C.
    flask_.Load(controls.temperatureScroll->Value(), controls.temperatureScroll->Min());
    controls.temperatureLabel->SetCaption(Caption(LoadCaption(flask_.temperature())));
    controls.mercuryLine->Move(
        Flask::mercuryX, Flask::mercuryFoot, Flask::mercuryX,
        Flask::MercuryTop(controls.temperatureScroll->Value(), controls.temperatureScroll->Min()));

    connect(controls.temperatureScroll, &ui::ScrollBar::Change, this,
            &BathWindow::onTemperatureScrollChanged);
    connect(controls.tickTimer, &ui::Timer::Tick, this, &BathWindow::onTickTimer);
}

void BathWindow::buildControls()
{
    Client()->SetBackColor(kBlack);
    controls.topRuleLine = Client()->AddLine(QStringLiteral("Line1"));
    controls.topRuleLine->SetBorderColor(kWhite);
    controls.topRuleLine->Move(0, 12, 1024, 12);

    controls.bathSurface = new ui::Surface(Client(), 735, 429);
    controls.bathSurface->setObjectName(QStringLiteral("cadre"));
    controls.bathSurface->setAccessibleName(QString::fromUtf8("Le ballon dans le bain thermostaté"));
    controls.bathSurface->move(kSurfaceLeft, kSurfaceTop);
    controls.bathSurface->SetScaleMode(1);
    controls.bathSurface->SetPicture(
        BathPicture(controls.bathSurface->PictureSizeOf()));
    controls.bathSurface->Cls();
    controls.bathSurface->FillStyle = ui::Surface::FillSolid;
    // The drawing is the picture and the gas where the last tick left it: a hidden window keeps
    // only the molecules' places, and its gas is drawn again when it is shown.
    controls.bathSurface->SetRedraw([this] {
        if (gasDrawn_)
            DrawGas();
    });

    // The thermometer's column, its scroll bar on its right with "+" above and "-" below.
    controls.mercuryLine = controls.bathSurface->AddLine(QStringLiteral("MERCURE"));
    controls.mercuryLine->SetBorderColor(kRed);
    controls.mercuryLine->SetBorderWidth(3);
    controls.temperatureScroll = MakeTemperatureScroll(controls.bathSurface);
    controls.temperatureScroll->setGeometry(606, 40, 18, 290);
    controls.hotterLabel = new ui::Label(controls.bathSurface, QStringLiteral("Label1"), QStringLiteral("+"));
    controls.colderLabel = new ui::Label(controls.bathSurface, QStringLiteral("Label2"), QStringLiteral("-"));
    for (ui::Label *sign : {controls.hotterLabel, controls.colderLabel}) {
        sign->SetFontSpec(20.25, true);
        sign->SetTransparent();
        sign->SetAutoSize(true);
    }
    controls.hotterLabel->Move(628 * 15.0, 28 * 15.0);
    controls.colderLabel->Move(628 * 15.0, 300 * 15.0);

    controls.temperatureLabel = MakeTemperatureCaption(controls.bathSurface);
    controls.temperatureLabel->SetBackColor(kWhite);
    controls.temperatureLabel->Move(120, 120);

    controls.flaskShape = controls.bathSurface->AddShape(QStringLiteral("ballon"));
    controls.flaskShape->SetKind(ui::ShapeSprite::Circle);
    controls.flaskShape->SetVisible(false);

    controls.tickTimer = new ui::Timer(this, QStringLiteral("Timer1"), 50, true);
}

void BathWindow::placeRule()
{
    controls.topRuleLine->Move(0, 12, std::max(Client()->width(), 1024), 12);
}

void BathWindow::onTemperatureScrollChanged()
{
    flask_.SetTemperature(controls.temperatureScroll->Value(), controls.temperatureScroll->Min());
    controls.temperatureLabel->SetCaption(Caption(ScrollCaption(flask_.temperature())));
    controls.mercuryLine->Move(
        Flask::mercuryX, Flask::mercuryFoot, Flask::mercuryX,
        Flask::MercuryTop(controls.temperatureScroll->Value(), controls.temperatureScroll->Min()));
}

void BathWindow::DrawMolecules(ui::Color fill, ui::Color outline)
{
    controls.bathSurface->FillColor = fill;
    controls.bathSurface->ForeColor = outline;
    for (int i = 0; i <= Flask::nommol; ++i)
        controls.bathSurface->Circle(flask_.molX[i], flask_.molY[i], Flask::rayon);
}

void BathWindow::onTickTimer()
{
    // The molecules are painted over in white, moved, drawn again in red; the flask's outline is
    // redrawn last because the white discs bite into it.
    controls.bathSurface->FillStyle = ui::Surface::FillSolid;
    DrawMolecules(kWhite, kWhite);
    if (record_.Empty())
        RecordBath(record_, flask_); // the gas as the run starts
    flask_.Step();
    RecordBath(record_, flask_);
    DrawGas();
}

void BathWindow::DrawGas()
{
    controls.bathSurface->FillStyle = ui::Surface::FillSolid;
    DrawMolecules(kRed, kBlack);
    controls.bathSurface->FillStyle = ui::Surface::FillNone;
    controls.bathSurface->DrawWidth = 3;
    controls.bathSurface->Circle(Flask::xc, Flask::yc, Flask::rayon + Flask::rc);
    controls.bathSurface->DrawWidth = 1;
    gasDrawn_ = true;
}

} // namespace gases
