#include "decay/decaywindow.h"

#include "ui/dialogs.h"
#include "ui/graduatedaxes.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace decay {

// The observation duration lies at 10/11 of the width after the margin, the initial count at 10/11
// of the plot's height: kx = (W - L) 10/11 / D, ky = H 10/11 / count.
void desintegration::ComputeScales()
{
    kx_ = (Picture2->ScaleWidth() - L_) * 10 / 11 / plottedDuration_;
    ky_ = H_ * 10 / 11 / sample_.nucleusCount();
}

void desintegration::ShowRunState()
{
    Command1->SetCaption(sample_.running() ? QStringLiteral("stop") : QStringLiteral("démarrer"));
    Timer1->SetEnabled(sample_.running());
}

void desintegration::Command2_Click()
{
    const InputError error = sample_.Validate(
        ui::TextToNumber(Text1->Text()), ui::TextToNumber(Text2->Text()), ui::TextToNumber(Text3->Text()));
    if (error != InputError::none) {
        // A run never goes on with inputs that failed: it stops before the message is shown.
        ShowRunState();
        Command1->SetDefault(false);
        Command2->SetDefault(true);
        const std::string_view message = ErrorMessage(error);
        ui::MsgBox(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), ui::OKOnly,
                   QStringLiteral("Avertissement"));
        return;
    }
    Text1->SetText(ui::NumberToText(sample_.observationDuration()));
    Text2->SetText(ui::NumberToText(sample_.halfLife()));
    Text3->SetText(ui::NumberToText(sample_.nucleusCount()));
    Text4->SetText(ui::NumberToText(sample_.nucleusCount()));
    Picture1->DrawWidth = DotWidth(sample_.nucleusCount());
    plottedDuration_ = sample_.observationDuration();
    ComputeScales();
    Timer1->SetInterval(sample_.tickInterval()); // a running run goes on, from t = 0
    curve_.clear();
    DrawDecayScreen();
    Command2->SetDefault(false);
    Command1->SetDefault(true);
}

void desintegration::Command1_Click()
{
    sample_.StartOrStop();
    ShowRunState();
}

// The nuclei given by `nucleus`(0..n-1) (an index, or -1 to skip), as dots of one colour on the
// field, drawn many at once in batches of a fixed size so that the scratch list stays small.
template <typename Nucleus> void desintegration::DrawNuclei(std::size_t n, Nucleus nucleus, ui::Color colour)
{
    constexpr std::size_t batch = 4096;
    dots_.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const int i = nucleus(k);
        if (i < 0)
            continue;
        dots_.emplace_back(sample_.nucleusX(i), sample_.nucleusY(i));
        if (dots_.size() == batch) {
            Picture1->PSets(dots_, colour);
            dots_.clear();
        }
    }
    Picture1->PSets(dots_, colour);
}

void desintegration::DecayTick()
{
    const TickResult tick = sample_.Tick(decayed_);
    if (!tick.ticked)
        return;
    PlotPoint(tick.pointTime, tick.pointCount);
    // Only the nuclei that decayed change: a green dot over each red one.
    DrawNuclei(decayed_.size(), [this](std::size_t k) { return decayed_[k]; }, stableColour);
    Text4->SetText(ui::NumberToText(sample_.remainingCount()));
    if (tick.runEnded) {
        ShowRunState();
        Command1->SetDefault(false);
        Command2->SetDefault(true);
    }
}

void desintegration::PlotPoint(double t, double n)
{
    curve_.emplace_back(t, n);
    Picture2->PSet(L_ + kx_ * t, H_ - ky_ * n, radioactiveColour);
}

void desintegration::DrawDecayScreen()
{
    ui::GraduatedAxes axes;
    axes.L = L_;
    axes.H = H_;
    axes.yLabelCentre = L_ / 2;
    axes.yTitleTop = ordonneelabel->Height();
    const double duration = plottedDuration_;
    const double count = sample_.nucleusCount();
    axes.xText = [duration](int i) { return ui::NumberToText(duration * i / 10); };
    axes.yText = [count](int i) { return ui::NumberToText(count * i / 10); };
    ui::DrawGraduatedAxes(*Picture2, axes, etiquettex, etiquettey, abscisselabel, ordonneelabel);
    Picture2->DrawWidth = 3;
    Picture2->ForeColor = radioactiveColour;

    // Every nucleus in the colour of its state, so that a repaint during or after a run shows it:
    // the radioactive ones, then the stable ones over them, as the run lays each decay over them.
    Picture1->Cls();
    const auto placed = static_cast<std::size_t>(sample_.placedCount());
    for (const bool alive : {true, false})
        DrawNuclei(
            placed, [this, alive](std::size_t i) { return sample_.nucleusAlive(int(i)) == alive ? int(i) : -1; },
            alive ? radioactiveColour : stableColour);
    Picture1->ForeColor = stableColour;
}

void desintegration::RepaintScreen()
{
    DrawDecayScreen();
    for (const auto &[t, n] : curve_)
        Picture2->PSet(L_ + kx_ * t, H_ - ky_ * n, radioactiveColour);
}

} // namespace decay
