#include "modes/modeswindow.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "tabletext.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

using namespace modes;

namespace {

constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);

struct Modes : ::testing::Test {
    ModesWindow w;

    // Rows of a surface's pixels of one colour: {lowest, highest, count}.
    struct Rows {
        int top = 1 << 30, bottom = -1, count = 0;
    };
    static Rows RowsOf(const ui::Surface *s, ui::Color colour)
    {
        Rows rows;
        const QImage &image = s->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (ui::FromRgb32(image.pixel(x, y)) == colour) {
                    rows.top = std::min(rows.top, y);
                    rows.bottom = std::max(rows.bottom, y);
                    ++rows.count;
                }
        return rows;
    }
    void ScopeTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            w.onScopeTimer();
    }
    void ClickOn(QWidget *widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
};

TEST_F(Modes, LoadShowsTheFundamentalAndTheStringsCharacteristics)
{
    EXPECT_EQ(w.windowTitle(), "Les modes propres d'une corde tendue");
    EXPECT_EQ(w.QuitAction()->text(), "Quitter");
    EXPECT_EQ(w.controls.markCountAction->text(), "Option");
    EXPECT_EQ(w.HelpAction()->text(), "?");
    EXPECT_EQ(w.controls.periodLabel->Caption(), QString::fromUtf8("Période du fondamental: To = 2 s"));
    EXPECT_EQ(w.controls.lengthLabel->Caption(), "Longueur L = 1 m");
    EXPECT_EQ(w.controls.speedLabel->Caption(), QString::fromUtf8("Célérité c = 1 m.s-1"));
    EXPECT_EQ(w.controls.characteristicsLabel->Caption(), QString::fromUtf8("Carastéristiques de la corde:"));
    EXPECT_EQ(w.controls.spectrumLabel->Caption(), "SPECTRE:");
    EXPECT_EQ(w.controls.scopeSwitchLabel->Caption(), "On/Off");
    EXPECT_EQ(w.controls.pauseButton->Caption(), "PAUSE");
    const char *titles[] = {"Le fondamental: fo", "Harmonique 1: 2fo", "Harmonique 2: 3fo", "Harmonique 3: 4fo",
                            "Harmonique 4: 5fo", "Superposition de tous les modes propres"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(w.controls.screenTitles[n]->Caption(), QString::fromUtf8(titles[n - 1]));
    EXPECT_EQ(w.controls.timeBaseField->Text(), " 1");
    EXPECT_EQ(w.controls.timeBaseScroll->Value(), 5);
    EXPECT_EQ(w.controls.scopeScaleScroll->objectName(), QString::fromUtf8("échelleverticaleosciloscroll"));
    const int values[] = {50, 100, 100, 100, 100};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(w.controls.amplitudeScrolls[n]->Value(), values[n - 1]);
        EXPECT_EQ(w.controls.amplitudeFields[n]->Text(), n == 1 ? " .5" : " 0");
        EXPECT_TRUE(w.controls.amplitudeFields[n]->DisplayOnly());
    }
    // Sizes the geometry is computed from.
    EXPECT_EQ(w.controls.screens[1]->InnerWidth(), 361);
    EXPECT_EQ(w.controls.screens[5]->InnerHeight(), 93);
    EXPECT_EQ(w.controls.screens[6]->InnerHeight(), 101);
    EXPECT_EQ(w.controls.scopeSurface->InnerWidth(), 342);
    EXPECT_EQ(w.controls.scopeSurface->InnerHeight(), 274);
    // Timers, cursor, mask, switch.
    EXPECT_TRUE(w.controls.animationTimer->Enabled());
    EXPECT_EQ(w.controls.animationTimer->Interval(), 20);
    EXPECT_FALSE(w.controls.scopeTimer->Enabled());
    EXPECT_EQ(w.controls.scopeTimer->Interval(), 20);
    EXPECT_FALSE(w.controls.sumMask->isHidden());
    EXPECT_EQ(w.controls.sumMask->geometry(), w.controls.screens[6]->geometry());
    EXPECT_EQ(w.controls.showSumBox->Value(), 0);
    EXPECT_TRUE(w.controls.showSumBox->text().isEmpty());
    EXPECT_FALSE(w.controls.scopeSwitch[0]->isHidden());
    EXPECT_TRUE(w.controls.scopeSwitch[1]->isHidden());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(w.controls.cursorBars[n]->isHidden(), n != 1) << n;
    EXPECT_EQ(w.controls.cursorBars[1]->x() - 2, 248);
    EXPECT_NEAR(w.Model().cursorPosition, 0.69, 0.005);
    // The spectrum: the fundamental's bar half of 129 px, the others gone.
    EXPECT_DOUBLE_EQ(w.controls.spectrumBars[1]->Height(), 64.5);
    EXPECT_DOUBLE_EQ(w.controls.spectrumBars[1]->Top(), w.SpectrumBase() - 64.5);
    for (int n = 2; n <= 5; ++n)
        EXPECT_FALSE(w.controls.spectrumBars[n]->Visible()) << n;
}

