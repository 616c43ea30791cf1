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

SinusoidsWindow::SinusoidsWindow(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("additionsinus1"), parent)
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
    model_.boardScale =
        SineSum::BoardScaleOfScroll(controls.boardScaleScroll->Value(), controls.boardScaleScroll->Max());
    model_.sineAmplitude = {0, 1, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= sineCount; ++k) {
        ui::ScrollBar *scroll = controls.amplitudeScrolls[k];
        scroll->SetRange(scroll->Min(), 50);
        scroll->SetLargeChange(ui::RoundToInteger(scroll->Value() / 5.0));
        scroll->SetValue(SineSum::ScrollOfAmplitude(model_.sineAmplitude[k], scroll->Max()));
        const double height = SineSum::BarHeight(model_.sineAmplitude[k]);
        PlaceBar(k, barZero - height, height);
    }

    // The sum computed afresh at the time under each of the board's pixel columns, not read from
    // the drawing.
    OfferData([this] { return SumTable(model_, controls.boardSurface->InnerWidth()); });
    OfferMoreData(QStringLiteral("Copier les amplitudes"), QStringLiteral("copieramplitudes"),
                  [this] { return ComponentsTable(model_); });
}

void SinusoidsWindow::PlaceBar(int k, double top, double height)
{
    ui::ShapeSprite *bar = controls.amplitudeBars[k];
    bar->Move(bar->Left(), top / unitsPerPixel, bar->Width(), height / unitsPerPixel);
    bar->SetVisible(height > 0);
}

void SinusoidsWindow::Draw(bool smallScreens)
{
    if (smallScreens)
        for (int k = 1; k <= sineCount; ++k)
            controls.sineScreens[k]->Cls();
    controls.boardSurface->Cls();
    const double wb = controls.boardSurface->ScaleWidth();
    const double hb = controls.boardSurface->ScaleHeight();
    controls.boardSurface->DrawWidth = 1;
    controls.boardSurface->ForeColor = kBlack;
    controls.boardSurface->Line(0, hb / 2, wb, hb / 2);
    controls.boardSurface->DrawWidth = 2;
    controls.boardSurface->ForeColor = kWhite;

    // Every small screen takes the size of the first.
    const double ws = controls.sineScreens[1]->ScaleWidth();
    const double hs = controls.sineScreens[1]->ScaleHeight();
    for (int j = 0; j <= boardSamples; ++j) {
        const double sum = model_.Sample(SineSum::SampleTime(j));
        if (smallScreens)
            for (int k = 1; k <= sineCount; ++k)
                controls.sineScreens[k]->PSet(ws * j / boardSamples, hs / 2 - (hs / 2) * model_.sineValue[k]);
        controls.boardSurface->PSet(wb * j / boardSamples, hb / 2 - model_.boardScale * hb * sum);
    }
}

void SinusoidsWindow::FullRedraw() { Draw(true); }

void SinusoidsWindow::BoardRedraw() { Draw(false); }

void SinusoidsWindow::onAmplitudeScrollChanged(int k)
{
    ui::ScrollBar *scroll = controls.amplitudeScrolls[k];
    const double a = SineSum::AmplitudeOfScroll(scroll->Value(), scroll->Max());
    model_.sineAmplitude[k] = a;
    PlaceBar(k, SineSum::BarTop(a), SineSum::BarHeight(a));
    FullRedraw();
}

void SinusoidsWindow::onBoardScaleScrollChanged()
{
    model_.boardScale =
        SineSum::BoardScaleOfScroll(controls.boardScaleScroll->Value(), controls.boardScaleScroll->Max());
    BoardRedraw();
}

void SinusoidsWindow::ShowReadout(double x, double y)
{
    // A drag carried past the board's edge (or a press on its border) reads the time of the edge,
    // and the readout stays whole on the board, even with the pointer at its top.
    x = std::clamp(x, 0.0, controls.boardSurface->ScaleWidth());
    y = std::clamp(y, 0.0, controls.boardSurface->ScaleHeight());
    controls.timeReadout->SetCaption(
        QStringLiteral(" t = ") +
        ui::NumberToText(SineSum::ReadoutTime(x, controls.boardSurface->ScaleWidth())) +
        QStringLiteral(" s"));
    controls.timeReadout->SetTop(std::max(y - controls.timeReadout->Height(), 0.0));
    controls.timeReadout->show();
    controls.timeReadout->SetLeft(x > controls.boardSurface->ScaleWidth() - controls.timeReadout->Width()
                                      ? x - controls.timeReadout->Width()
                                      : x);
}

void SinusoidsWindow::onBoardMouseDown(int, int, double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y))
        ShowReadout(x, y);
}

void SinusoidsWindow::onBoardMouseMove(int button, int, double x, double y)
{
    if (button == ui::LeftButton && std::isfinite(x) && std::isfinite(y))
        ShowReadout(x, y);
    else
        controls.timeReadout->hide();
    if (controls.timeReadout->isVisibleTo(controls.boardSurface))
        BoardRedraw();
}

void SinusoidsWindow::onBoardMouseUp(int, int, double, double)
{
    controls.timeReadout->hide();
    BoardRedraw();
}

} // namespace sinusoids
