#include "decay/decaywindow.h"

#include <QAction>
#include <QLabel>
#include <QFontMetrics>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "shell/helpwindow.h"
#include "tabletext.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/random.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

// The fixture below is named after the window, so the window is written decay::DecayWindow.
using decay::radioactiveColour;
using decay::Sample;
using decay::stableColour;

namespace {

class DecayWindow : public ::testing::Test {
protected:
    DecayWindow() { num::SeedRandom(1); }

    // Types the three inputs and presses "VALIDATION".
    void Validate(const char *duration, const char *halfLife, const char *count)
    {
        w.controls.durationField->setText(QString::fromUtf8(duration));
        w.controls.halfLifeField->setText(QString::fromUtf8(halfLife));
        w.controls.initialCountField->setText(QString::fromUtf8(count));
        w.controls.validateButton->click();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            w.DecayTick();
    }
    // The pixel at a nucleus's centre, or the nearest one inside the field when its centre rounds
    // onto the edge (its dot covers both).
    ui::Color NucleusPixel(int i) const
    {
        const QPoint p = w.controls.fieldSurface->PixelOf(w.Model().nucleusX(i), w.Model().nucleusY(i));
        const QImage &image = w.controls.fieldSurface->Image();
        return w.controls.fieldSurface->PixelAt(std::min(p.x(), image.width() - 1),
                                                std::min(p.y(), image.height() - 1));
    }
    // Whether a decayed nucleus's dot of 9 px may cover nucleus i.
    bool NearADecayedOne(int i) const
    {
        const Sample &m = w.Model();
        for (int j = 0; j < m.placedCount(); ++j)
            if (!m.nucleusAlive(j) && std::abs(m.nucleusX(j) - m.nucleusX(i)) < 6 &&
                std::abs(m.nucleusY(j) - m.nucleusY(i)) < 6)
                return true;
        return false;
    }
    ui::Color CurvePixel(double t, double n) const
    {
        const QPoint p = w.controls.plotSurface->PixelOf(w.plotMargin() + w.timeScale() * t,
                                                         w.plotHeight() - w.countScale() * n);
        return w.controls.plotSurface->PixelAt(p.x(), p.y());
    }
    void ExpectRunning(bool running) const
    {
        EXPECT_EQ(w.controls.startStopButton->Caption(),
                  running ? QStringLiteral("stop") : QString::fromUtf8("démarrer"));
        EXPECT_EQ(w.controls.tickTimer->Enabled(), running);
    }