TEST_F(Modes, ModeTickDrawsTheHalfSineAndFlatHarmonics)
{
    for (int i = 0; i < 100; ++i) // back to t = 2 s, the fundamental at its largest
        w.onAnimationTimer();
    const Rows fundamental = RowsOf(w.controls.screens[1], kBlack);
    // Centre 46.5, largest 23.25 px below it (pixel 70), dots 3 px across.
    EXPECT_EQ(fundamental.bottom, 71);
    EXPECT_EQ(fundamental.top, 45); // the ends, on the centre line
    EXPECT_EQ(w.controls.screens[1]->PixelAt(180, 70), kBlack);
    for (int n = 2; n <= 5; ++n) {
        const Rows flat = RowsOf(w.controls.screens[n], kBlack);
        EXPECT_GT(flat.count, 0) << n;
        EXPECT_EQ(flat.top, 45) << n;
        EXPECT_EQ(flat.bottom, 47) << n;
    }
}

TEST_F(Modes, CheckBoxLiftsTheMaskOverTheSum)
{
    w.onAnimationTimer();
    ClickOn(w.controls.showSumBox);
    EXPECT_EQ(w.controls.showSumBox->Value(), 1);
    EXPECT_TRUE(w.controls.sumMask->isHidden());
    // The sum on screen 6, at half the modes' scale: 0.5 x 23.25 px below the centre at most.
    const Rows sum = RowsOf(w.controls.screens[6], kBlack);
    EXPECT_GT(sum.count, 0);
    EXPECT_NEAR(sum.bottom, 50.5 + 11.6 + 1, 1);
    ClickOn(w.controls.showSumBox);
    EXPECT_EQ(w.controls.showSumBox->Value(), 0);
    EXPECT_FALSE(w.controls.sumMask->isHidden());
}

TEST_F(Modes, CursorAndScopeSwitch)
{
    // A click on the screen of 2f0 moves the one cursor there.
    ClickOn(w.controls.screens[2], QPoint(2 + 100, 40));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(w.controls.cursorBars[n]->isHidden(), n != 2) << n;
    EXPECT_EQ(w.controls.cursorBars[2]->x() - 2, 99);
    EXPECT_EQ(w.Model().cursorScreen, 2);
    EXPECT_DOUBLE_EQ(w.Model().cursorPosition, 100.0 / 361);
    // Clicking the bar itself changes nothing.
    ClickOn(w.controls.cursorBars[2]);
    EXPECT_DOUBLE_EQ(w.Model().cursorPosition, 100.0 / 361);

    // The red square switches the oscilloscope on.
    ClickOn(w.controls.scopeSwitch[0]);
    EXPECT_TRUE(w.controls.scopeTimer->Enabled());
    EXPECT_TRUE(w.ScopeOn());
    EXPECT_TRUE(w.controls.scopeSwitch[0]->isHidden());
    EXPECT_FALSE(w.controls.scopeSwitch[1]->isHidden());

    // With 2f0 at full amplitude, the point at 0.5 m stays on a node: a flat trace on the centre line.
    w.controls.amplitudeScrolls[2]->SetValue(0);
    w.onScreenMouseDown(2, 1, 0, 180.5, 40);
    EXPECT_DOUBLE_EQ(w.Model().cursorPosition, 0.5);
    ScopeTicks(150);
    const Rows node = RowsOf(w.controls.scopeSurface, kRed);
    EXPECT_GT(node.count, 0);
    EXPECT_GE(node.top, 136);
    EXPECT_LE(node.bottom, 138);

    // Elsewhere the trace swings; switching off clears it to the graticule.
    w.onScreenMouseDown(2, 1, 0, 90, 40);
    ScopeTicks(150);
    EXPECT_GT(RowsOf(w.controls.scopeSurface, kRed).bottom - RowsOf(w.controls.scopeSurface, kRed).top, 100);
    ClickOn(w.controls.scopeSwitch[1]);
    EXPECT_FALSE(w.controls.scopeTimer->Enabled());
    EXPECT_FALSE(w.ScopeOn());
    EXPECT_FALSE(w.controls.scopeSwitch[0]->isHidden());
    EXPECT_EQ(RowsOf(w.controls.scopeSurface, kRed).count, 0);
}

