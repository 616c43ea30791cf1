// Every window on a projector (run with QT_SCALE_FACTOR=1.40625, the factor of a 1920 x 1080
// screen): each background picture (the Earth, the apparatus, the bath, the counter, the grids...)
// is drawn at the device resolution, as sharp as the figures over it, never a design-size picture
// smoothed up.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/windowcatalog.h"
#include "satellites/chooserwindow.h"
#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "shell/homewindow.h"
#include "shell/simulationwindow.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/surface.h"
#include "waves/ropewindow.h"
#include "waves/superpositionwindow.h"

namespace {

// Returns how many background pictures the window's surfaces hold, each checked.
int ExpectSharpPictures(const QWidget *window)
{
    int pictures = 0;
    for (const ui::Surface *surface : window->findChildren<ui::Surface *>()) {
        if (surface->Picture().isNull())
            continue;
        ++pictures;
        EXPECT_EQ(surface->Picture().size(), surface->Image().size()) << surface->objectName().toStdString();
        EXPECT_FALSE(surface->PictureSmoothed()) << surface->objectName().toStdString();
    }
    return pictures;
}

} // namespace

TEST(ScaledWindows, BackgroundPicturesAreDrawnAtTheDeviceResolution)
{
    ASSERT_GT(qApp->devicePixelRatio(), 1.0);
    ui::ScriptedDialogs dialogs;
    shell::HomeWindow home(app::Windows());
    int pictures = 0;
    for (const auto &[name, factory] : app::Windows()) {
        SCOPED_TRACE(name.toStdString());
        home.OpenWindow(name);
        shell::SimulationWindow *window = home.Window(name);
        ASSERT_NE(window, nullptr);
        pictures += ExpectSharpPictures(window);
        if (auto *chooser = qobject_cast<satellites::ChooserWindow *>(window)) {
            chooser->onNearClicked();
            pictures += ExpectSharpPictures(chooser->Near());
            chooser->Near()->hide();
            chooser->onFarClicked();
            pictures += ExpectSharpPictures(chooser->Far());
            chooser->Far()->hide();
        }
        if (auto *rope = qobject_cast<waves::RopeWindow *>(window)) {
            rope->onSuperpositionTriggered();
            ASSERT_NE(rope->OpenedSuperpositionWindow(), nullptr);
            pictures += ExpectSharpPictures(rope->OpenedSuperpositionWindow());
            rope->OpenedSuperpositionWindow()->hide();
        }
        window->hide();
    }
    // The titration's bands and apparatus, the counter, the bath, the Earths, the grids...
    EXPECT_GE(pictures, 10);
}