    ui::ScriptedDialogs dialogs;
    decay::DecayWindow w;
};

TEST_F(DecayWindow, LoadShowsTheDefaultsWithTheirExactTexts)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("DESINTEGRATION DES NOYAUX"));
    EXPECT_EQ(w.objectName(), QString::fromUtf8("désintégration"));
    EXPECT_EQ(w.controls.durationField->Text(), QStringLiteral(" 10"));
    EXPECT_EQ(w.controls.halfLifeField->Text(), QStringLiteral(" 2"));
    EXPECT_EQ(w.controls.initialCountField->Text(), QStringLiteral(" 10"));
    EXPECT_EQ(w.controls.remainingCountField->Text(), QStringLiteral(" 10"));
    EXPECT_TRUE(w.controls.remainingCountField->font().bold());
    EXPECT_EQ(w.controls.remainingCountField->font().pointSizeF(), 12);
    EXPECT_EQ(w.controls.tickTimer->Interval(), 100);
    EXPECT_EQ(w.controls.fieldSurface->DrawWidth, 9);
    EXPECT_EQ(w.controls.fieldSurface->ScaleWidth(), 461); // 465 x 385 with its border
    EXPECT_EQ(w.controls.plotSurface->ScaleHeight(), 525); // 513 x 529 with its border
    EXPECT_EQ(w.controls.geigerSurface->width(), 204);
    EXPECT_EQ(w.controls.geigerSurface->height(), 185);
    EXPECT_EQ(w.controls.validateButton->Caption(), QStringLiteral("VALIDATION"));
    EXPECT_EQ(w.controls.startStopButton->Caption(), QString::fromUtf8("démarrer"));
    EXPECT_TRUE(w.controls.startStopButton->font().bold());
    for (int i = 0; i <= 10; ++i)
        EXPECT_FALSE(w.controls.timeGraduationLabel[i]->isVisibleTo(&w)) << "hidden until first drawn";

    const struct {
        ui::Label *label;
        const char *text;
    } labels[] = {
        {w.controls.durationLabel, "Durée d'observation:"},
        {w.controls.halfLifeLabel, "Demi-vie du noyau:"},
        {w.controls.unitLabel[0], "s"},
        {w.controls.unitLabel[1], "s"},
        {w.controls.initialCountLabel, "Nombre initial de noyaux       (100000 maximum) :"},
        {w.controls.remainingCountLabel, "Nombre de noyaux radioactifs restants:"},
        {w.controls.legendLabel[0], "Noyau radioactif"},
        {w.controls.legendLabel[1], "Noyau stable"},
        {w.controls.countAxisLabel, "Nombre de noyaux radioactifs restants"},
        {w.controls.timeAxisLabel, "t (s)"},
    };
    for (const auto &l : labels)
        EXPECT_EQ(l.label->Caption(), QString::fromUtf8(l.text));
    EXPECT_EQ(w.controls.countAxisLabel->objectName(), QString::fromUtf8("ordonnéelabel"));
    EXPECT_TRUE(w.controls.countAxisLabel->font().bold());
    EXPECT_EQ(w.controls.legendDot[0]->BackColor(), radioactiveColour);
    EXPECT_EQ(w.controls.legendDot[1]->BackColor(), stableColour);

    // The frame: "Quitter" then "?" with its help page, and an OK/Cancel prompt.
    const QList<QAction *> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("Quitter"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("?"));
    w.show();
    menus[1]->trigger();
    ASSERT_NE(w.Help(), nullptr);
    EXPECT_EQ(w.Help()->Which(), shell::Help::Decay);
    w.Help()->hide();
    dialogs.AnswerMsgBox(ui::ResultCancel);
    menus[0]->trigger();
    EXPECT_TRUE(w.isVisible());
    dialogs.AnswerMsgBox(ui::ResultOK);
    menus[0]->trigger();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].text,
              QString::fromUtf8("Voulez-vous quitter << Désintégration des noyaux >> ?"));
    EXPECT_EQ(dialogs.Log()[0].buttons, ui::OKCancel);
}

TEST_F(DecayWindow, ValidationShowsTheFirstFailingMessage)
{
    const char *count = "Nombre initial de noyaux incorrect. Choisissez un nombre compris entre 1 et 100000.";
    const char *duration = "Durée d'observation inférieure ou égale à zéro";
    const char *halfLife = "Demi-vie du noyau inférieure à zéro";
    const char *range =
        "Durée d'observation incorrecte. Choisissez une durée comprise entre 0,1 et 100000000 s.";
    const struct {
        const char *duration, *halfLife, *count;
        const char *message; // nullptr: accepted
    } cases[] = {
        {"10", "2", "0", count},    {"10", "2", "-3", count},       {"10", "2", "100001", count},
        {"0", "2", "10", duration}, {"-1", "2", "10", duration},    {"10", "-1", "10", halfLife},
        {"0", "-1", "0", count},    {"0", "-1", "10", duration},    {"10", "0", "10", nullptr},
        {"0.05", "2", "10", range}, {"10", "2", "100000", nullptr}, {"abc", "2", "10", duration},
        // A number too large to read is as unreadable as text: 0, never the largest double.
        {"1e400", "2", "10", duration}, {"10", "2", "1e400", count}, {"10", "1e400", "10", nullptr},
    };
    for (const auto &c : cases) {
        dialogs.ClearLog();
        Validate(c.duration, c.halfLife, c.count);
        const std::string what = std::string(c.duration) + " " + c.halfLife + " " + c.count;
        if (!c.message) {
            EXPECT_TRUE(dialogs.Log().empty()) << what;
            EXPECT_FALSE(w.controls.halfLifeField->Text().contains(QLatin1Char('E'))) << what;
            continue;
        }
        ASSERT_EQ(dialogs.Log().size(), 1u) << what;
        EXPECT_EQ(dialogs.Log()[0].text, QString::fromUtf8(c.message)) << what;
        EXPECT_EQ(dialogs.Log()[0].title, QStringLiteral("Avertissement"));
        EXPECT_EQ(dialogs.Log()[0].buttons, ui::OKOnly);
        // Until a validation succeeds, "démarrer" does nothing.
        w.controls.startStopButton->click();
        ExpectRunning(false);
        EXPECT_TRUE(w.controls.validateButton->isDefault()) << what;
    }
}

