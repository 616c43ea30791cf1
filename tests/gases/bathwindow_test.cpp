#include "gases/bathwindow.h"
#include "gases/pistonwindow.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "tabletext.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

using namespace gases;

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);

struct BathWindow : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    gases::BathWindow w{nullptr, SeededRandom(11)};

    ui::Color PixelOfMolecule(int i) const
    {
        const QPoint p = w.controls.bathSurface->PixelOf(w.Model().molX[i], w.Model().molY[i]);
        return w.controls.bathSurface->PixelAt(p.x(), p.y());
    }
};

TEST_F(BathWindow, LoadShowsTheBathAtFiftyDegrees)
{
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Un gaz dans un bain thermostaté"));
    EXPECT_EQ(w.controls.temperatureLabel->Caption(), QString::fromUtf8("T=  50 °C."));
    EXPECT_TRUE(w.controls.temperatureLabel->font().bold());
    EXPECT_TRUE(w.controls.temperatureLabel->font().italic());
    EXPECT_EQ(w.controls.temperatureLabel->font().pointSizeF(), 24);
    EXPECT_EQ(w.controls.temperatureScroll->objectName(), QString::fromUtf8("températu"));
    EXPECT_EQ(w.controls.temperatureScroll->Min(), 100);
    EXPECT_EQ(w.controls.temperatureScroll->Max(), 1);
    EXPECT_EQ(w.controls.temperatureScroll->Value(), 50);
    EXPECT_EQ(w.controls.temperatureScroll->pageStep(), 10);
    EXPECT_EQ(w.controls.hotterLabel->Caption(), "+");
    EXPECT_EQ(w.controls.colderLabel->Caption(), "-");
    EXPECT_EQ(w.controls.mercuryLine->X1(), 8580);
    EXPECT_EQ(w.controls.mercuryLine->Y1(), 4830);
    EXPECT_EQ(w.controls.mercuryLine->X2(), 8580);
    EXPECT_EQ(w.controls.mercuryLine->Y2(), 2782.5);
    EXPECT_EQ(w.controls.mercuryLine->BorderColor(), kRed);
    EXPECT_EQ(w.controls.mercuryLine->BorderWidth(), 3);
    EXPECT_FALSE(w.controls.flaskShape->Visible());
    EXPECT_TRUE(w.controls.tickTimer->Enabled());
    EXPECT_EQ(w.controls.tickTimer->Interval(), 50);
    EXPECT_EQ(w.controls.bathSurface->ScaleWidth(), 731 * 15);
    EXPECT_EQ(w.controls.bathSurface->ScaleHeight(), 425 * 15);
    EXPECT_NEAR(w.Model().vmax(), 2421.32, 0.005);
    // The picture: the bath, the white flask and its black outline 172 pixels from its centre.
    EXPECT_EQ(w.controls.bathSurface->PixelAt(20, 400), ui::RGB(128, 128, 255));
    EXPECT_EQ(w.controls.bathSurface->PixelAt(354, 202), kWhite);
    EXPECT_EQ(w.controls.bathSurface->PixelAt(354, 202 - 172), kBlack);
    EXPECT_EQ(w.controls.bathSurface->PixelAt(354 + 172, 202), kBlack);

    // The frame: "Quitter" alone, OK and Cancel; the animation goes on while the window is hidden.
    const QList<QAction *> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "Quitter");
    w.Open(nullptr);
    dialogs.AnswerMsgBox(ui::ResultCancel);
    menus[0]->trigger();
    EXPECT_TRUE(w.isVisible());
    dialogs.AnswerMsgBox(ui::ResultOK);
    menus[0]->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.controls.tickTimer->Enabled());
    EXPECT_EQ(dialogs.Log()[0].text, QString::fromUtf8("Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?"));
    EXPECT_EQ(dialogs.Log()[0].buttons, ui::OKCancel);
}