TEST_F(Modes, ArrowKeysMoveTheCursorAlongTheFocusedScreen)
{
    QTest::keyClick(w.controls.screens[3], Qt::Key_Right);
    EXPECT_EQ(w.Model().cursorScreen, 3);
    EXPECT_DOUBLE_EQ(w.Model().cursorPosition, 249.0 / 361);
    EXPECT_FALSE(w.controls.cursorBars[3]->isHidden());
    EXPECT_TRUE(w.controls.cursorBars[1]->isHidden());
    QTest::keyClick(w.controls.screens[3], Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(w.Model().cursorPosition, 239.0 / 361);
    QTest::keyClick(w.controls.screens[5], Qt::Key_Space);
    EXPECT_EQ(w.Model().cursorScreen, 5);
    EXPECT_DOUBLE_EQ(w.Model().cursorPosition, 239.0 / 361);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(w.controls.screens[5], Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(w.Model().cursorPosition, 360.0 / 361); // held on the string
}

TEST_F(Modes, BackgroundClickRemovesTheCursorAndFlattensTheTrace)
{
    w.Open(nullptr); // shown maximised, as the home window shows it
    w.onScopeSwitchClicked(0);
    ClickOn(w.Client(), QPoint(538, 300)); // between the amplitude column and the oscilloscope
    ASSERT_EQ(w.Client()->childAt(538, 300), nullptr);
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(w.controls.cursorBars[n]->isHidden()) << n;
    EXPECT_EQ(w.Model().cursorScreen, 0);
    ScopeTicks(50);
    const Rows flat = RowsOf(w.controls.scopeSurface, kRed);
    EXPECT_GT(flat.count, 0);
    EXPECT_GE(flat.top, 136);
    EXPECT_LE(flat.bottom, 138);
}

TEST_F(Modes, PauseStopsBothTimersAndResumesTheScopeOnlyIfOn)
{
    w.onScopeSwitchClicked(0);
    ScopeTicks(10);
    w.controls.pauseButton->click();
    EXPECT_EQ(w.controls.pauseButton->Caption(), "REPRENDRE");
    EXPECT_FALSE(w.controls.animationTimer->Enabled());
    EXPECT_FALSE(w.controls.scopeTimer->Enabled());
    // The switch can be turned on again while paused, but the trace waits for the string.
    w.onScopeSwitchClicked(1);
    w.onScopeSwitchClicked(0);
    const QImage before = w.controls.scopeSurface->Image();
    ScopeTicks(10);
    EXPECT_EQ(w.controls.scopeSurface->Image(), before);
    w.controls.pauseButton->click();
    EXPECT_EQ(w.controls.pauseButton->Caption(), "PAUSE");
    EXPECT_TRUE(w.controls.animationTimer->Enabled());
    EXPECT_TRUE(w.controls.scopeTimer->Enabled());

    w.onScopeSwitchClicked(1);
    w.controls.pauseButton->click();
    w.controls.pauseButton->click();
    EXPECT_TRUE(w.controls.animationTimer->Enabled());
    EXPECT_FALSE(w.controls.scopeTimer->Enabled());
}

TEST_F(Modes, AmplitudeScrollBarsSetTextAndSpectrum)
{
    const struct { int value; const char *text; double height; } cases[] = {
        {0, " 1", 129}, {67, " .33", 0.33 * 129}, {50, " .5", 64.5}, {100, " 0", 0}};
    for (const auto &c : cases) {
        w.controls.amplitudeScrolls[3]->SetValue(c.value);
        EXPECT_EQ(w.controls.amplitudeFields[3]->Text(), c.text) << c.value;
        EXPECT_EQ(w.controls.spectrumBars[3]->Visible(), c.height > 0) << c.value;
        if (c.height > 0) {
            EXPECT_NEAR(w.controls.spectrumBars[3]->Height(), c.height, 1e-4) << c.value;
            EXPECT_NEAR(w.controls.spectrumBars[3]->Top() + w.controls.spectrumBars[3]->Height(),
                        w.SpectrumBase(), 1e-9);
        }
    }
}

TEST_F(Modes, TimeBaseAndVerticalScaleRestartTheSweep)
{
    w.onScopeSwitchClicked(0);
    ScopeTicks(20);
    w.controls.timeBaseScroll->SetValue(1);
    EXPECT_EQ(w.controls.timeBaseField->Text(), " .2");
    EXPECT_DOUBLE_EQ(w.Model().timeBase, 0.2);
    EXPECT_EQ(w.Model().sweepPosition, 0);
    EXPECT_EQ(RowsOf(w.controls.scopeSurface, kRed).count, 0);

    // The lowest vertical scale lays the trace on the centre line.
    w.controls.scopeScaleScroll->SetValue(10);
    EXPECT_EQ(w.Model().scopeScale, 0);
    ScopeTicks(60);
    const Rows flat = RowsOf(w.controls.scopeSurface, kRed);
    EXPECT_GE(flat.top, 136);
    EXPECT_LE(flat.bottom, 138);
}

TEST_F(Modes, OptionAcceptsOnlyANumberFrom20To100Silently)
{
    ui::ScriptedDialogs dialogs;
    dialogs.AnswerInput("33.5");
    w.controls.markCountAction->trigger();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "InputBox");
    EXPECT_EQ(dialogs.Log()[0].text, "Nombre de marques sur la corde (entre 20 et 100). Valeur actuelle: 80");
    EXPECT_EQ(w.Model().markIntervals, 33.5);
    // The screens show the new points at once: the last one, 33/33.5 of the way, short of the end.
    const QImage &image = w.controls.screens[1]->Image();
    int rightmost = 0;
    for (int x = 0; x < image.width(); ++x)
        if (ui::FromRgb32(image.pixel(x, 46)) == kBlack || ui::FromRgb32(image.pixel(x, 47)) == kBlack)
            rightmost = x;
    EXPECT_EQ(rightmost, 357); // 361 x 33/33.5 = 355.6, dot 3 px across (80 points reach 360)

    for (const char *typed : {"", "abc", "NaN", "inf", "-inf", "1e400", "-0", "19", "101", "0,5", "99999999999999999999",
                              "\xF0\x9F\x98\x80"}) {
        dialogs.ClearLog();
        dialogs.AnswerInput(QString::fromUtf8(typed));
        w.controls.markCountAction->trigger();
        ASSERT_EQ(dialogs.Log().size(), 1u) << typed; // no message follows
        EXPECT_EQ(dialogs.Log()[0].text,
                  "Nombre de marques sur la corde (entre 20 et 100). Valeur actuelle: 33.5");
        EXPECT_EQ(w.Model().markIntervals, 33.5) << typed;
    }
    dialogs.AnswerInput(" 1 00");
    w.controls.markCountAction->trigger();
    EXPECT_EQ(w.Model().markIntervals, 100); // blanks are skipped inside a number
}

} // namespace