TEST_F(DecayWindow, AcceptedInputsAreRewrittenAndTheScreenRedrawn)
{
    Validate(" 5", "1.50", "12.7");
    EXPECT_EQ(w.controls.durationField->Text(), QStringLiteral(" 5"));
    EXPECT_EQ(w.controls.halfLifeField->Text(), QStringLiteral(" 1.5"));
    // Only whole nuclei exist: the fields show the 12 created.
    EXPECT_EQ(w.controls.initialCountField->Text(), QStringLiteral(" 12"));
    EXPECT_EQ(w.controls.remainingCountField->Text(), QStringLiteral(" 12"));
    EXPECT_EQ(w.controls.tickTimer->Interval(), 50);
    EXPECT_EQ(w.controls.timeGraduationLabel[10]->Caption(), QStringLiteral(" 5"));
    EXPECT_EQ(w.controls.timeGraduationLabel[1]->Caption(), QStringLiteral(" .5"));
    EXPECT_EQ(w.controls.countGraduationLabel[5]->Caption(), QStringLiteral(" 6"));
    EXPECT_TRUE(w.controls.countGraduationLabel[10]->isVisibleTo(&w));
    // The axes: the count 12 at 10/11 of H, the duration at 10/11 of the width after the margin.
    EXPECT_DOUBLE_EQ(w.countScale() * 12, w.plotHeight() * 10 / 11);
    EXPECT_DOUBLE_EQ(w.timeScale() * 5, (w.controls.plotSurface->ScaleWidth() - w.plotMargin()) * 10 / 11);
    EXPECT_EQ(w.controls.plotSurface->PixelAt(static_cast<int>(w.plotMargin()),
                                              static_cast<int>(w.plotHeight()) - 20),
              ui::colors::Black);
    for (int i = 0; i < w.Model().placedCount(); ++i)
        EXPECT_EQ(NucleusPixel(i), radioactiveColour) << i;
}

TEST_F(DecayWindow, DotsShrinkAboveAThousandNuclei)
{
    const struct {
        const char *count;
        int width;
    } cases[] = {{"1000", 9}, {"1001", 3}, {"100000", 3}, {"10", 9}};
    for (const auto &c : cases) {
        Validate("10", "2", c.count);
        EXPECT_EQ(w.controls.fieldSurface->DrawWidth, c.width) << c.count;
    }
}

TEST_F(DecayWindow, ZeroHalfLifeTurnsEveryNucleusGreenAtTheFirstTick)
{
    Validate("10", "0", "300");
    w.controls.startStopButton->click();
    ExpectRunning(true);
    Ticks(1);
    EXPECT_EQ(w.controls.remainingCountField->Text(), QStringLiteral(" 0"));
    for (int i = 0; i < w.Model().placedCount(); ++i)
        ASSERT_EQ(NucleusPixel(i), stableColour) << i;
    Ticks(1);
    EXPECT_EQ(CurvePixel(0, 300), radioactiveColour);
    EXPECT_EQ(CurvePixel(0.1, 0), radioactiveColour) << "the curve drops to 0";

    // A repaint shows the same picture: green nuclei, and the curve drawn so far.
    w.Repaint();
    for (int i = 0; i < w.Model().placedCount(); ++i)
        ASSERT_EQ(NucleusPixel(i), stableColour) << i;
    EXPECT_EQ(CurvePixel(0, 300), radioactiveColour);
    EXPECT_EQ(CurvePixel(0.1, 0), radioactiveColour);
}

