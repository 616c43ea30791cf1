// Entry point of the widget tests: Qt runs on its offscreen platform with a screen as large as a
// classroom projector's, the program's French translation is loaded, and dialogs are scripted.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVELANE_OFFSCREEN_CONFIG);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
