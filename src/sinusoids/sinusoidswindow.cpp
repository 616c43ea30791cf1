#include "sinusoids/sinusoidswindow.h"

#include <algorithm>
#include <cmath>

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace sinusoids {
namespace {

constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr double unitsPerPixel = ui::Canvas::kLayoutUnitsPerPixel;

} // namespace

additionsinus1::additionsinus1(QWidget *parent) : shell::SimulationWindow(QStringLiteral("additionsinus1"), parent)
{
    AddQuitMenu();
    AddHelpMenu();
    Client()->SetBackColor(ui::RGB(224, 224, 224));
    buildSmallScreens();
    buildBoard();
    connectHandlers();

    // Load: the board's scale from its scroll bar, the fundamental alone; each amplitude scroll bar
    // takes its step from the position it had, then the position of its amplitude, whose Change
    // redraws everything.
    model_.boardScale = SineSum::BoardScaleOfScroll(VScroll2->Value(), VScroll2->Max());
    model_.sineAmplitude = {0, 1, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= sineCount; ++k) {
        ui::ScrollBar *scroll = VScroll1[k];
        scroll->SetRange(scroll->Min(), 50);
        scroll->SetLargeChange(ui::RoundToInteger(scroll->Value() / 5.0));
        scroll->SetValue(SineSum::ScrollOfAmplitude(model_.sineAmplitude[k], scroll->Max()));
        const double height = SineSum::BarHeight(model_.sineAmplitude[k]);
        PlaceBar(k, barZero - height, height);
    }
}

void additionsinus1::PlaceBar(int k, double top, double height)
{
    ui::ShapeSprite *bar = Shape1[k];
    bar->Move(bar->Left(), top / unitsPerPixel, bar->Width(), height / unitsPerPixel);
    bar->SetVisible(height > 0);
}

void additionsinus1::Draw(bool smallScreens)
{
    if (smallScreens)
        for (int k = 1; k <= sineCount; ++k)
            petitecran[k]->Cls();
    Tableau->Cls();
    const double wb = Tableau->ScaleWidth();
    const double hb = Tableau->ScaleHeight();
    Tableau->DrawWidth = 1;
    Tableau->ForeColor = kBlack;
    Tableau->Line(0, hb / 2, wb, hb / 2);
    Tableau->DrawWidth = 2;
    Tableau->ForeColor = kWhite;

    // Every small screen takes the size of the first.
    const double ws = petitecran[1]->ScaleWidth();
    const double hs = petitecran[1]->ScaleHeight();
    for (int j = 0; j <= boardSamples; ++j) {
        const double sum = model_.Sample(SineSum::SampleTime(j));
        if (smallScreens)
            for (int k = 1; k <= sineCount; ++k)
                petitecran[k]->PSet(ws * j / boardSamples, hs / 2 - (hs / 2) * model_.sineValue[k]);
        Tableau->PSet(wb * j / boardSamples, hb / 2 - model_.boardScale * hb * sum);
    }
}

void additionsinus1::FullRedraw() { Draw(true); }

void additionsinus1::BoardRedraw() { Draw(false); }

void additionsinus1::VScroll1_Change(int k)
{
    ui::ScrollBar *scroll = VScroll1[k];
    const double a = SineSum::AmplitudeOfScroll(scroll->Value(), scroll->Max());
    model_.sineAmplitude[k] = a;
    PlaceBar(k, SineSum::BarTop(a), SineSum::BarHeight(a));
    FullRedraw();
}

void additionsinus1::VScroll2_Change()
{
    model_.boardScale = SineSum::BoardScaleOfScroll(VScroll2->Value(), VScroll2->Max());
    BoardRedraw();
}

void additionsinus1::ShowReadout(double x, double y)
{
    // A drag carried past the board's edge (or a press on its border) reads the time of the edge,
    // and the readout stays whole on the board, even with the pointer at its top.
    x = std::clamp(x, 0.0, Tableau->ScaleWidth());
    y = std::clamp(y, 0.0, Tableau->ScaleHeight());
    curseur->SetCaption(QStringLiteral(" t = ") +
                        ui::NumberToText(SineSum::ReadoutTime(x, Tableau->ScaleWidth())) + QStringLiteral(" s"));
    curseur->SetTop(std::max(y - curseur->Height(), 0.0));
    curseur->show();
    curseur->SetLeft(x > Tableau->ScaleWidth() - curseur->Width() ? x - curseur->Width() : x);
}

void additionsinus1::Tableau_MouseDown(int, int, double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y))
        ShowReadout(x, y);
}

void additionsinus1::Tableau_MouseMove(int button, int, double x, double y)
{
    if (button == ui::LeftButton && std::isfinite(x) && std::isfinite(y))
        ShowReadout(x, y);
    else
        curseur->hide();
    if (curseur->isVisibleTo(Tableau))
        BoardRedraw();
}

void additionsinus1::Tableau_MouseUp(int, int, double, double)
{
    curseur->hide();
    BoardRedraw();
}

} // namespace sinusoids