// From the first move of the scroll bar on, the caption is spaced the other way; the column
// follows, reaching 585 at the top.
TEST_F(BathWindow, ScrollingWritesTheOtherCaptionAndMovesTheColumn)
{
    const struct {
        QAbstractSlider::SliderAction action;
        const char *caption;
        double top;
        double vmax;
    } cases[] = {
        {QAbstractSlider::SliderToMinimum, "T = 100°C.", 585, 3300},
        {QAbstractSlider::SliderPageStepAdd, "T = 90°C.", 585 + 439.5, 300 + std::sqrt(0.9) * 3000},
        {QAbstractSlider::SliderToMaximum, "T = 1°C.", 585 + 4395 * 0.99, 600},
        {QAbstractSlider::SliderSingleStepSub, "T = 2°C.", 585 + 4395 * 0.98, 300 + std::sqrt(0.02) * 3000},
    };
    for (const auto &c : cases) {
        w.controls.temperatureScroll->triggerAction(c.action);
        EXPECT_EQ(w.controls.temperatureLabel->Caption(), QString::fromUtf8(c.caption));
        EXPECT_NEAR(w.controls.mercuryLine->Y2(), c.top, 1e-9) << c.caption;
        EXPECT_NEAR(w.Model().vmax(), c.vmax, 1e-9) << c.caption;
    }
    // Back at 50, the caption keeps the scroll's spacing.
    w.controls.temperatureScroll->SetValue(50);
    EXPECT_EQ(w.controls.temperatureLabel->Caption(), QString::fromUtf8("T = 50°C."));
}

// Each tick leaves every molecule as a disc at its new centre, never a mark outside the flask,
// and the flask's outline whole: after a long hot run every pixel beyond the outline is the
// picture's, and the outline's pixels are black.
TEST_F(BathWindow, TicksDrawTheMoleculesInsideAnUnbrokenFlask)
{
    w.controls.temperatureScroll->SetValue(100);
    for (int tick = 0; tick < 400; ++tick) {
        w.onTickTimer();
        if (tick % 50 == 0) {
            // Red, or black where another molecule's outline crosses it: they pass through one another.
            for (int i = 0; i <= Flask::nommol; ++i)
                ASSERT_TRUE(PixelOfMolecule(i) == kRed || PixelOfMolecule(i) == kBlack) << tick << " molecule " << i;
        }
    }
    const QImage &image = w.controls.bathSurface->Image();
    const QImage &picture = w.controls.bathSurface->Picture();
    const QPointF centre = w.controls.bathSurface->ToPixel(Flask::xc, Flask::yc);
    const double outline = (Flask::rayon + Flask::rc) / 15;
    int outlinePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double r = std::hypot(x - std::round(centre.x()), y - std::round(centre.y()));
            if (r >= outline + 1.5)
                ASSERT_EQ(image.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
            else if (r >= outline - 1.5 + 1e-9 && r < outline + 1.5) {
                ++outlinePixels;
                ASSERT_EQ(ui::FromRgb32(image.pixel(x, y)), kBlack) << x << "," << y;
            }
        }
    }
    EXPECT_GT(outlinePixels, 3000);
}

// A molecule's old place is painted white when it moves on (unless another molecule now covers it).
TEST_F(BathWindow, MovingMoleculesLeaveNoTrace)
{
    w.onTickTimer();
    const Flask before = w.Model();
    w.onTickTimer();
    for (int i = 0; i <= Flask::nommol; ++i) {
        bool covered = false;
        for (int j = 0; j <= Flask::nommol; ++j)
            covered = covered || std::hypot(w.Model().molX[j] - before.molX[i], w.Model().molY[j] - before.molY[i]) < 150;
        if (covered)
            continue;
        const QPoint p = w.controls.bathSurface->PixelOf(before.molX[i], before.molY[i]);
        EXPECT_EQ(w.controls.bathSurface->PixelAt(p.x(), p.y()), kWhite) << i;
    }
}

double MeanSpeed(const Flask &flask)
{
    double sum = 0;
    for (int i = 0; i < Flask::count; ++i)
        sum += std::sqrt(flask.molVX[i] * flask.molVX[i] + double(flask.molVY[i]) * flask.molVY[i]);
    return sum / Flask::count;
}

