// Entry point of the widget tests: Qt runs on its offscreen platform with a screen as large as a
// classroom projector's, in French, as the program sets itself up.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/leaksuppressions.h"

namespace {
// The offscreen platform says what it cannot do (raise a window, size hints): nothing the tests
// look at, so those lines are kept out of the test output.
void QuietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVELANE_OFFSCREEN_CONFIG);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/orvelane-tests-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    // The tests never write into the user's configuration folder (the recent séances): each run has
    // one of its own, removed at the end.
    QTemporaryDir config(QDir::tempPath() + QStringLiteral("/orvelane-tests-config-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qInstallMessageHandler(QuietPlatform);
    ui::PrepareFrenchLocale();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
