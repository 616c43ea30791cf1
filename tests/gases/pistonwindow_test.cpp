#include "gases/pistonwindow.h"

#include <QAction>
#include <QMenuBar>
#include <cmath>
#include <gtest/gtest.h>

#include "tabletext.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/timer.h"

using namespace gases;

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);

struct PistonWindow : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    gases::PistonWindow w{nullptr, SeededRandom(17)};

    ui::Color Pixel(double x, double y) const
    {
        const QPoint p = w.controls.cylinderSurface->PixelOf(x, y);
        return w.controls.cylinderSurface->PixelAt(p.x(), p.y());
    }
};

TEST_F(PistonWindow, LoadShowsTheCylinderAtFiftyDegrees)
{
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Piston soumis à une pression constante"));
    EXPECT_EQ(w.controls.temperatureLabel->Caption(), QString::fromUtf8("T=  50 °C."));
    EXPECT_TRUE(w.controls.temperatureLabel->font().bold());
    EXPECT_TRUE(w.controls.temperatureLabel->font().italic());
    EXPECT_EQ(w.controls.temperatureLabel->font().pointSizeF(), 24);
    EXPECT_EQ(w.controls.temperatureScroll->objectName(), QString::fromUtf8("températu"));
    EXPECT_EQ(w.controls.temperatureScroll->Min(), 100);
    EXPECT_EQ(w.controls.temperatureScroll->Max(), 1);
    EXPECT_EQ(w.controls.temperatureScroll->Value(), 50);
    EXPECT_EQ(w.controls.temperatureScroll->pageStep(), 10);
    EXPECT_TRUE(w.controls.tickTimer->Enabled());
    EXPECT_EQ(w.controls.tickTimer->Interval(), 50);
    EXPECT_EQ(w.controls.cylinderSurface->ScaleWidth(), 12900);
    EXPECT_EQ(w.controls.cylinderSurface->PixelAt(400, 200), kWhite);
    EXPECT_EQ(w.Model().xo(), 1290);
    EXPECT_EQ(w.Model().xp, 6000);
    EXPECT_NEAR(w.Model().vmax(), 2017.77, 0.005);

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
    EXPECT_EQ(dialogs.Log()[0].text,
              QString::fromUtf8("Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?"));
    EXPECT_EQ(dialogs.Log()[0].buttons, ui::OKCancel);
}

TEST_F(PistonWindow, ScrollingWritesTheOtherCaption)
{
    const struct {
        QAbstractSlider::SliderAction action;
        const char *caption;
        double vmax;
    } cases[] = {
        {QAbstractSlider::SliderToMinimum, "T = 100°C.", 2750},
        {QAbstractSlider::SliderToMaximum, "T = 1°C.", 500},
        {QAbstractSlider::SliderPageStepSub, "T = 11°C.", 250 + std::sqrt(0.11) * 2500},
    };
    for (const auto &c : cases) {
        w.controls.temperatureScroll->triggerAction(c.action);
        EXPECT_EQ(w.controls.temperatureLabel->Caption(), QString::fromUtf8(c.caption));
        EXPECT_NEAR(w.Model().vmax(), c.vmax, 1e-9) << c.caption;
    }
}

