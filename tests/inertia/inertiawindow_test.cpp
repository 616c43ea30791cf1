#include "inertia/inertiawindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "shell/helpwindow.h"
#include "tabletext.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

using namespace inertia;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;

QString Utf8(const char *text) { return QString::fromUtf8(text); }

struct InertiaGame : ::testing::Test {
    InertiaWindow window;

    // The test ticks by hand: "Pause" first, so that no real tick comes in between.
    InertiaGame() { window.controls.pauseButton->click(); }

    void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            window.onTickTimer();
    }
    // The mouse on the pull zone, in its pixels (it has no border).
    void Press(QPoint p) { QTest::mousePress(window.controls.pullZoneSurface, Qt::LeftButton, {}, p); }
    void DragTo(QPoint p)
    {
        QMouseEvent move(QEvent::MouseMove, p, window.controls.pullZoneSurface->mapToGlobal(p), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.controls.pullZoneSurface, &move);
    }
    void Release(QPoint p) { QTest::mouseRelease(window.controls.pullZoneSurface, Qt::LeftButton, {}, p); }

    // The ball's centre on the table, in pixels.
    QPointF BallCentre() const
    {
        return {window.controls.ballShape->Left() + window.controls.ballShape->Width() / 2,
                window.controls.ballShape->Top() + window.controls.ballShape->Height() / 2};
    }
    int CountOnTable(QRgb colour) const
    {
        const QImage &image = window.controls.tableSurface->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
    // Black trail pixels farther than `radius` px from every one of the given points.
    int StrayTrailPixels(const std::vector<QPointF> &near, double radius) const
    {
        const QImage &image = window.controls.tableSurface->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kBlack)
                    continue;
                bool close = false;
                for (const QPointF &p : near)
                    close = close || std::hypot(p.x() - x, p.y() - y) <= radius;
                n += !close;
            }
        return n;
    }
};