TEST_F(Modes, PictureShowsTheWindowAsTheScreenDoes)
{
    QWidget home;
    w.Open(&home);
    w.onAnimationTimer();
    const QImage picture = w.Picture();
    const QRect content = w.Client()->childrenRect();
    ASSERT_EQ(picture.size(), content.size()); // factor 1 in the tests
    auto colourAt = [&](QWidget *widget, QPoint p) {
        return ui::FromRgb32(picture.pixel(widget->mapTo(w.Client(), p) - content.topLeft()));
    };
    auto darkPixels = [&](QWidget *widget) {
        int dark = 0;
        for (int y = 0; y < widget->height(); ++y)
            for (int x = 0; x < widget->width(); ++x)
                dark += qGray(picture.pixel(widget->mapTo(w.Client(), QPoint(x, y)) - content.topLeft())) < 100;
        return dark;
    };

    // The mask hides the sum, in the picture as on screen: inside its border, screen 6's place is the
    // mask's grey alone.
    QWidget *sum = w.controls.screens[6];
    const int border = ui::Canvas::kSunkenBorder;
    for (int y = border; y < sum->height() - border; ++y)
        for (int x = border; x < sum->width() - border; ++x)
            ASSERT_EQ(colourAt(sum, {x, y}), ui::RGB(160, 160, 176)) << x << " " << y;
    // The fundamental's half sine, the screens' titles, the amplitudes and the spectrum's bar at
    // half height with its labels.
    EXPECT_GT(darkPixels(w.controls.screens[1]), 300);
    for (int n = 1; n <= sumScreen; ++n)
        EXPECT_GT(darkPixels(w.controls.screenTitles[n]), 20) << n;
    EXPECT_GT(darkPixels(w.controls.amplitudeFields[1]), 5);
    const ui::ShapeSprite *bar = w.controls.spectrumBars[1];
    const QPoint barMiddle(static_cast<int>(bar->Left() + bar->Width() / 2), static_cast<int>(bar->Top() + bar->Height() / 2));
    EXPECT_EQ(colourAt(w.Client(), barMiddle), ui::RGB(128, 128, 255));
    EXPECT_NEAR(bar->Height(), 0.5 * spectrumFullHeight, 1e-9);
    EXPECT_GT(darkPixels(w.controls.spectrumLabel), 20);

    // With the mask lifted the picture shows the sum.
    ClickOn(w.controls.showSumBox);
    const QImage lifted = w.Picture();
    int drawn = 0;
    for (int y = 0; y < sum->height(); ++y)
        for (int x = 0; x < sum->width(); ++x)
            drawn += qGray(lifted.pixel(sum->mapTo(w.Client(), QPoint(x, y)) - content.topLeft())) < 100;
    EXPECT_GT(drawn, 300);
}

