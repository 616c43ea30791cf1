#include "gases/bulle.h"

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
constexpr int kCadreLeft = 144; // px: the surface centred on a 1024-pixel screen
constexpr int kCadreTop = 40;   // px
} // namespace

bulle::bulle(QWidget *parent, RandomSource random)
    : shell::SimulationWindow(QStringLiteral("bulle"), parent), flask_(WindowRandom(std::move(random)))
{
    buildControls();
    AddQuitMenu();

    // Load (the generator was reseeded as the model was made): the molecules spread at 50 °C.
    flask_.Load(temperatu->Value(), temperatu->Min());
    temp->SetCaption(Caption(LoadCaption(flask_.temperature())));
    MERCURE->Move(Flask::mercuryX, Flask::mercuryFoot, Flask::mercuryX,
                  Flask::MercuryTop(temperatu->Value(), temperatu->Min()));

    connect(temperatu, &ui::ScrollBar::Change, this, &bulle::temperatu_Change);
    connect(Timer1, &ui::Timer::Tick, this, &bulle::Timer1_Timer);
}

void bulle::buildControls()
{
    Client()->SetBackColor(kBlack);
    Line1 = Client()->AddLine(QStringLiteral("Line1"));
    Line1->SetBorderColor(kWhite);
    Line1->Move(0, 12, 1024, 12);

    cadre = new ui::Surface(Client(), 735, 429);
    cadre->setObjectName(QStringLiteral("cadre"));
    cadre->setAccessibleName(QString::fromUtf8("Le ballon dans le bain thermostaté"));
    cadre->move(kCadreLeft, kCadreTop);
    cadre->SetScaleMode(1);
    cadre->SetPicture(BathPicture(cadre->InnerWidth(), cadre->InnerHeight()));
    cadre->Cls();
    cadre->FillStyle = ui::Surface::FillSolid;

    // The thermometer's column, its scroll bar on its right with "+" above and "-" below.
    MERCURE = cadre->AddLine(QStringLiteral("MERCURE"));
    MERCURE->SetBorderColor(kRed);
    MERCURE->SetBorderWidth(3);
    temperatu = MakeTemperatureScroll(cadre);
    temperatu->setGeometry(606, 40, 18, 290);
    Label1 = new ui::Label(cadre, QStringLiteral("Label1"), QStringLiteral("+"));
    Label2 = new ui::Label(cadre, QStringLiteral("Label2"), QStringLiteral("-"));
    for (ui::Label *sign : {Label1, Label2}) {
        sign->SetFontSpec(20.25, true);
        sign->SetTransparent();
        sign->SetAutoSize(true);
    }
    Label1->Move(628 * 15.0, 28 * 15.0);
    Label2->Move(628 * 15.0, 300 * 15.0);

    temp = MakeTemperatureCaption(cadre);
    temp->SetBackColor(kWhite);
    temp->Move(120, 120);

    ballon = cadre->AddShape(QStringLiteral("ballon"));
    ballon->SetKind(ui::ShapeSprite::Circle);
    ballon->SetVisible(false);

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 50, true);
}

void bulle::placeRule()
{
    Line1->Move(0, 12, std::max(Client()->width(), 1024), 12);
}

void bulle::temperatu_Change()
{
    flask_.SetTemperature(temperatu->Value(), temperatu->Min());
    temp->SetCaption(Caption(ScrollCaption(flask_.temperature())));
    MERCURE->Move(Flask::mercuryX, Flask::mercuryFoot, Flask::mercuryX,
                  Flask::MercuryTop(temperatu->Value(), temperatu->Min()));
}

void bulle::DrawMolecules(ui::Color fill, ui::Color outline)
{
    cadre->FillColor = fill;
    cadre->ForeColor = outline;
    for (int i = 0; i <= Flask::nommol; ++i)
        cadre->Circle(flask_.molX[i], flask_.molY[i], Flask::rayon);
}

void bulle::Timer1_Timer()
{
    // The molecules are painted over in white, moved, drawn again in red; the flask's outline is
    // redrawn last because the white discs bite into it.
    cadre->FillStyle = ui::Surface::FillSolid;
    DrawMolecules(kWhite, kWhite);
    flask_.Step();
    DrawMolecules(kRed, kBlack);
    cadre->FillStyle = ui::Surface::FillNone;
    cadre->DrawWidth = 3;
    cadre->Circle(Flask::xc, Flask::yc, Flask::rayon + Flask::rc);
    cadre->DrawWidth = 1;
}

} // namespace gases