TEST_F(InertiaGame, FirstDisplay)
{
    EXPECT_EQ(window.windowTitle(), Utf8(" La découverte du principe d'inertie"));
    EXPECT_EQ(window.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(window.HelpAction()->text(), "?");
    const struct { ui::Label *label; const char *caption; } labels[] = {
        {window.controls.pullTitleTopLabel, "Direction et intensité"},
        {window.controls.pullTitleMiddleLabel, "de la tension de la corde"},
        {window.controls.pullTitleBottomLabel, "dans le référentiel de la boule"},
        {window.controls.pullSymbolLabel, "F = "},
        {window.controls.pullValueLabel, "0"},
        {window.controls.pullUnitLabel, " N"},
        {window.controls.massLabel, "Masse"},
        {window.controls.speedSymbolLabel, "V = "},
        {window.controls.speedValueLabel, "0"},
        {window.controls.speedUnitLabel, "m/s"},
        {window.controls.chronoTitleLabel, "Chrono:"},
        {window.controls.chronoValueLabel, "0"},
        {window.controls.chronoUnitLabel, " s"},
        {window.controls.velocityLegendLabel, "Vecteur vitesse"},
        {window.controls.forceLegendLabel, "Vecteur force"},
    };
    for (const auto &l : labels)
        EXPECT_EQ(l.label->Caption(), Utf8(l.caption)) << l.label->objectName().toStdString();
    EXPECT_EQ(window.controls.massField->Text(), "5 kg");
    EXPECT_TRUE(window.controls.massField->DisplayOnly());
    EXPECT_EQ(window.controls.massScroll->Min(), 1);
    EXPECT_EQ(window.controls.massScroll->Max(), 50);
    EXPECT_EQ(window.controls.massScroll->Value(), 46);
    EXPECT_EQ(window.controls.massScroll->pageStep(), 10);
    EXPECT_EQ(window.controls.showMarksBox->text(), Utf8("Afficher les repères jaunes"));
    EXPECT_EQ(window.controls.showMarksBox->Value(), 0);
    EXPECT_EQ(window.controls.reflectEdgesBox->text(), Utf8("Réflexion sur les bords"));
    EXPECT_EQ(window.controls.reflectEdgesBox->Value(), 0);
    EXPECT_EQ(window.controls.resetButton->Caption(), "R.A.Z.");
    EXPECT_EQ(window.controls.trailButton->Caption(), "Afficher la trajectoire");
    EXPECT_EQ(window.controls.pauseButton->Caption(), "Pause");
    EXPECT_EQ(window.controls.tickTimer->Interval(), 20);
    EXPECT_EQ(window.controls.chronoTimer->Interval(), 100);
    EXPECT_FALSE(window.controls.chronoTimer->Enabled());

    // The table is 820 x 588 inside, 164 px per metre; the 5 kg ball, 17.49 px across, at (1 m, 1 m).
    EXPECT_EQ(window.controls.tableSurface->InnerWidth(), 820);
    EXPECT_EQ(window.controls.tableSurface->InnerHeight(), 588);
    EXPECT_EQ(window.controls.pullZoneSurface->InnerWidth(), 140);
    EXPECT_EQ(window.controls.pullZoneSurface->InnerHeight(), 140);
    EXPECT_NEAR(window.controls.ballShape->Width(), 17.49, 0.005);
    EXPECT_DOUBLE_EQ(window.controls.ballShape->Width(), window.controls.ballShape->Height());
    EXPECT_NEAR(BallCentre().x(), 164, 1e-9);
    EXPECT_NEAR(BallCentre().y(), 164, 1e-9);
    EXPECT_EQ(window.controls.ballShape->BackColor(), ui::RGB(0, 0, 255));
    EXPECT_EQ(window.controls.threadLine->BorderColor(), ui::RGB(192, 0, 0));
    EXPECT_EQ(window.controls.velocityLine->BorderColor(), ui::RGB(0, 255, 0));
    EXPECT_EQ(window.controls.pullLine->BorderColor(), ui::RGB(128, 64, 0));

    // The marks, yellow and hidden, with the chronometer.
    const int corners[5][2] = {{120, 72}, {552, 96}, {288, 240}, {144, 480}, {528, 360}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(window.controls.markShapes[i]->Left(), corners[i][0]);
        EXPECT_DOUBLE_EQ(window.controls.markShapes[i]->Top(), corners[i][1]);
        EXPECT_DOUBLE_EQ(window.controls.markShapes[i]->Width(), 25);
        EXPECT_EQ(window.controls.markShapes[i]->BackColor(), ui::RGB(255, 255, 0));
        EXPECT_FALSE(window.controls.markShapes[i]->Visible());
    }
    EXPECT_FALSE(window.controls.chronoValueLabel->isVisibleTo(&window));
    EXPECT_FALSE(window.controls.chronoFrameShape->Visible());

    // The pull zone's picture: a circle with its two diameters on the window's grey.
    const QImage zone = window.controls.pullZoneSurface->Image();
    EXPECT_EQ(zone.pixel(2, 2), 0xFFC0C0C0);
    EXPECT_NE(zone.pixel(70, 20), zone.pixel(60, 20)); // the vertical diameter
    EXPECT_NE(zone.pixel(20, 70), zone.pixel(20, 60)); // the horizontal one
}

TEST_F(InertiaGame, MassScrollBarSizesTheBall)
{
    const struct { int value; const char *text; double pixels; } cases[] = {
        {45, " 6 kg", 18.59}, {1, " 50 kg", 37.69}, {50, " 1 kg", 10.23}, {46, " 5 kg", 17.49}};
    Tick(3);
    for (const auto &c : cases) {
        window.controls.massScroll->SetValue(c.value);
        EXPECT_EQ(window.controls.massField->Text(), c.text);
        EXPECT_EQ(window.Model().Mass(), 51 - c.value);
        // At once, paused or not, and still centred where it was.
        EXPECT_NEAR(window.controls.ballShape->Width(), c.pixels, 0.005) << c.text;
        EXPECT_NEAR(BallCentre().x(), 164, 1e-9);
    }
    // The big end of the scroll step: 10 kg a click in the track.
    window.controls.massScroll->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(window.controls.massField->Text(), " 15 kg");
}

TEST_F(InertiaGame, PullFollowsThePointerInsideTheZoneEvenPaused)
{
    ASSERT_FALSE(window.controls.tickTimer->Enabled());
    // 35 px right and 35 px down: 14.14 N, shown cut to 14.
    Press(QPoint(105, 105));
    EXPECT_DOUBLE_EQ(window.controls.pullLine->X1(), 70);
    EXPECT_DOUBLE_EQ(window.controls.pullLine->Y1(), 70);
    EXPECT_DOUBLE_EQ(window.controls.pullLine->X2(), 105);
    EXPECT_DOUBLE_EQ(window.controls.pullLine->Y2(), 105);
    EXPECT_EQ(window.controls.pullValueLabel->Caption(), "14");
    // The thread from the ball's centre, 4 px per N.
    EXPECT_DOUBLE_EQ(window.controls.threadLine->X1(), 164);
    EXPECT_NEAR(window.controls.threadLine->X2(), 164 + 4 * 10, 1e-9);
    EXPECT_NEAR(window.controls.threadLine->Y2(), 164 + 4 * 10, 1e-9);

    // Dragging out of the circle keeps the last pull set inside.
    DragTo(QPoint(70, 10)); // 60 px up: 17.14 N
    EXPECT_EQ(window.controls.pullValueLabel->Caption(), "17");
    DragTo(QPoint(139, 139));
    DragTo(QPoint(70, 0));
    EXPECT_EQ(window.controls.pullValueLabel->Caption(), "17");
    EXPECT_DOUBLE_EQ(window.controls.pullLine->X2(), 70);
    EXPECT_DOUBLE_EQ(window.controls.pullLine->Y2(), 10);
    // Moving without the button sets nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(100, 70),
                      window.controls.pullZoneSurface->mapToGlobal(QPointF(100, 70)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.controls.pullZoneSurface, &hover);
    EXPECT_EQ(window.controls.pullValueLabel->Caption(), "17");

    // Released: no pull, the set line back to the centre, the thread shrunk to the ball.
    Release(QPoint(70, 10));
    EXPECT_EQ(window.controls.pullValueLabel->Caption(), "0");
    EXPECT_DOUBLE_EQ(window.controls.pullLine->X2(), 70);
    EXPECT_DOUBLE_EQ(window.controls.pullLine->Y2(), 70);
    EXPECT_DOUBLE_EQ(window.controls.threadLine->X2(), window.controls.threadLine->X1());
    EXPECT_DOUBLE_EQ(window.controls.threadLine->Y2(), window.controls.threadLine->Y1());

    // A press outside the circle sets nothing.
    Press(QPoint(5, 5));
    EXPECT_EQ(window.Model().PullStrength(), 0);
    EXPECT_EQ(window.controls.pullValueLabel->Caption(), "0");
}

TEST_F(InertiaGame, PulledBallSpeedsUpAndCarriesItsVectors)
{
    window.controls.massScroll->SetValue(50); // 1 kg
    Press(QPoint(139, 70));            // 69 px right: 19.71 N
    Tick(5);                           // 5 x 0.394 m/s
    EXPECT_EQ(window.controls.speedValueLabel->Caption(), "1,9");
    const QPointF centre = BallCentre();
    EXPECT_GT(centre.x(), 164);
    EXPECT_DOUBLE_EQ(centre.y(), 164);
    EXPECT_DOUBLE_EQ(window.controls.velocityLine->X1(), centre.x());
    EXPECT_NEAR(window.controls.velocityLine->X2() - window.controls.velocityLine->X1(),
                30 * window.Model().VX(), 1e-9);
    EXPECT_NEAR(window.controls.threadLine->X2() - window.controls.threadLine->X1(), 4 * 69 * 20.0 / 70,
                1e-9);

    // Let go: a straight line at constant speed.
    Release(QPoint(139, 70));
    Tick(1);
    const double vx = window.Model().VX();
    const QPointF from = BallCentre();
    Tick(10);
    EXPECT_NEAR(BallCentre().x() - from.x(), 10 * 0.02 * vx * 164, 1e-6);
    EXPECT_DOUBLE_EQ(BallCentre().y(), from.y());
    EXPECT_EQ(window.controls.speedValueLabel->Caption(), "1,9");
}

TEST_F(InertiaGame, ArrowKeysOnTheTablePullTheBallWhileHeld)
{
    // Without a mouse: the table takes the focus, and an arrow held pulls with the force of a pull at
    // the zone's edge (20 N), in its direction, until it is released.
    ASSERT_NE(window.controls.tableSurface->focusPolicy() & Qt::TabFocus, 0);
    window.controls.massScroll->SetValue(50); // 1 kg: 0.4 m/s more per tick
    QWidget *table = window.controls.tableSurface;
    const struct {
        std::vector<Qt::Key> held;
        double fx, fy;
    } cases[] = {
        {{Qt::Key_Right}, 20, 0},
        {{Qt::Key_Left}, -20, 0},
        {{Qt::Key_Up}, 0, -20},
        {{Qt::Key_Down}, 0, 20},
        {{Qt::Key_Up, Qt::Key_Right}, 20 / std::sqrt(2.0), -20 / std::sqrt(2.0)}, // two arrows: between them
        {{Qt::Key_Left, Qt::Key_Right}, 0, 0},                                    // opposite arrows cancel
    };
    for (const auto &c : cases) {
        window.onResetClicked();
        for (Qt::Key key : c.held)
            QTest::keyPress(table, key);
        EXPECT_NEAR(window.Model().FX(), c.fx, 1e-12);
        EXPECT_NEAR(window.Model().FY(), c.fy, 1e-12);
        // The zone shows the pull at its edge, as the mouse would have set it.
        EXPECT_NEAR(window.controls.pullLine->X2() - 70, 70 * c.fx / 20, 1e-9);
        EXPECT_NEAR(window.controls.pullLine->Y2() - 70, 70 * c.fy / 20, 1e-9);
        // A key held repeats without changing the pull.
        QTest::keyPress(table, c.held.front(), Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyRelease, c.held.front(), Qt::NoModifier, QString(), true);
        QApplication::sendEvent(table, &repeat);
        EXPECT_NEAR(window.Model().FX(), c.fx, 1e-12);
        Tick(5);
        EXPECT_NEAR(window.Model().VX(), 5 * 0.02 * c.fx, 1e-9);
        EXPECT_NEAR(window.Model().VY(), 5 * 0.02 * c.fy, 1e-9);
        for (Qt::Key key : c.held)
            QTest::keyRelease(table, key);
        // Released: no pull, the ball goes on at its speed.
        EXPECT_EQ(window.Model().PullStrength(), 0);
        EXPECT_EQ(window.controls.pullValueLabel->Caption(), "0");
        EXPECT_DOUBLE_EQ(window.controls.pullLine->X2(), 70);
        Tick(1);
        EXPECT_NEAR(window.Model().VX(), 5 * 0.02 * c.fx, 1e-9);
    }
    // A key still down when the focus leaves pulls no more.
    window.onResetClicked();
    QTest::keyPress(table, Qt::Key_Right);
    EXPECT_EQ(window.controls.pullValueLabel->Caption(), "20");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(table, &out);
    EXPECT_EQ(window.Model().PullStrength(), 0);
}

TEST_F(InertiaGame, PauseStopsAndRestartsTheMotionOnly)
{
    // The fixture paused it once.
    EXPECT_FALSE(window.controls.tickTimer->Enabled());
    EXPECT_EQ(window.controls.pauseButton->Caption(), "Pause");
    window.controls.pauseButton->click();
    EXPECT_TRUE(window.controls.tickTimer->Enabled());
    EXPECT_EQ(window.controls.pauseButton->Caption(), "Pause");
    window.controls.pauseButton->click();
    EXPECT_FALSE(window.controls.tickTimer->Enabled());
}

TEST_F(InertiaGame, TrailButtonShowsAndClears)
{
    Press(QPoint(105, 90));
    Tick(30);
    // At first the trail is drawn although the button offers to show it.
    EXPECT_TRUE(window.ShowTrail());
    EXPECT_GT(CountOnTable(kBlack), 30);
    EXPECT_EQ(window.controls.tableSurface->Image().pixel(164, 164), kBlack); // the start
    window.controls.trailButton->click();
    EXPECT_EQ(window.controls.trailButton->Caption(), "Supprimer la trajectoire");
    EXPECT_TRUE(window.ShowTrail());
    EXPECT_GT(CountOnTable(kBlack), 30);
    window.controls.trailButton->click();
    EXPECT_EQ(window.controls.trailButton->Caption(), "Afficher la trajectoire");
    EXPECT_FALSE(window.ShowTrail());
    EXPECT_EQ(CountOnTable(kBlack), 0);
    Tick(5);
    EXPECT_EQ(CountOnTable(kBlack), 0);
}

// Fault mended: with the trail hidden nothing was recorded, so showing it again drew positions from
// long before, here the start of the game.
TEST_F(InertiaGame, TrailShownAgainDrawsOnlyTheLastPositions)
{
    window.controls.trailButton->click();
    window.controls.trailButton->click(); // hidden
    Press(QPoint(105, 70));
    Tick(100);
    Release(QPoint(105, 70));
    window.controls.trailButton->click(); // shown again
    Tick(1);
    std::vector<QPointF> recent;
    for (const TrailPoint &p : window.Model().Trail())
        recent.push_back(QPointF(p.x * 164.0, p.y * 164.0));
    EXPECT_EQ(window.controls.tableSurface->Image().pixel(164, 164), kWhite);
    EXPECT_EQ(StrayTrailPixels(recent, 2.5), 0);
    // The fifty dots of the last second.
    EXPECT_GT(CountOnTable(kBlack), 50);
    EXPECT_GT(recent.front().x(), 164 + 100);
}

TEST_F(InertiaGame, OldestPointIsErasedEachTick)
{
    Press(QPoint(105, 70)); // to the right
    Tick(80);
    std::vector<QPointF> recent;
    for (const TrailPoint &p : window.Model().Trail())
        recent.push_back(QPointF(p.x * 164.0, p.y * 164.0));
    EXPECT_EQ(window.controls.tableSurface->Image().pixel(164, 164), kWhite);
    EXPECT_EQ(StrayTrailPixels(recent, 2.5), 0);
}

TEST_F(InertiaGame, EdgesWrapOrReflect)
{
    window.controls.massScroll->SetValue(50); // 1 kg
    Press(QPoint(139, 70));
    Tick(30);
    Release(QPoint(139, 70));
    // Leaving on the right, the ball comes back at the left limit with the same velocity.
    const double vx = window.Model().VX();
    double lastX = BallCentre().x();
    for (int i = 0; i < 200 && BallCentre().x() >= lastX; ++i) {
        lastX = BallCentre().x();
        Tick();
    }
    EXPECT_NEAR(BallCentre().x(), 164 * window.Model().MinX(), 1e-9);
    EXPECT_DOUBLE_EQ(window.Model().VX(), vx);

    // Reflecting: ticked, the right edge sends it back.
    window.controls.reflectEdgesBox->click();
    EXPECT_TRUE(window.Model().reflectEdges);
    for (int i = 0; i < 200 && window.Model().VX() > 0; ++i)
        Tick();
    EXPECT_DOUBLE_EQ(window.Model().VX(), -vx);
    EXPECT_NEAR(BallCentre().x(), 164 * window.Model().MaxX(), 1e-9);
    window.controls.reflectEdgesBox->click();
    EXPECT_FALSE(window.Model().reflectEdges);
}

// Fault mended: the drawn velocity grows with an unbounded speed; the line is cut to the table.
TEST_F(InertiaGame, VelocityLineIsCutToTheTable)
{
    window.controls.massScroll->SetValue(50);
    Press(QPoint(139, 71)); // nearly along x, a little downwards
    Tick(3000);              // 60 s of pulling through the wrapping edges: over 1000 m/s
    ASSERT_GT(window.Model().Speed(), 1000);
    const double x1 = window.controls.velocityLine->X1(), y1 = window.controls.velocityLine->Y1();
    EXPECT_DOUBLE_EQ(x1, BallCentre().x());
    EXPECT_DOUBLE_EQ(y1, BallCentre().y());
    EXPECT_LE(window.controls.velocityLine->X2(), 820 + 64 + 1e-6);
    EXPECT_GT(window.controls.velocityLine->X2(), 820);
    // Cut, it keeps its direction.
    const double slope =
        (window.controls.velocityLine->Y2() - y1) / (window.controls.velocityLine->X2() - x1);
    EXPECT_NEAR(slope, window.Model().VY() / window.Model().VX(), 1e-9);
    EXPECT_TRUE(std::isfinite(window.controls.velocityLine->Y2()));
    // And the table is drawn, the green line going off to its right edge.
    const QImage shown = window.controls.tableSurface->Grab();
    const int row = static_cast<int>(std::lround(y1 + slope * (818 - x1))) + 2;
    bool green = false;
    for (int dy = -2; dy <= 2; ++dy)
        green = green || shown.pixel(818 + 2, row + dy) == 0xFF00FF00;
    EXPECT_TRUE(green);
}

TEST_F(InertiaGame, MarksCheckBoxShowsMarksAndChronometer)
{
    window.controls.showMarksBox->click();
    for (ui::ShapeSprite *mark : window.controls.markShapes)
        EXPECT_TRUE(mark->Visible());
    EXPECT_TRUE(window.controls.chronoFrameShape->Visible());
    EXPECT_TRUE(window.controls.chronoTitleLabel->isVisibleTo(&window));
    EXPECT_TRUE(window.controls.chronoValueLabel->isVisibleTo(&window));
    EXPECT_TRUE(window.controls.chronoUnitLabel->isVisibleTo(&window));
    const QImage shown = window.controls.tableSurface->Grab();
    EXPECT_EQ(shown.pixel(2 + 132, 2 + 84), kYellow);
    window.controls.showMarksBox->click();
    EXPECT_FALSE(window.controls.markShapes[0]->Visible());
    EXPECT_FALSE(window.controls.chronoValueLabel->isVisibleTo(&window));
}

// A pupil's game, played with the mouse: press in the pull zone and drag, steering the ball over the
// five marks one after the other (a damped spring towards each mark, as a careful player steers),
// while the chronometer's own timer ticks every fifth tick of the motion.
TEST_F(InertiaGame, GamePlayedToTheFifthMarkShowsItsTime)
{
    window.controls.showMarksBox->click();
    const QPointF centres[5] = {{132.5, 84.5}, {300.5, 252.5}, {156.5, 492.5}, {540.5, 372.5}, {564.5, 108.5}};
    const double npp = 20.0 / 70;
    Press(QPoint(70, 70));
    int ticks = 0, firstTick = -1, finishTick = -1;
    std::vector<int> markTicks; // the tick each mark turned red
    QString lastShown = QStringLiteral("0");
    for (const QPointF &target : centres) {
        const int before = window.Model().RedCount();
        while (window.Model().RedCount() == before && ticks < 20000) {
            const Game &m = window.Model();
            const double mass = m.Mass();
            double fx = mass * (4 * (target.x() / 164 - m.X()) - 4 * m.VX());
            double fy = mass * (4 * (target.y() / 164 - m.Y()) - 4 * m.VY());
            const double f = std::hypot(fx, fy);
            if (f > 19) {
                fx *= 19 / f;
                fy *= 19 / f;
            }
            DragTo(QPoint(70 + static_cast<int>(std::lround(fx / npp)), 70 + static_cast<int>(std::lround(fy / npp))));
            Tick();
            ++ticks;
            if (firstTick < 0 && window.controls.chronoTimer->Enabled())
                firstTick = ticks;
            if (ticks % 5 == 0 && window.controls.chronoTimer->Enabled()) {
                window.onChronoTimer();
                // The running display: tenths of a second since the first mark, never going back.
                const QString shown = window.controls.chronoValueLabel->Caption();
                EXPECT_EQ(shown, ui::NumberToLocalText(std::floor((ticks - firstTick) * 2 / 10) / 10.0));
                EXPECT_GE(ui::TextToNumber(QString(shown).replace(',', '.')),
                          ui::TextToNumber(QString(lastShown).replace(',', '.')));
                lastShown = shown;
            }
        }
        ASSERT_EQ(window.Model().RedCount(), before + 1) << "mark near " << target.x() << ", " << target.y();
        markTicks.push_back(ticks);
        // The mark touched turns red, and those touched before show red on the table (the one under
        // the ball is hidden by it).
        const QImage shown = window.controls.tableSurface->Grab();
        int red = 0, redShown = 0;
        for (int i = 0; i < 5; ++i) {
            red += window.controls.markShapes[i]->BackColor() == ui::RGB(255, 0, 0);
            const QPointF corner(window.controls.markShapes[i]->Left(), window.controls.markShapes[i]->Top());
            if (std::hypot(corner.x() + 12.5 - BallCentre().x(), corner.y() + 12.5 - BallCentre().y()) > 40)
                redShown += shown.pixel(2 + static_cast<int>(corner.x()) + 3, 2 + static_cast<int>(corner.y()) + 3) == kRed;
        }
        EXPECT_EQ(red, before + 1);
        EXPECT_EQ(redShown, before);
    }
    finishTick = ticks;
    Release(QPoint(70, 70));

    // Over: the chronometer stopped on the exact time between the first mark and the fifth.
    ASSERT_TRUE(window.Model().Finished());
    EXPECT_FALSE(window.controls.chronoTimer->Enabled());
    const double time = (finishTick - firstTick) * 2 / 100.0;
    EXPECT_EQ(window.controls.chronoValueLabel->Caption(), ui::NumberToLocalText(time));
    EXPECT_TRUE(window.controls.chronoValueLabel->Caption().contains(','));
    EXPECT_GT(time, 2);
    // The ball goes on; crossing a red mark again changes nothing.
    const QString final = window.controls.chronoValueLabel->Caption();
    Tick(400);
    EXPECT_EQ(window.controls.chronoValueLabel->Caption(), final);
    EXPECT_FALSE(window.controls.chronoTimer->Enabled());

    // "Copier les repères": each mark in the order reached, the game's time it turned red, its centre.
    const table::Table marks = window.DataTable(1);
    tabletext::ExpectReadsBack(marks);
    ASSERT_EQ(marks.RowCount(), 5U);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(tabletext::ColumnOf(marks, "repère")[k], k + 1.0);
        EXPECT_DOUBLE_EQ(tabletext::ColumnOf(marks, "t (s)")[k], 0.02 * markTicks[k]) << k;
        EXPECT_DOUBLE_EQ(tabletext::ColumnOf(marks, "x (m)")[k], centres[k].x() / 164) << k;
        EXPECT_DOUBLE_EQ(tabletext::ColumnOf(marks, "y (m)")[k], centres[k].y() / 164) << k;
    }
    EXPECT_DOUBLE_EQ(marks.columns[1].numbers.back() - marks.columns[1].numbers.front(),
                     ui::TextToNumber(QString(final).replace(',', '.')));
    EXPECT_EQ(window.DataTable().RowCount(), static_cast<std::size_t>(ticks) + 400 + 1);

    // "R.A.Z.": a new game, the settings kept.
    window.controls.massScroll->SetValue(40);
    window.controls.resetButton->click();
    EXPECT_EQ(window.controls.chronoValueLabel->Caption(), "0");
    EXPECT_FALSE(window.controls.chronoTimer->Enabled());
    EXPECT_EQ(window.controls.speedValueLabel->Caption(), "0");
    EXPECT_DOUBLE_EQ(BallCentre().x(), 164);
    EXPECT_DOUBLE_EQ(BallCentre().y(), 164);
    EXPECT_EQ(window.Model().Mass(), 11);
    EXPECT_EQ(window.controls.massField->Text(), " 11 kg");
    EXPECT_EQ(window.controls.showMarksBox->Value(), 1);
    EXPECT_EQ(CountOnTable(kBlack), 0);
    for (ui::ShapeSprite *mark : window.controls.markShapes)
        EXPECT_EQ(mark->BackColor(), ui::RGB(255, 255, 0));
    EXPECT_FALSE(window.controls.tickTimer->Enabled()); // still paused
    EXPECT_TRUE(window.DataTable(0).Empty());
    EXPECT_TRUE(window.DataTable(1).Empty());
}