TEST_F(DecayWindow, DefaultRunEndsAtTheHundredAndFirstTick)
{
    Validate("10", "2", "1000");
    EXPECT_TRUE(w.controls.startStopButton->isDefault());
    EXPECT_FALSE(w.controls.validateButton->isDefault());
    w.controls.startStopButton->click();
    Ticks(100);
    ExpectRunning(true);
    const double before = w.Model().remainingCount();
    const double t = w.Model().elapsedTime(); // a hair under 10 s after 100 steps of 0.1 s
    EXPECT_LE(t, 10);
    Ticks(1);
    ExpectRunning(false);
    EXPECT_TRUE(w.controls.validateButton->isDefault());
    EXPECT_FALSE(w.controls.startStopButton->isDefault());
    EXPECT_EQ(CurvePixel(t, before), radioactiveColour) << "the 101st point, near t = 10";
    EXPECT_EQ(w.controls.remainingCountField->Text(), ui::NumberToText(w.Model().remainingCount()));

    // Only the nuclei that decayed turned green (the dots overlap: a living nucleus may lie under a
    // decayed neighbour's dot).
    for (int i = 0; i < w.Model().placedCount(); ++i) {
        if (!w.Model().nucleusAlive(i)) {
            ASSERT_EQ(NucleusPixel(i), stableColour) << i;
        } else if (!NearADecayedOne(i)) {
            ASSERT_EQ(NucleusPixel(i), radioactiveColour) << i;
        }
    }

    // "démarrer" goes on with the remaining nuclei, from t = 0 over the old curve.
    const QImage curve = w.controls.plotSurface->Image();
    const double left = w.Model().remainingCount();
    w.controls.startStopButton->click();
    ExpectRunning(true);
    Ticks(1);
    EXPECT_EQ(CurvePixel(0, left), radioactiveColour);
    EXPECT_EQ(CurvePixel(t, before), radioactiveColour);
    EXPECT_NE(w.controls.plotSurface->Image(), curve);
}

TEST_F(DecayWindow, StopPausesAndDemarrerResumesTheSameRun)
{
    Validate("10", "2", "2000");
    w.controls.startStopButton->click();
    Ticks(5);
    w.controls.startStopButton->click();
    ExpectRunning(false);
    const double time = w.Model().elapsedTime();
    const double remaining = w.Model().remainingCount();
    const float x0 = w.Model().nucleusX(0);
    const QImage field = w.controls.fieldSurface->Image();
    const QImage plot = w.controls.plotSurface->Image();
    Ticks(3); // a tick already due when the timer stopped changes nothing
    EXPECT_EQ(w.Model().remainingCount(), remaining);

    w.controls.startStopButton->click();
    ExpectRunning(true);
    EXPECT_EQ(w.Model().elapsedTime(), time);
    EXPECT_EQ(w.Model().nucleusX(0), x0);
    EXPECT_EQ(w.controls.fieldSurface->Image(), field);
    EXPECT_EQ(w.controls.plotSurface->Image(), plot);
    Ticks(1);
    EXPECT_EQ(CurvePixel(time, remaining), radioactiveColour) << "the curve goes on at t = 0.5 s";
    EXPECT_NEAR(w.Model().elapsedTime(), 0.6, 1e-12); // six steps of 0.1 s, summed in binary
}

TEST_F(DecayWindow, ValidationDuringARunRestartsOrStopsIt)
{
    Validate("10", "2", "500");
    w.controls.startStopButton->click();
    Ticks(10);
    // Accepted: the run goes on with new nuclei, from t = 0.
    Validate("20", "2", "400");
    ExpectRunning(true);
    EXPECT_EQ(w.controls.tickTimer->Interval(), 200);
    EXPECT_EQ(w.Model().elapsedTime(), 0);
    EXPECT_EQ(w.controls.remainingCountField->Text(), QStringLiteral(" 400"));
    // Refused: the run stops.
    Validate("0", "2", "400");
    ExpectRunning(false);
    EXPECT_TRUE(w.controls.validateButton->isDefault());
    ASSERT_EQ(dialogs.Log().size(), 1u);
}

TEST_F(DecayWindow, ARunOnTheRealTimerHasItsTicksAndNoMore)
{
    // D = 0.1 s: 100 ticks of 1 ms, 100000 nuclei. The timer keeps time and knows where the run
    // ends, and the run ends there with the readout and the buttons of a finished run.
    Validate("0.1", "2", "100000");
    QSignalSpy ticks(w.controls.tickTimer, &ui::Timer::Tick);
    w.controls.startStopButton->click();
    EXPECT_TRUE(w.controls.tickTimer->KeepsTime());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Model().running(); }, 10000));
    EXPECT_EQ(ticks.count(), 100);
    ExpectRunning(false);
    EXPECT_TRUE(w.controls.validateButton->isDefault());
    EXPECT_EQ(w.controls.remainingCountField->Text(), ui::NumberToText(w.Model().remainingCount()));
    EXPECT_LT(w.Model().remainingCount(), 100000);
    QTest::qWait(50);
    EXPECT_EQ(ticks.count(), 100) << "nothing after the end of the run";

    // Resumed after a pause, the run goes on to the same end: 100 ticks in all.
    Validate("0.1", "2", "100000");
    ticks.clear();
    w.controls.startStopButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 30; }, 10000));
    w.controls.startStopButton->click();
    EXPECT_EQ(w.controls.remainingCountField->Text(), ui::NumberToText(w.Model().remainingCount()))
        << "a pause shows the exact count";
    const int beforePause = static_cast<int>(ticks.count());
    w.controls.startStopButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Model().running(); }, 10000));
    EXPECT_EQ(ticks.count(), 100) << beforePause << " before the pause";
}

} // namespace

