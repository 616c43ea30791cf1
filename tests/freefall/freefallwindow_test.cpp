#include "freefall/freefallwindow.h"

#include <QAction>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "shell/frametable.h"
#include "shell/helpwindow.h"
#include "tabletext.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

using namespace freefall;

namespace {

constexpr QRgb kCyan = 0xFF00FFFF;

struct FreeFall : ::testing::Test {
    FreeFallWindow window;

    // The launch speed as the user sets it, then "FEU".
    void Fire(int scrollValue)
    {
        window.controls.speedScroll->SetValue(scrollValue);
        window.controls.fireButton->click();
    }
    bool Throwing() const { return window.controls.motionTimer->Enabled(); }
    // Ticks until the throw stops or `limit` ticks have run; returns the number of ticks run.
    int RunUntilStop(int limit)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            window.onMotionTimer();
            if (!Throwing())
                return tick;
        }
        return limit;
    }
    QRgb Pixel(double x, double y) const
    {
        return window.controls.sceneSurface->Image().pixel(static_cast<int>(std::lround(x)),
                                                           static_cast<int>(std::lround(y)));
    }
};

TEST_F(FreeFall, FirstDisplay)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("chute libre ou satellisation ?"));
    EXPECT_EQ(window.controls.speedText->Text(), " 3430");
    EXPECT_EQ(window.controls.fireButton->Caption(), "FEU");
    EXPECT_EQ(window.controls.altitudeLabel->Caption(), QString::fromUtf8(" Altitude de départ: 2000 km"));
    EXPECT_EQ(window.controls.speedTitleLabel->Caption(), "Vitesse intiale");
    EXPECT_EQ(window.controls.speedUnitLabel->Caption(), "(en m/s)");
    EXPECT_EQ(window.controls.forceVectorLabel->Caption(), "Vecteur force:");
    EXPECT_EQ(window.controls.drawVectorButton->Caption(), "Tracer");
    EXPECT_EQ(window.controls.eraseVectorButton->Caption(), "Effacer");
    EXPECT_FALSE(window.controls.eraseVectorButton->isEnabled()); // no vector to remove yet
    EXPECT_EQ(window.controls.gravitationButton->Caption(), "Avec gravitation");
    EXPECT_EQ(window.controls.gravityLabel->Caption(), "G = 6,67E-11 (S.I.)");
    EXPECT_EQ(window.controls.clearTracesAction->text(), "Effacer les trajectoires");
    EXPECT_EQ(window.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(window.HelpAction()->text(), "?");
    EXPECT_EQ(window.controls.sceneSurface->InnerWidth(), 641);
    EXPECT_EQ(window.controls.sceneSurface->InnerHeight(), 505);
    EXPECT_FALSE(window.controls.motionTimer->Enabled());
    EXPECT_EQ(window.controls.motionTimer->Interval(), 50);
    EXPECT_TRUE(window.controls.twinkleTimer->Enabled());
    EXPECT_EQ(window.controls.twinkleTimer->Interval(), 100);
    // The body stands at the launch point, straight above the Earth's centre: its red interior
    // (red XOR the black sky) at the centre, its white rim 5 px away.
    window.ClearAndReset();
    EXPECT_EQ(Pixel(300, 185 - 124.84), 0xFFFF0000);
}

TEST_F(FreeFall, ThrowsEndAsTheirSpeedsSay)
{
    // Value 1139 (6358.39 m/s) reaches the Earth: the 64th tick stops the throw.
    Fire(1139);
    EXPECT_EQ(window.controls.speedText->Text(), " 6358");
    EXPECT_EQ(window.controls.fireButton->Caption(), "STOP");
    EXPECT_FALSE(window.controls.speedScroll->isEnabled());
    EXPECT_FALSE(window.controls.gravitationButton->isEnabled());
    EXPECT_EQ(RunUntilStop(200), 64);
    EXPECT_EQ(window.controls.fireButton->Caption(), "FEU");
    EXPECT_TRUE(window.controls.speedScroll->isEnabled());
    EXPECT_TRUE(window.controls.gravitationButton->isEnabled());

    // 0.1 m/s drops almost straight down and stops on the 18th tick.
    Fire(5000);
    EXPECT_EQ(RunUntilStop(200), 18);
}