// "Données": nothing before the first tick; then the ball from where the game starts, one row per tick,
// as a pull of 10 N on 1 kg moves it (0.2 m/s more per tick) and as it goes on once let go; the last
// row is what the readouts and the ball on the table show. "R.A.Z." starts a new table.
TEST_F(InertiaGame, DataHoldTheBallTickByTick)
{
    window.AddDataMenu();
    for (int i = 0; i < window.DataTableCount(); ++i)
        EXPECT_FALSE(window.CopyDataAction(i)->isEnabled()) << i;
    EXPECT_FALSE(window.SaveDataAction()->isEnabled());

    window.controls.massScroll->SetValue(50); // 1 kg
    Press(QPoint(70 + 35, 70));               // 10 N to the right
    Tick(10);
    Release(QPoint(70 + 35, 70));
    Tick(10);
    const table::Table data = window.DataTable();
    tabletext::ExpectReadsBack(data);
    ASSERT_EQ(data.RowCount(), 21U);
    const std::vector<double> t = tabletext::ColumnOf(data, "t (s)"), x = tabletext::ColumnOf(data, "x (m)"),
                              y = tabletext::ColumnOf(data, "y (m)"), v = tabletext::ColumnOf(data, "v (m/s)"),
                              F = tabletext::ColumnOf(data, "F (N)");
    for (int k = 0; k <= 20; ++k) {
        const int pulled = std::min(k, 10); // ticks under the pull
        EXPECT_EQ(t[k], k / 50.0) << k;      // to the digit: 0.06, never 0.060000000000000005
        EXPECT_NEAR(v[k], 0.2 * pulled, 1e-12) << k;
        EXPECT_NEAR(x[k], 1 + 0.004 * pulled * (pulled + 1) / 2 + 0.04 * (k - pulled), 1e-12) << k;
        EXPECT_EQ(y[k], 1) << k;
        EXPECT_NEAR(F[k], k <= 10 ? 10 : 0, 1e-12) << k; // the pull that acted over the tick
    }
    EXPECT_EQ(std::floor(10 * v.back()) / 10, ui::TextToNumber(window.controls.speedValueLabel->Caption().replace(',', '.')));
    EXPECT_EQ(std::floor(F.back()), ui::TextToNumber(window.controls.pullValueLabel->Caption()));
    EXPECT_NEAR(BallCentre().x(), 164 * x.back(), 1e-9);
    EXPECT_NEAR(BallCentre().y(), 164 * y.back(), 1e-9);
    window.RefreshDataActions();
    EXPECT_TRUE(window.CopyDataAction(0)->isEnabled());
    EXPECT_FALSE(window.CopyDataAction(1)->isEnabled()); // no mark reached

    window.controls.resetButton->click();
    EXPECT_TRUE(window.DataTable().Empty());
    Tick();
    EXPECT_EQ(window.DataTable().RowCount(), 2U);
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(), "x (m)").front(), 1);
}

TEST_F(InertiaGame, HelpAndQuitKeepTheGame)
{
    ui::ScriptedDialogs dialogs;
    Press(QPoint(105, 70));
    Tick(10);
    const double x = window.Model().X();
    const int trail = CountOnTable(kBlack);

    window.HelpAction()->trigger();
    ASSERT_NE(window.Help(), nullptr);
    EXPECT_EQ(window.Help()->Which(), shell::Help::Inertia);
    EXPECT_TRUE(window.Help()->isVisible());
    window.Help()->OkButton()->click();
    EXPECT_FALSE(window.Help()->isVisible());
    EXPECT_DOUBLE_EQ(window.Model().X(), x);
    EXPECT_EQ(CountOnTable(kBlack), trail);

    dialogs.AnswerMsgBox(ui::ResultNo);
    window.QuitAction()->trigger();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].text, Utf8("Voulez-vous quitter << Petit jeux sur l'inertie ? >>"));
    EXPECT_EQ(dialogs.Log()[0].title, "Quitter");
    dialogs.AnswerMsgBox(ui::ResultYes);
    window.QuitAction()->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.Model().X(), x); // hidden with its state
}

} // namespace
