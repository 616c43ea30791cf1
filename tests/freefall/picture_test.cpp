// The picture of the free-fall window for a worksheet, taken through its "Image" menu: at the
// screen's resolution (run at factor 1 and, with QT_SCALE_FACTOR, at 1.5), with the trace drawn,
// saved all or nothing.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

#include "freefall/freefallwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/surface.h"

using namespace freefall;

namespace {

double Factor()
{
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    return f > 0 ? f : 1.0;
}

int CountCyan(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == 0x00FFFF;
    return n;
}

struct Picture : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    FreeFallWindow window;
    QTemporaryDir dir;
    Picture()
    {
        window.Open(nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.controls.speedScroll->SetValue(1139); // falls back after a long arc of cyan trace points
        window.controls.fireButton->click();
        for (int tick = 0; tick < 40; ++tick)
            window.onMotionTimer();
    }
    ~Picture() override { window.hide(); }
};

} // namespace

TEST_F(Picture, SavedAsPngAtTheScreensResolutionWithTheTrace)
{
    const QString path = dir.filePath(QStringLiteral("chute.png"));
    dialogs.AnswerFile(path);
    window.SavePictureAction()->trigger();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "Save");
    EXPECT_EQ(dialogs.Log()[0].title, "Enregistrer l'image");
    EXPECT_EQ(dialogs.Log()[0].filter, "Images PNG (*.png)");
    EXPECT_EQ(dialogs.Log()[0].text, "chute-libre.png"); // the suggested name

    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    // The whole window as the screen shows it: the scene (645 x 509 with its border) and the
    // controls and readouts beside it, at the screen's resolution.
    const QSize surface = window.controls.sceneSurface->size();
    const QSize content = window.Client()->childrenRect().size();
    EXPECT_GE(saved.width(), surface.width() * Factor() - 1.0);
    EXPECT_NEAR(saved.width(), content.width() * Factor(), 1.0);
    EXPECT_NEAR(saved.height(), content.height() * Factor(), 1.0);
    EXPECT_GT(CountCyan(saved), 20);

    // The same picture goes to the clipboard.
    window.CopyPictureAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), saved.size());
}

TEST_F(Picture, AFailedSaveSaysWhyAndLeavesTheOldFile)
{
    const QString path = dir.filePath(QStringLiteral("fiche.png"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancienne image");
    }
    // A file name in a folder that does not exist cannot be written.
    dialogs.AnswerFile(dir.filePath(QStringLiteral("absent/fiche.png")));
    window.SavePictureAction()->trigger();
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[1].kind, "MsgBox");
    EXPECT_EQ(dialogs.Log()[1].title, "Avertissement");
    EXPECT_TRUE(dialogs.Log()[1].text.contains(QStringLiteral("le dossier n'existe pas"))) << dialogs.Log()[1].text.toStdString();

    // A disk that fills up during the write: the old file stays as it was.
    dialogs.AnswerFile(path);
    {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit limit = saved;
        limit.rlim_cur = 1000; // bytes: far less than the picture
        setrlimit(RLIMIT_FSIZE, &limit);
        window.SavePictureAction()->trigger();
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    ASSERT_EQ(dialogs.Log().size(), 4u);
    EXPECT_EQ(dialogs.Log()[3].kind, "MsgBox");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "ancienne image");
}