TEST_F(FreeFall, HelpGivesTheSpeedFromWhichTheWindowSatellises)
{
    // The lowest speed of the scroll bar that no longer falls back (OrbitsCloseAroundTheEarth:
    // 1138 closes, 1139 reaches the Earth) is the figure the help gives.
    window.controls.speedScroll->SetValue(1138);
    EXPECT_EQ(window.controls.speedText->Text(), " 6360");
    EXPECT_TRUE(shell::HelpText(shell::Help::FreeFall).contains(QString::fromUtf8("À partir de 6360 m/s")));
}

TEST_F(FreeFall, OrbitsCloseAroundTheEarth)
{
    const struct { int value; int ticksPerTurn; } cases[] = {{1138, 128}, {833, 156}};
    for (const auto &c : cases) {
        Fire(c.value);
        double nearest = 1e300;
        double farthestPx = 0, nearestPx = 1e300;
        int ticks = 0;
        const double start = window.Model().orbitAngle;
        while (window.Model().orbitAngle > start - 2 * piValue && ticks < 400) {
            window.onMotionTimer();
            ++ticks;
            nearest = std::min(nearest, window.Model().orbitRadius);
            farthestPx = std::max(farthestPx, window.Model().orbitRadius * pixelsPerMetre);
            nearestPx = std::min(nearestPx, window.Model().orbitRadius * pixelsPerMetre);
        }
        EXPECT_TRUE(Throwing()) << c.value;
        EXPECT_EQ(ticks, c.ticksPerTurn) << c.value;
        EXPECT_GE(nearest, impactRadius) << c.value;
        if (c.value == 833) {
            // The near circle of 124.84 px: 6862.31 m/s is 0.65 m/s above the circular speed,
            // which lifts the far side by 0.05 px; 0.1 px covers it.
            EXPECT_NEAR(nearestPx, 124.84, 0.1);
            EXPECT_NEAR(farthestPx, 124.84, 0.1);
        }
        window.controls.fireButton->click(); // STOP
    }
}

TEST_F(FreeFall, TopSpeedEllipseReaches321PixelsBelowTheCentre)
{
    Fire(0);
    double lowest = 0;
    for (int tick = 0; tick < 2000 && Throwing(); ++tick) {
        window.onMotionTimer();
        lowest = std::max(lowest, window.Model().ScreenY() - earthCentreY);
    }
    EXPECT_NEAR(lowest, 321, 0.5); // the figure is given to the pixel
}

TEST_F(FreeFall, TracePointsEndCyanAndTheDrawingRestores)
{
    window.ClearAndReset();
    const QImage before = window.controls.sceneSurface->Image();
    window.ToggleBody();
    window.ToggleBody();
    EXPECT_EQ(window.controls.sceneSurface->Image(), before); // erase by redraw restores every pixel

    Fire(833);
    for (int tick = 0; tick < 10; ++tick)
        window.onMotionTimer();
    // The first trace point, at the launch point, has been passed over by the erased body.
    EXPECT_EQ(Pixel(300, 185 - 124.84), kCyan);
    int cyan = 0;
    const QImage &image = window.controls.sceneSurface->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            cyan += image.pixel(x, y) == kCyan;
    // Ten trace points of 2 x 2 pixels: the last is still white under the body, and the one before
    // lies under the body's white rim (the body moves 5 px a tick); the eight others are cyan.
    EXPECT_EQ(cyan, 8 * 4);
}