// The data: the oscilloscope's sweep as it is drawn, waiting for the oscilloscope and starting
// again with its screen; the spectrum, there from the start.
TEST_F(Modes, DataAreTheSweepOnTheOscilloscopeAndTheSpectrum)
{
    w.AddDataMenu();
    w.RefreshDataActions();
    EXPECT_FALSE(w.CopyDataAction(0)->isEnabled());
    EXPECT_FALSE(w.SaveDataAction()->isEnabled());
    EXPECT_EQ(w.CopyDataAction(1)->text(), "Copier le spectre");
    EXPECT_TRUE(w.CopyDataAction(1)->isEnabled());

    w.controls.amplitudeScrolls[3]->SetValue(67); // 3f0 at the amplitude shown as " .33"
    const table::Table spectrum = w.DataTable(1);
    tabletext::ExpectReadsBack(spectrum);
    EXPECT_EQ(tabletext::ColumnOf(spectrum, "mode"), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tabletext::ColumnOf(spectrum, "f (Hz)"), (std::vector<double>{0.5, 1, 1.5, 2, 2.5}));
    const std::vector<double> amplitudes = tabletext::ColumnOf(spectrum, "amplitude (cm)");
    ASSERT_EQ(amplitudes.size(), 5U);
    for (int n = 1; n <= modeCount; ++n)
        EXPECT_EQ(amplitudes[n - 1], w.Model().modeAmplitude[n]) << n;
    EXPECT_EQ(amplitudes[2], 0.33F);
    EXPECT_EQ(table::ToText(spectrum, '\t'), "mode\tf (Hz)\tamplitude (cm)\n"
                                             "1\t0,5\t0,5\n2\t1\t0\n3\t1,5\t0,33\n4\t2\t0\n5\t2,5\t0\n");

    // The cursor on the sum: 40 samples of the point's vibration, as the trace draws them.
    w.onScreenMouseDown(sumScreen, 1, 0, 90, 40);
    w.onScopeSwitchClicked(0);
    ScopeTicks(40);
    const table::Table trace = w.DataTable(0);
    tabletext::ExpectReadsBack(trace);
    const std::vector<double> t = tabletext::ColumnOf(trace, "t (s)");
    const std::vector<double> y = tabletext::ColumnOf(trace, "y (cm)");
    ASSERT_EQ(t.size(), 40U);
    for (std::size_t r = 0; r < t.size(); ++r) {
        EXPECT_EQ(t[r], (r + 1) / 50.0) << r; // to the digit: 0,06, not a sum of 0,02
        EXPECT_FLOAT_EQ(y[r], static_cast<float>(w.Model().ScopeDisplacement(t[r]))) << r;
    }
    EXPECT_NEAR(t.back(), w.Model().timeBase * w.Model().sweepPosition, 1e-12);
    EXPECT_EQ(y.back(), w.Model().scopeValue);
    // The last sample is where the trace ends on the screen.
    const QPoint end(ui::RoundToInteger(w.Model().scopeDivision * t.back() / w.Model().timeBase),
                     ui::RoundToInteger(w.Model().scopeCentre + w.Model().scopeScale * y.back()));
    EXPECT_EQ(ui::FromRgb32(w.controls.scopeSurface->Image().pixel(end)), kRed);
    w.RefreshDataActions();
    EXPECT_TRUE(w.CopyDataAction(0)->isEnabled());
}

