/*
 * Validates changed inputs in a decay window, then checks through the séance round trip that a
 * fresh window gets the same settings and starts stopped at t = 0, with every nucleus there, even
 * though a run of 20 ticks was driven through the round trip.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "decay/decaywindow.h"
#include "seanceroundtrip.h"
#include "ui/controls.h"
#include "ui/random.h"
#include "ui/timer.h"

using decay::DecayWindow;

namespace {

// Both the first window and every fresh one from the factory open on the same home widget.
std::unique_ptr<DecayWindow> OpenedWindow(QWidget *home)
{
    auto window = std::make_unique<DecayWindow>();
    window->Open(home);
    return window;
}

} // namespace

TEST(DecaySeance, TheValidatedInputsComeBackInAFreshWindowAndAfterARun)
{
    num::SeedRandom(1);
    QWidget home;
    auto window = OpenedWindow(&home);
    // Every input changed from its default; the duration is no decimal fraction.
    window->controls.durationField->setText(QStringLiteral("0,30000000000000004"));
    window->controls.halfLifeField->setText(QStringLiteral("1e-3"));
    window->controls.initialCountField->setText(QStringLiteral("99999"));
    window->controls.validateButton->click();
    // The comma text must parse to this exact double, not to 0.3, so the round trip has to keep
    // every digit.
    const decay::Settings expected{0.30000000000000004, 1e-3, 99999};
    ASSERT_EQ(window->CurrentSettings(), expected);

    auto fresh = seancetest::ExpectRoundTrip<DecayWindow>(
        *window, [&home] { return OpenedWindow(&home); },
        [](DecayWindow &w) {
            w.controls.startStopButton->click();
            for (int i = 0; i < 20; ++i)
                w.DecayTick();
        });
    EXPECT_EQ(fresh->CurrentSettings(), expected);
    // Back at the start: stopped, every nucleus there, time at 0, ready to start.
    EXPECT_FALSE(fresh->Model().running());
    EXPECT_FALSE(fresh->controls.tickTimer->Enabled());
    // All 99999 remain, so the fresh window has not decayed any nucleus.
    EXPECT_EQ(fresh->Model().remainingCount(), 99999);
    EXPECT_EQ(fresh->Model().elapsedTime(), 0);
}