TEST_F(FreeFall, ForceVectorTravelsAndMarksStay)
{
    window.ClearAndReset();
    const QImage clean = window.controls.sceneSurface->Image();
    window.controls.drawVectorButton->click(); // "Tracer": the vector is drawn at the body
    EXPECT_TRUE(window.controls.eraseVectorButton->isEnabled());
    EXPECT_EQ(window.VectorFactor(), vectorScale);
    // The vector points down to the Earth's centre, about 7 x 5.54 = 38.8 px long, in green XOR
    // the picture (the launch tower stands there).
    const auto xorGreen = [&](double x, double y) {
        return clean.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))) ^ 0x0000FF00u;
    };
    EXPECT_EQ(Pixel(300, 185 - 124.84 + 20), xorGreen(300, 185 - 124.84 + 20));
    EXPECT_EQ(Pixel(300, 185 - 124.84 + 45), clean.pixel(300, 105)); // nothing beyond its head

    Fire(833);
    window.onMotionTimer();
    window.onMotionTimer();
    window.controls.drawVectorButton->click(); // a second "Tracer": a mark left where the body is now
    const double markX = window.Model().ScreenX();
    const double markY = window.Model().ScreenY();
    for (int tick = 0; tick < 15; ++tick)
        window.onMotionTimer();
    // The mark stays: green pixels on the segment from the old position towards the centre.
    const double dx = earthCentreX - markX, dy = earthCentreY - markY;
    const double length = std::hypot(dx, dy);
    const double mx = markX + dx / length * 25, my = markY + dy / length * 25;
    EXPECT_EQ(Pixel(mx, my), xorGreen(mx, my));

    window.controls.eraseVectorButton->click(); // "Effacer" removes the travelling vector, not the mark
    EXPECT_FALSE(window.controls.eraseVectorButton->isEnabled());
    EXPECT_EQ(window.VectorFactor(), 0);
    EXPECT_EQ(Pixel(mx, my), xorGreen(mx, my));
    const double bx = window.Model().ScreenX(), by = window.Model().ScreenY();
    EXPECT_EQ(Pixel(bx + (earthCentreX - bx) / 124.84 * 25, by + (earthCentreY - by) / 124.84 * 25),
              clean.pixel(static_cast<int>(std::lround(bx + (earthCentreX - bx) / 124.84 * 25)),
                          static_cast<int>(std::lround(by + (earthCentreY - by) / 124.84 * 25))));
}

TEST_F(FreeFall, WithoutGravitationTheBodyRunsUntilStop)
{
    window.controls.gravitationButton->click();
    EXPECT_EQ(window.controls.gravitationButton->Caption(), "Sans gravitation");
    EXPECT_EQ(window.controls.gravityLabel->Caption(), "G = 0 (S.I.)");
    Fire(1139);
    for (int tick = 0; tick < 500; ++tick)
        window.onMotionTimer();
    EXPECT_TRUE(Throwing());
    EXPECT_GT(window.Model().ScreenX(), 645); // long gone off the right edge
    EXPECT_NEAR(window.Model().ScreenY(), 185 - 124.84, 0.5);
    window.controls.fireButton->click();
    EXPECT_FALSE(Throwing());
    EXPECT_EQ(window.controls.fireButton->Caption(), "FEU");
    window.controls.gravitationButton->click();
    EXPECT_EQ(window.controls.gravitationButton->Caption(), "Avec gravitation");
    EXPECT_EQ(window.controls.gravityLabel->Caption(), "G = 6,67E-11 (S.I.)");
}