// A tick draws the walls, the piston and every molecule at its place; nothing is drawn above or
// below the cylinder, and no molecule is ever seen beyond the piston, even as it rushes in when the
// gas is cooled from 100 °C to 1 °C.
TEST_F(PistonWindow, TicksDrawTheCylinderAndKeepTheMoleculesInside)
{
    w.controls.temperatureScroll->SetValue(100);
    for (int tick = 0; tick < 1600; ++tick) {
        if (tick == 800)
            w.controls.temperatureScroll->SetValue(1);
        w.onTickTimer();
        if (tick % 80 != 0)
            continue;
        const Cylinder &c = w.Model();
        ASSERT_EQ(Pixel(3000, Cylinder::yo), kBlack) << tick;
        ASSERT_EQ(Pixel(3000, Cylinder::yp), kBlack) << tick;
        ASSERT_EQ(Pixel(c.xo(), 3000), kBlack) << tick;
        ASSERT_EQ(Pixel(c.xp, 3000), kBlack) << tick;
        for (int i = 0; i <= Cylinder::nommol; ++i) {
            // Red, or black where another molecule's outline crosses it.
            const ui::Color centre = Pixel(c.DrawnX(i), c.molY[i]);
            ASSERT_TRUE(centre == kRed || centre == kBlack) << tick << " molecule " << i;
        }
        // Right of the piston's stroke, inside the walls, and above and below the walls: white.
        const QPoint piston = w.controls.cylinderSurface->PixelOf(c.xp, 3000);
        const QPoint top = w.controls.cylinderSurface->PixelOf(0, Cylinder::yo);
        const QPoint bottom = w.controls.cylinderSurface->PixelOf(0, Cylinder::yp);
        const QPoint end = w.controls.cylinderSurface->PixelOf(c.wallEnd(), 0);
        for (int y = 0; y < w.controls.cylinderSurface->InnerHeight(); ++y) {
            for (int x = 0; x < w.controls.cylinderSurface->InnerWidth(); ++x) {
                const bool beyondPiston = x > piston.x() + 4 && x <= end.x() && y > top.y() + 1 && y < bottom.y() - 1;
                const bool outsideWalls = y < top.y() - 1 || y > bottom.y() + 1;
                if ((beyondPiston || outsideWalls) && w.controls.cylinderSurface->PixelAt(x, y) != kWhite) {
                    FAIL() << tick << " at " << x << "," << y;
                }
            }
        }
    }
    EXPECT_LT(w.Model().xp, 2500);
}

// "Données": nothing before the first tick; then, from where the piston starts, one row per tick of
// 0.2 s: the temperature, the piston's position in layout units and in the drawing's pixels, and its
// velocity. At 100 °C the mean position from the 1000th tick to the 4000th lies in the band the
// constants give (9900 to 10300, with the margin of the model's tests).
TEST_F(PistonWindow, DataHoldThePistonWhereTheTemperatureHoldsIt)
{
    w.AddDataMenu();
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());
    EXPECT_FALSE(w.SaveDataAction()->isEnabled());

    w.controls.temperatureScroll->SetValue(100);
    for (int tick = 0; tick < 4000; ++tick)
        w.onTickTimer();

    const table::Table data = w.DataTable();
    tabletext::ExpectReadsBack(data);
    ASSERT_EQ(data.RowCount(), 4001U);
    // The model's lengths are layout units of 1/1440 inch: the table gives metres and metres per second.
    std::vector<std::string> headers;
    for (const table::Column &column : data.columns)
        headers.push_back(column.header);
    EXPECT_EQ(headers, (std::vector<std::string>{"t (s)", "T (°C)", "x piston (m)", "v piston (m/s)"}));
    const double metresPerUnit = 0.0254 / 1440;
    const std::vector<double> t = tabletext::ColumnOf(data, "t (s)"), T = tabletext::ColumnOf(data, "T (°C)"),
                              x = tabletext::ColumnOf(data, "x piston (m)"),
                              v = tabletext::ColumnOf(data, "v piston (m/s)");
    EXPECT_DOUBLE_EQ(x.front(), 6000 * metresPerUnit); // 0.10583 m
    EXPECT_EQ(v.front(), 0);
    double sum = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        ASSERT_EQ(t[k], k / 5.0) << k;
        ASSERT_EQ(T[k], 100) << k;
        if (k > 1000)
            sum += x[k];
    }
    EXPECT_GT(sum / 3000, 9300 * metresPerUnit);
    EXPECT_LT(sum / 3000, 10500 * metresPerUnit);
    EXPECT_DOUBLE_EQ(x.back(), w.Model().xp * metresPerUnit);
    EXPECT_DOUBLE_EQ(v.back(), w.Model().vp * metresPerUnit);
}

} // namespace
