#include "modes/modeswindow.h"

#include <QMenuBar>
#include <cmath>

#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace modes {
namespace {

constexpr int modeInnerWidth = 361;  // px, Ecran(1) inside its border
constexpr int modeInnerHeight = 93;  // px
constexpr int scopeInnerWidth = 342; // px, ecranoscillo inside its border
constexpr int scopeInnerHeight = 274;
constexpr ui::Color kScopePen = ui::RGB(255, 0, 0);

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

Harmoniques::Harmoniques(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("Harmoniques"), parent),
      model_(modeInnerWidth, modeInnerHeight, scopeInnerWidth, scopeInnerHeight)
{
    AddQuitMenu();
    Optio = ui::AddMenuCommand(menuBar(), QStringLiteral("Option"), QStringLiteral("Optio"));
    AddHelpMenu();

    Client()->SetBackColor(ui::RGB(224, 224, 224));
    buildScreens();
    buildAmplitudeControls();
    buildScope(545, 8);
    buildCharacteristics(545, 360);
    buildSpectrum(545, 636);
    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 20, true);
    Timer2 = new ui::Timer(this, QStringLiteral("Timer2"), 20, false);
    connectHandlers();
    buildTabOrder();

    // Load: the string's characteristics, the time base (its scroll bar's Change restarts the
    // sweep), the cursor where curseur(1) stands, the amplitudes from their scroll bars, the
    // oscilloscope's pen and the spectrum.
    ToLabel->SetCaption(Text("Période du fondamental: To =") +
                        ui::NumberToText(ui::RoundHalfEven(fundamentalPeriod, 2)) + QStringLiteral(" s"));
    LLabel->SetCaption(QStringLiteral("Longueur L =") + ui::NumberToText(ui::RoundHalfEven(stringLength, 2)) +
                       QStringLiteral(" m"));
    CLabel->SetCaption(Text("Célérité c =") + ui::NumberToText(ui::RoundHalfEven(waveSpeed, 2)) +
                       QStringLiteral(" m.s-1"));
    model_.timeBase = 1;
    basetempstext->SetText(ui::NumberToText(ui::RoundHalfEven(model_.timeBase, 2)));
    basetempsscroll->SetValue(model_.ScrollOfTimeBase(basetempsscroll->Max()));
    model_.PlaceCursor(1, curseur[1]->x() - ui::Canvas::kSunkenBorder);
    for (int n = 1; n <= modeCount; ++n) {
        model_.modeAmplitude[n] =
            StringModes::AmplitudeOfScroll(amplitudescroll[n]->Value(), amplitudescroll[n]->Max());
        amplitudetext[n]->SetText(ui::NumberToText(model_.modeAmplitude[n]));
        SetSpectrumBar(n);
    }
    ecranoscillo->DrawWidth = 2;
    ecranoscillo->ForeColor = kScopePen;
    Check1_Click();
    DrawModes();
}

void Harmoniques::SetSpectrumBar(int n)
{
    const double height = model_.SpectrumHeight(n);
    ui::ShapeSprite *bar = amplispectre[n];
    bar->Move(bar->Left(), spectrumBase_ - height, bar->Width(), height);
    bar->SetVisible(height > 0);
}

void Harmoniques::DrawModes()
{
    for (int n = 1; n <= sumScreen; ++n)
        Ecran[n]->Cls();
    const int points = model_.PointCount();
    for (int i = 0; i < points; ++i) {
        const double x = model_.PointAbscissa(i);
        const double px = model_.pixelsPerMetre * x;
        double sum = 0;
        for (int n = 1; n <= modeCount; ++n) {
            const double y = model_.Displacement(n, x);
            sum += y;
            Ecran[n]->PSet(px, model_.ModeY(y, Ecran[n]->ScaleHeight()));
        }
        Ecran[sumScreen]->PSet(px, model_.SumY(sum, Ecran[sumScreen]->ScaleHeight()));
    }
}

void Harmoniques::Timer1_Timer()
{
    model_.AdvanceAnimation();
    DrawModes();
}