TEST_F(FreeFall, QuittingMidThrowAndReopening)
{
    ui::ScriptedDialogs dialogs;
    QWidget home;
    window.Open(&home);
    Fire(1138);
    window.onMotionTimer();

    dialogs.AnswerMsgBox(ui::ResultNo);
    window.QuitAction()->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Throwing());

    dialogs.AnswerMsgBox(ui::ResultYes);
    window.QuitAction()->trigger();
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[1].text, "Voulez-vous quitter << Satellisation ou chute libre ? >>");
    EXPECT_EQ(dialogs.Log()[1].title, "Quitter");
    EXPECT_EQ(dialogs.Log()[1].buttons, ui::YesNoCancel);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(Throwing());

    window.Open(&home);
    EXPECT_EQ(window.controls.fireButton->Caption(), "FEU");
    EXPECT_TRUE(window.controls.speedScroll->isEnabled());
    EXPECT_TRUE(window.controls.gravitationButton->isEnabled());
    EXPECT_EQ(window.controls.speedText->Text(), " 6360"); // the speed survives
    EXPECT_EQ(Pixel(300, 185 - 124.84), 0xFFFF0000); // the body is back at the launch point
}

TEST_F(FreeFall, StarTwinklesWhiteThenBlue)
{
    window.ClearAndReset();
    window.controls.sceneSurface->DrawMode = ui::Surface::Copy;
    window.onTwinkleTimer();
    EXPECT_EQ(Pixel(580, 365), 0xFFFFFFFF);
    window.onTwinkleTimer();
    EXPECT_EQ(Pixel(580, 365), 0xFF0000FF);
}

// "Données": nothing before the first throw; then every position drawn, 50 s apart from the launch
// point, with the speed the launch speed shown gives on the conic (energy kept); the throw stays after
// the impact until "FEU" launches the next one.
TEST_F(FreeFall, DataHoldTheThrowAsDrawn)
{
    window.AddDataMenu();
    EXPECT_FALSE(window.CopyDataAction()->isEnabled());
    EXPECT_FALSE(window.SaveDataAction()->isEnabled());

    Fire(1139); // 6358.39 m/s: the 64th tick finds the Earth reached, 63 positions drawn
    ASSERT_EQ(RunUntilStop(200), 64);
    const table::Table data = window.DataTable();
    tabletext::ExpectReadsBack(data);
    ASSERT_EQ(data.RowCount(), 63U);
    const std::vector<double> t = tabletext::ColumnOf(data, "t (s)"), x = tabletext::ColumnOf(data, "x (km)"),
                              y = tabletext::ColumnOf(data, "y (km)"), r = tabletext::ColumnOf(data, "r (km)"),
                              v = tabletext::ColumnOf(data, "v (m/s)");
    const double v0 = window.Model().launchSpeed, GM = 6.67E-11 * 6E+24;
    EXPECT_EQ(std::floor(v[0]), ui::TextToNumber(window.controls.speedText->Text()));
    EXPECT_EQ(x[0], 0); // straight above the centre as launched, not 1.7 mm off by the pi used to draw
    EXPECT_EQ(y[0], 8500);
    EXPECT_EQ(r[0], 8500);
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i], 50.0 * i);
        EXPECT_NEAR(std::hypot(x[i], y[i]), r[i], 1e-9 * r[i]);
        EXPECT_GE(r[i], 6400) << i; // drawn above the ground
        EXPECT_NEAR(v[i], std::sqrt(v0 * v0 + 2 * GM * (1 / (1000 * r[i]) - 1 / 8500000.0)), 1e-6) << i;
    }
    // The last row is where the body stays drawn.
    EXPECT_NEAR(earthCentreX + 1000 * x.back() * pixelsPerMetre, window.Model().ScreenX(), 1e-6);
    EXPECT_NEAR(earthCentreY - 1000 * y.back() * pixelsPerMetre, window.Model().ScreenY(), 1e-6);
    window.RefreshDataActions();
    EXPECT_TRUE(window.CopyDataAction()->isEnabled());

    window.controls.fireButton->click(); // "FEU": a new throw from its first position
    EXPECT_EQ(window.DataTable().RowCount(), 63U);
    window.onMotionTimer();
    EXPECT_EQ(window.DataTable().RowCount(), 1U);
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(), "r (km)").front(), 8500);
}

} // namespace