// "Données": nothing before the first tick; then, from the gas as it starts, one row per tick of
// 0.2 s: the bath's temperature as the scroll bar sets it and the molecules' mean speed, which the
// wall brings down at 1 °C (speeds of 60 to 660) and up at 100 °C (330 to 3630).
TEST_F(BathWindow, DataFollowTheTemperatureAndTheMeanSpeed)
{
    w.AddDataMenu();
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());
    EXPECT_FALSE(w.SaveDataAction()->isEnabled());

    const double atLoad = MeanSpeed(w.Model());
    const auto run = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick)
            w.onTickTimer();
    };
    run(100);
    w.controls.temperatureScroll->SetValue(1);
    run(500);
    w.controls.temperatureScroll->SetValue(100);
    run(500);

    const table::Table data = w.DataTable();
    tabletext::ExpectReadsBack(data);
    ASSERT_EQ(data.RowCount(), 1101U);
    // The model's speeds are layout units (1/1440 inch) per second: the table gives metres per second.
    ASSERT_EQ(data.columns.size(), 3U);
    EXPECT_EQ(data.columns[2].header, "v moyenne (m/s)");
    const double metresPerUnit = 0.0254 / 1440;
    const std::vector<double> t = tabletext::ColumnOf(data, "t (s)"), T = tabletext::ColumnOf(data, "T (°C)"),
                              v = tabletext::ColumnOf(data, "v moyenne (m/s)");
    double cold = 0, hot = 0; // over the last 250 ticks at each temperature
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_EQ(t[k], k / 5.0) << k; // to the digit: 0.6, never 0.6000000000000001
        EXPECT_EQ(T[k], k <= 100 ? 50 : k <= 600 ? 1 : 100) << k;
        if (k > 350 && k <= 600)
            cold += v[k];
        if (k > 850)
            hot += v[k];
    }
    EXPECT_DOUBLE_EQ(v.front(), atLoad * metresPerUnit);
    EXPECT_DOUBLE_EQ(v.back(), MeanSpeed(w.Model()) * metresPerUnit);
    EXPECT_GT(hot, 3 * cold); // 5.5 times, vmax 3300 against 600
    w.RefreshDataActions();
    EXPECT_TRUE(w.CopyDataAction()->isEnabled());
}

} // namespace

// Quit, a gas window goes on (its timer runs while the window is hidden) without keeping a drawing
// of it; shown again, it is the drawing of a window that was never hidden.
template <class Window, class SurfaceOf>
void ExpectHiddenWindowKeepsNoDrawing(SurfaceOf surfaceOf)
{
    ui::ScriptedDialogs dialogs;
    Window shown{nullptr, SeededRandom(11)};
    Window reference{nullptr, SeededRandom(11)};
    // Only the ticks below move the gas: a real tick while one window waits to be shown and the
    // other does not (a busy machine) would part the two.
    shown.controls.tickTimer->SetEnabled(false);
    reference.controls.tickTimer->SetEnabled(false);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) {
            shown.onTickTimer();
            reference.onTickTimer();
        }
    };
    tick(5);
    const auto imageBytes = static_cast<std::size_t>(surfaceOf(shown)->Image().sizeInBytes());
    shown.hide();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    tick(20);
    EXPECT_LT(surfaceOf(shown)->MemoryBytes(), imageBytes / 5);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    EXPECT_EQ(surfaceOf(shown)->Image(), surfaceOf(reference)->Image());
    tick(3);
    EXPECT_EQ(surfaceOf(shown)->Image(), surfaceOf(reference)->Image());
}

TEST(HiddenGasWindows, KeepNoDrawingAndComeBackAsIfNeverHidden)
{
    {
        SCOPED_TRACE("bath");
        ExpectHiddenWindowKeepsNoDrawing<gases::BathWindow>([](gases::BathWindow &w) { return w.controls.bathSurface; });
    }
    {
        SCOPED_TRACE("piston");
        ExpectHiddenWindowKeepsNoDrawing<gases::PistonWindow>(
            [](gases::PistonWindow &w) { return w.controls.cylinderSurface; });
    }
}
