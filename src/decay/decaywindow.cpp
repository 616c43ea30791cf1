#include "decay/decaywindow.h"

#include "ui/dialogs.h"
#include "ui/graduatedaxes.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace decay {

// The observation duration lies at 10/11 of the width after the margin, the initial count at 10/11
// of the plot's height: with W the width, L the margin and H the height, (W - L) 10/11 / D px per s
// and H 10/11 / count px per nucleus.
void DecayWindow::ComputeScales()
{
    timeScale_ = (controls.plotSurface->ScaleWidth() - plotMargin_) * 10 / 11 / plottedDuration_;
    countScale_ = plotHeight_ * 10 / 11 / sample_.nucleusCount();
}

void DecayWindow::ShowRunState()
{
    controls.startStopButton->SetCaption(sample_.running() ? QStringLiteral("stop")
                                                           : QStringLiteral("démarrer"));
    controls.tickTimer->SetEnabled(sample_.running());
    controls.tickTimer->SetTicksLeft(sample_.TicksLeft()); // the run ends on time
}

void DecayWindow::onValidateClicked()
{
    validate({ui::TextToNumber(controls.durationField->Text()), ui::TextToNumber(controls.halfLifeField->Text()),
              ui::TextToNumber(controls.initialCountField->Text())});
}

void DecayWindow::validate(const Settings &inputs)
{
    const InputError error = sample_.Validate(inputs.observationDuration, inputs.halfLife, inputs.initialCount);
    if (error != InputError::none) {
        // A run never goes on with inputs that failed: it stops before the message is shown.
        ShowRunState();
        controls.startStopButton->SetDefault(false);
        controls.validateButton->SetDefault(true);
        const std::string_view message = ErrorMessage(error);
        ui::MsgBox(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), ui::OKOnly,
                   QStringLiteral("Avertissement"));
        return;
    }
    controls.durationField->SetText(ui::NumberToText(sample_.observationDuration()));
    controls.halfLifeField->SetText(ui::NumberToText(sample_.halfLife()));
    controls.initialCountField->SetText(ui::NumberToText(sample_.nucleusCount()));
    controls.remainingCountField->SetText(ui::NumberToText(sample_.nucleusCount()));
    controls.fieldSurface->DrawWidth = DotWidth(sample_.nucleusCount());
    plottedDuration_ = sample_.observationDuration();
    ComputeScales();
    controls.tickTimer->SetInterval(sample_.tickInterval()); // a running run goes on, from t = 0
    controls.tickTimer->SetTicksLeft(sample_.TicksLeft());
    curve_.clear();
    run_.Clear();
    DrawDecayScreen();
    controls.validateButton->SetDefault(false);
    controls.startStopButton->SetDefault(true);
}

Settings DecayWindow::CurrentSettings() const
{
    return {sample_.observationDuration(), sample_.halfLife(), sample_.nucleusCount()};
}

void DecayWindow::ApplySettings(const Settings &settings)
{
    if (sample_.running())
        onStartStopClicked();
    validate(settings);
}

void DecayWindow::onStartStopClicked()
{
    if (!sample_.StartOrStop() && sample_.inputsValid()) // a pause: the exact count
        controls.remainingCountField->SetText(ui::NumberToText(sample_.remainingCount()));
    ShowRunState();
}

// The nuclei given by `nucleus`(0..n-1) (an index, or -1 to skip), as dots of one colour on the
// field, drawn many at once in batches of a fixed size so that the scratch list stays small.
template <typename Nucleus> void DecayWindow::DrawNuclei(std::size_t n, Nucleus nucleus, ui::Color colour)
{
    constexpr std::size_t batch = 4096;
    dots_.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const int i = nucleus(k);
        if (i < 0)
            continue;
        dots_.emplace_back(sample_.nucleusX(i), sample_.nucleusY(i));
        if (dots_.size() == batch) {
            controls.fieldSurface->PSets(dots_, colour);
            dots_.clear();
        }
    }
    controls.fieldSurface->PSets(dots_, colour);
}

void DecayWindow::DecayTick()
{
    const TickResult tick = sample_.Tick(decayed_);
    if (!tick.ticked)
        return;
    RecordTick(run_, tick, sample_);
    PlotPoint(tick.pointTime, tick.pointCount);
    // Only the nuclei that decayed change: a green dot over each red one.
    DrawNuclei(decayed_.size(), [this](std::size_t k) { return decayed_[k]; }, stableColour);
    // A count that changes at every frame cannot be read, and laying out and painting it costs
    // more than the rest of the run: during a run the readout follows the count ten times a
    // second, after the last of the ticks the timer delivers at once; the end of the run and a
    // pause show the exact count.
    if (tick.runEnded || (!controls.tickTimer->MoreTicksFollow() &&
                          (!readoutShown_.isValid() || readoutShown_.hasExpired(readoutPeriodMs)))) {
        controls.remainingCountField->SetText(ui::NumberToText(sample_.remainingCount()));
        readoutShown_.start();
    }
    if (tick.runEnded) {
        ShowRunState();
        controls.startStopButton->SetDefault(false);
        controls.validateButton->SetDefault(true);
    }
}

void DecayWindow::PlotPoint(double t, double n)
{
    curve_.emplace_back(t, n);
    controls.plotSurface->PSet(plotMargin_ + timeScale_ * t, plotHeight_ - countScale_ * n,
                               radioactiveColour);
}

void DecayWindow::DrawDecayScreen()
{
    ui::GraduatedAxes axes;
    axes.L = plotMargin_;
    axes.H = plotHeight_;
    axes.yLabelCentre = plotMargin_ / 2;
    axes.yTitleTop = controls.countAxisLabel->Height();
    const double duration = plottedDuration_;
    const double count = sample_.nucleusCount();
    axes.xText = [duration](int i) { return ui::NumberToText(duration * i / 10); };
    axes.yText = [count](int i) { return ui::NumberToText(count * i / 10); };
    ui::DrawGraduatedAxes(*controls.plotSurface, axes, controls.timeGraduationLabel,
                          controls.countGraduationLabel, controls.timeAxisLabel, controls.countAxisLabel);
    controls.plotSurface->DrawWidth = 3;
    controls.plotSurface->ForeColor = radioactiveColour;

    // Every nucleus in the colour of its state, so that a repaint during or after a run shows it:
    // the radioactive ones, then the stable ones over them, as the run lays each decay over them.
    controls.fieldSurface->Cls();
    const auto placed = static_cast<std::size_t>(sample_.placedCount());
    for (const bool alive : {true, false})
        DrawNuclei(
            placed, [this, alive](std::size_t i) { return sample_.nucleusAlive(int(i)) == alive ? int(i) : -1; },
            alive ? radioactiveColour : stableColour);
    controls.fieldSurface->ForeColor = stableColour;
}

void DecayWindow::RepaintScreen()
{
    DrawDecayScreen();
    for (const auto &[t, n] : curve_)
        controls.plotSurface->PSet(plotMargin_ + timeScale_ * t, plotHeight_ - countScale_ * n,
                                   radioactiveColour);
}

} // namespace decay