TEST_F(DecayWindow, DrivenByEnterAlone)
{
    // A pupil types a count and presses Enter: "VALIDATION" takes it; Enter again starts the run
    // ("démarrer" is the default button once the inputs are valid).
    w.Open(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.controls.initialCountField->setFocus();
    w.controls.initialCountField->selectAll();
    QTest::keyClicks(w.controls.initialCountField, QStringLiteral("500"));
    QTest::keyClick(w.controls.initialCountField, Qt::Key_Return);
    EXPECT_EQ(w.Model().nucleusCount(), 500);
    EXPECT_TRUE(w.Model().inputsValid());
    EXPECT_FALSE(w.controls.tickTimer->Enabled());
    QTest::keyClick(w.controls.initialCountField, Qt::Key_Return);
    EXPECT_TRUE(w.controls.tickTimer->Enabled());
    w.controls.tickTimer->SetEnabled(false);
}

TEST(DecayLoad, ReseedsFromTheClockSoEachLaunchDiffers)
{
    // Two openings place their nuclei differently; a test fixes what the reseed gives.
    auto positions = [] {
        decay::DecayWindow window;
        std::vector<float> xs;
        for (int i = 0; i < window.Model().placedCount(); ++i)
            xs.push_back(window.Model().nucleusX(i));
        return xs;
    };
    const auto first = positions();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_NE(positions(), first);
    num::FixReseedSeed(7);
    const auto fixed = positions();
    EXPECT_EQ(positions(), fixed);
    num::ClearReseedSeed();
}

TEST_F(DecayWindow, GraduationsNeverRunIntoEachOther)
{
    // The text of a label as it stands on the plot.
    auto text = [](const ui::Label *label) {
        const QFontMetrics m = label->fontMetrics();
        const QRect g = label->geometry();
        const int w = std::min(m.horizontalAdvance(label->text()), g.width());
        return QRect(g.left() + (label->alignment() & Qt::AlignHCenter ? (g.width() - w) / 2 : 0), g.top(), w,
                     g.height());
    };
    const struct {
        const char *duration, *count;
        int atLeastShown;
    } cases[] = {{"10", "10", 10}, {"100000000", "10", 3}, {"12345.678", "99999", 3}, {"10", "99999", 10}};
    for (const auto &c : cases) {
        Validate(c.duration, "2", c.count);
        for (auto *labels : {&w.controls.timeGraduationLabel, &w.controls.countGraduationLabel}) {
            std::vector<QRect> shown;
            for (const auto &[i, label] : *labels)
                if (label->isVisibleTo(&w))
                    shown.push_back(text(label));
            EXPECT_GE(static_cast<int>(shown.size()), c.atLeastShown) << c.duration << " " << c.count;
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i].intersects(shown[j])) << c.duration << " " << c.count << " " << i << "," << j;
        }
        EXPECT_TRUE(w.controls.timeGraduationLabel[0]->isVisibleTo(&w));
    }
}

// Whole milliseconds as a table writes seconds: 19800 gives "19,8".
static std::string DecimalSeconds(int ms)
{
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "," + fraction;
    }
    return text;
}

