// The random-input stress test. `make test` runs a short pass with a fixed seed; `make stress`
// runs it for minutes under the sanitizers with a new seed. The environment chooses:
//   ORVELANE_STRESS_SEED     the seed (a fixed one by default)
//   ORVELANE_STRESS_EVENTS   how many events to send (3000 by default, when no duration is given)
//   ORVELANE_STRESS_SECONDS  how long to send events for, instead of a number of them
//   ORVELANE_STRESS_VERBOSE  1 to print every event as it is sent
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#include "app/windowcatalog.h"
#include "driver.h"
#include "eventlog.h"
#include "ui/application.h"
#include "ui/diagnostics.h"
#include "ui/timer.h"

namespace {

// Qt's warnings under random input are worth seeing once each, not a thousand times; a fatal one
// prints the event log before the program ends.
QtMessageHandler previousHandler = nullptr;
QStringList warnings;

void Messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.contains(QLatin1String("OpenType support missing"))) // fonts without shaping for a script typed
        return;
    if (type == QtFatalMsg) {
        stress::Log().Print(2, qPrintable(QStringLiteral("Qt fatal message: ") + message));
        previousHandler(type, context, message);
        return;
    }
    if (!warnings.contains(message)) {
        warnings << message;
        std::fprintf(stderr, "stress: Qt says: %s\n", qPrintable(message));
    }
}

std::uint64_t Setting(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

bool ended = false;
void ProgramEnded() { ended = true; }

} // namespace

TEST(Stress, RandomInputOnEveryWindow)
{
    const std::uint64_t seed = Setting("ORVELANE_STRESS_SEED", 20040501);
    const double seconds = static_cast<double>(Setting("ORVELANE_STRESS_SECONDS", 0));
    const long events = static_cast<long>(Setting("ORVELANE_STRESS_EVENTS", seconds > 0 ? 0 : 3000));
    std::printf("stress: seed %llu, %s\n", static_cast<unsigned long long>(seed),
                seconds > 0 ? qPrintable(QStringLiteral("%1 s").arg(seconds))
                            : qPrintable(QStringLiteral("%1 events").arg(events)));
    std::fflush(stdout);

    stress::InstallCrashReport();
    stress::StartWatchdog(180);
    previousHandler = qInstallMessageHandler(Messages);
    ui::SetEndProgramHook(ProgramEnded); // "Oui" to the home window's prompt: the driver starts again
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    stress::Driver driver(home, seed, folder.path());
    driver.OpenEveryWindow();
    QElapsedTimer clock;
    clock.start();
    const bool passed = driver.Run(events, seconds);
    const double elapsed = clock.elapsed() / 1000.0;

    std::printf("stress: %ld events in %.1f s (%.0f per second), %ld timer ticks, %ld dialogs answered\n",
                driver.EventsSent(), elapsed, driver.EventsSent() / std::max(elapsed, 1e-3), driver.TicksRun(),
                driver.DialogsAnswered());
    std::printf("stress: events by window: %s\n", qPrintable(driver.WindowsVisited().join(QStringLiteral(", "))));
    EXPECT_TRUE(passed) << "seed " << seed << ": " << driver.Failure().toStdString();

    qInstallMessageHandler(previousHandler);
    ui::SetEndProgramHook(nullptr);
    ui::Timer::StopAll();
}