// The oscilloscope's run stays in the table across its sweeps: a sweep's restart, by itself past the
// last division or by a new time base, starts the scope's time again from 0 on the screen and in the
// table, and the sweep's number tells the sweeps apart. Switching off keeps the run; switching on
// again, or following another point, starts another.
TEST_F(Modes, DataKeepTheOscilloscopesRunAcrossItsSweeps)
{
    w.AddDataMenu();
    w.onScreenMouseDown(1, 1, 0, 90, 40);
    w.onScopeSwitchClicked(0);
    for (int i = 0; i < 2000 && (w.Model().sweepPosition != 0 || w.DataTable(0).Empty()); ++i)
        ScopeTicks(1);
    table::Table data = w.DataTable(0);
    std::vector<double> t = tabletext::ColumnOf(data, "t (s)");
    std::vector<double> sweep = tabletext::ColumnOf(data, "balayage");
    const std::size_t firstSweep = t.size() - 1; // the samples of 10 s at 1 s per division
    ASSERT_GE(firstSweep, 500U);
    for (std::size_t r = 0; r < firstSweep; ++r) {
        ASSERT_EQ(t[r], (r + 1) / 50.0) << r;
        ASSERT_EQ(sweep[r], 1) << r;
    }
    EXPECT_EQ(t.back(), 0);
    EXPECT_EQ(sweep.back(), 2);
    EXPECT_EQ(tabletext::ColumnOf(data, "y (cm)").back(), w.Model().scopeValue);

    ScopeTicks(5);
    w.controls.timeBaseScroll->SetValue(2); // 0.4 s per division: the sweep restarts at once
    w.controls.timeBaseScroll->SetValue(3); // and again, before any sample: still one sweep
    ScopeTicks(3);
    data = w.DataTable(0);
    tabletext::ExpectReadsBack(data);
    ASSERT_EQ(data.RowCount(), firstSweep + 1 + 5 + 3);
    t = tabletext::ColumnOf(data, "t (s)");
    sweep = tabletext::ColumnOf(data, "balayage");
    EXPECT_EQ(std::vector<double>(t.end() - 4, t.end()), (std::vector<double>{0.1, 0.02, 0.04, 0.06}));
    EXPECT_EQ(std::vector<double>(sweep.end() - 4, sweep.end()), (std::vector<double>{2, 3, 3, 3}));

    w.onScopeSwitchClicked(1); // off: the screen is cleared, the run stays to be copied
    w.RefreshDataActions();
    EXPECT_TRUE(w.CopyDataAction(0)->isEnabled());
    EXPECT_EQ(w.DataTable(0).RowCount(), data.RowCount());

    w.onScopeSwitchClicked(0); // on again: another run
    EXPECT_TRUE(w.DataTable(0).Empty());
    ScopeTicks(2);
    EXPECT_EQ(tabletext::ColumnOf(w.DataTable(0), "balayage"), (std::vector<double>{1, 1}));
    w.onScreenMouseDown(2, 1, 0, 90, 40); // another point followed: another vibration
    EXPECT_TRUE(w.DataTable(0).Empty());
}