// The table's times are the tick's number times the interval, written to the digit, and the table
// ends at the end of the observation, where the plot ends, also when the run's summed time takes
// it one tick beyond (D = 20 s and 10 s run 101 ticks, D = 1 s runs 100).
TEST_F(DecayWindow, DataTimesAreWholeTicksAndEndWithTheObservation)
{
    for (const char *duration : {"20", "10", "1", "0.7"}) {
        Validate(duration, "2", "1000");
        w.controls.startStopButton->click();
        int ticks = 0;
        for (; w.Model().running() && ticks < 1000; ++ticks)
            w.DecayTick();
        ASSERT_FALSE(w.Model().running()) << duration;
        const table::Table data = w.DataTable();
        const std::vector<double> t = tabletext::ColumnOf(data, "t (s)");
        const std::vector<double> remaining = tabletext::ColumnOf(data, "noyaux restants");
        ASSERT_EQ(t.size(), 101U) << duration << ", " << ticks << " ticks";
        for (std::size_t k = 0; k < t.size(); ++k)
            EXPECT_EQ(table::NumberCell(t[k]), DecimalSeconds(static_cast<int>(k) * w.Model().tickInterval()))
                << duration << " row " << k;
        EXPECT_EQ(t.back(), w.Model().observationDuration()) << duration;
        // A tick beyond D draws the point of D, the table's last row, and adds none beyond it.
        if (ticks == 101) {
            EXPECT_EQ(CurvePixel(t.back(), remaining.back()), radioactiveColour) << duration;
        }
        tabletext::ExpectReadsBack(data);
    }
}

TEST_F(DecayWindow, DataHoldTheCurveOfTheRunAndTheStateItLeaves)
{
    w.AddDataMenu(); // as the window's opening builds it
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());
    EXPECT_FALSE(w.SaveDataAction()->isEnabled());

    // A short run: 1 s in ticks of 10 ms, T½ = 0.5 s, to its end.
    Validate("1", "0.5", "1000");
    w.controls.startStopButton->click();
    int ticks = 0;
    for (; w.Model().running() && ticks < 200; ++ticks)
        w.DecayTick();
    ASSERT_FALSE(w.Model().running());
    const table::Table data = w.DataTable();
    ASSERT_EQ(data.columns.size(), 4U);
    const std::vector<double> t = tabletext::ColumnOf(data, "t (s)");
    const std::vector<double> remaining = tabletext::ColumnOf(data, "noyaux restants");
    const std::vector<double> decayed = tabletext::ColumnOf(data, "noyaux désintégrés");
    const std::vector<double> law = tabletext::ColumnOf(data, "N0·2^(-t/T½)");
    ASSERT_EQ(data.RowCount(), static_cast<std::size_t>(ticks) + 1); // t = 0, then one row per tick
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t.back(), 1) << "the state the last tick left, at the end of the observation";

    // The last row is the state shown: the count readout and the red nuclei of the field.
    int alive = 0;
    for (int i = 0; i < w.Model().placedCount(); ++i)
        alive += w.Model().nucleusAlive(i);
    EXPECT_EQ(remaining.back(), alive);
    EXPECT_EQ(w.controls.remainingCountField->Text(), ui::NumberToText(remaining.back()));
    // The others are the points of the curve, and the law is beside each.
    for (std::size_t r = 0; r < t.size(); ++r) {
        if (r + 1 < t.size()) {
            EXPECT_EQ(CurvePixel(t[r], remaining[r]), radioactiveColour) << r;
        }
        EXPECT_EQ(decayed[r], 1000 - remaining[r]) << r;
        EXPECT_DOUBLE_EQ(law[r], 1000 * std::pow(2.0, -t[r] / 0.5)) << r;
        EXPECT_EQ(t[r], r / 100.0) << r;
    }
    EXPECT_NEAR(remaining.back(), law.back(), 60) << "about a quarter left after two half-lives";
    tabletext::ExpectReadsBack(data);
    w.RefreshDataActions();
    EXPECT_TRUE(w.CopyDataAction()->isEnabled());

    // "démarrer" again: a new run from t = 0 with the nuclei left, the table with it.
    w.controls.startStopButton->click();
    w.DecayTick();
    const table::Table next = w.DataTable();
    ASSERT_EQ(next.RowCount(), 2U);
    EXPECT_EQ(next.columns[0].numbers[0], 0);
    EXPECT_EQ(next.columns[1].numbers[0], alive);
    EXPECT_EQ(next.columns[1].numbers[1] + next.columns[2].numbers[1], alive);
    EXPECT_DOUBLE_EQ(next.columns[3].numbers[1], alive * std::pow(2.0, -0.01 / 0.5));

    // A new validation: new nuclei, nothing recorded yet.
    Validate("1", "0.5", "500");
    EXPECT_TRUE(w.DataTable().Empty());
    w.RefreshDataActions();
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());
}