void Harmoniques::RestartSweep()
{
    model_.RestartSweep();
    ecranoscillo->Cls(); // the graticule stays
}

void Harmoniques::Timer2_Timer()
{
    // The oscilloscope follows the string: nothing moves while the animation is paused.
    if (!Timer1->Enabled())
        return;
    const ScopeStep step = model_.AdvanceScope();
    if (step.restarted)
        ecranoscillo->Cls();
    if (step.firstSample)
        ecranoscillo->PSet(step.toX, step.toY);
    else
        ecranoscillo->Line(step.fromX, step.fromY, step.toX, step.toY);
}

void Harmoniques::amplitudescroll_Change(int n)
{
    ui::ScrollBar *scroll = amplitudescroll[n];
    model_.modeAmplitude[n] = StringModes::AmplitudeOfScroll(scroll->Value(), scroll->Max());
    amplitudetext[n]->SetText(ui::NumberToText(ui::RoundHalfEven(model_.modeAmplitude[n], 2)));
    SetSpectrumBar(n);
    // The screens show the new amplitude at once, even while the animation is paused.
    DrawModes();
}

void Harmoniques::basetempsscroll_Change()
{
    model_.timeBase = StringModes::TimeBaseOfScroll(basetempsscroll->Value(), basetempsscroll->Max());
    basetempstext->SetText(ui::NumberToText(ui::RoundHalfEven(model_.timeBase, 2)));
    RestartSweep();
}

void Harmoniques::echelleverticaleosciloscroll_Change()
{
    model_.SetVerticalScaleFromScroll(echelleverticaleosciloscroll->Value(), echelleverticaleosciloscroll->Max());
    RestartSweep();
}

void Harmoniques::Ecran_MouseDown(int k, int, int, double x, double)
{
    if (!Ecran.Contains(k) || !std::isfinite(x))
        return;
    for (auto &[index, bar] : curseur)
        bar->hide();
    model_.PlaceCursor(k, x);
    QPushButton *bar = curseur[k];
    bar->move(Ecran[k]->PixelOf(x - 1, 0).x() + ui::Canvas::kSunkenBorder, bar->y());
    bar->show();
    RestartSweep();
}

void Harmoniques::Form_Click()
{
    for (auto &[index, bar] : curseur)
        bar->hide();
    model_.PlaceCursor(0, 0);
    RestartSweep();
}

void Harmoniques::onoff_Click(int index)
{
    if (index == 0) {
        onoff[0]->hide();
        onoff[1]->show();
        Timer2->SetEnabled(true);
        scopeOn_ = 1;
    } else {
        onoff[1]->hide();
        onoff[0]->show();
        Timer2->SetEnabled(false);
        scopeOn_ = 0;
        RestartSweep();
    }
}

void Harmoniques::Command1_Click()
{
    if (Command1->Caption() != QStringLiteral("REPRENDRE")) {
        Command1->SetCaption(QStringLiteral("REPRENDRE"));
        Timer1->SetEnabled(false);
        Timer2->SetEnabled(false);
    } else {
        Command1->SetCaption(QStringLiteral("PAUSE"));
        Timer1->SetEnabled(true);
        if (scopeOn_ == 1)
            Timer2->SetEnabled(true);
    }
}

void Harmoniques::Check1_Click()
{
    const bool masked = Check1->Value() == 0;
    masque->setVisible(masked);
    // A hidden screen takes no keyboard focus either.
    Ecran[sumScreen]->setFocusPolicy(masked ? Qt::NoFocus : Qt::StrongFocus);
}

void Harmoniques::Optio_Click()
{
    const QString answer =
        ui::InputBox(Text("Nombre de marques sur la corde (entre 20 et 100). Valeur actuelle:") +
                     ui::NumberToText(model_.markIntervals));
    // Anything but a number from 20 to 100 (text, NaN, an infinity, Cancel) changes nothing, silently.
    if (model_.SetMarkIntervals(ui::TextToNumber(answer)))
        DrawModes();
}

} // namespace modes
