#include "sinusoids/sinusoidswindow.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "tabletext.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"

using namespace sinusoids;

namespace {

constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr double zeroLine = 2892.5 / 15; // px on the window
constexpr double fullBar = 607.5 / 15;   // px

struct Sinusoids : ::testing::Test {
    SinusoidsWindow w;

    // The rows holding pixels of one colour in columns [from, to] of a surface.
    struct Rows {
        int top = 1 << 30, bottom = -1, count = 0;
    };
    static Rows RowsOf(const ui::Surface *s, ui::Color colour, int from = 0, int to = 1 << 30)
    {
        Rows rows;
        const QImage &image = s->Image();
        for (int x = std::max(from, 0); x <= std::min(to, image.width() - 1); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (ui::FromRgb32(image.pixel(x, y)) == colour) {
                    rows.top = std::min(rows.top, y);
                    rows.bottom = std::max(rows.bottom, y);
                    ++rows.count;
                }
        return rows;
    }
};

TEST_F(Sinusoids, LoadShowsTheFundamentalAlone)
{
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("La magie des signaux sinusoïdaux"));
    EXPECT_EQ(w.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(w.HelpAction()->text(), "?");
    EXPECT_EQ(w.controls.frequencyLabel->Caption(), "fo = 1 Hz");
    EXPECT_EQ(w.controls.boardTitle->Caption(), "Superposition du fondamental et des harmoniques");
    EXPECT_EQ(w.controls.boardScaleLabel->Caption(), "Echelle verticale");
    const char *titles[] = {"Fondamental: fo",   "Harmonique 1: 2fo", "Harmonique 2: 3fo", "Harmonique 3: 4fo",
                            "Harmonique 4: 5fo", "Harmonique 5: 6fo", "Harmonique 6: 7fo"};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(w.controls.screenTitles[k]->Caption(), titles[k - 1]);
        EXPECT_EQ(w.controls.sineScreens[k]->objectName(), QString::fromUtf8("petitécran"));
        EXPECT_EQ(w.controls.sineScreens[k]->InnerWidth(), 116);
        EXPECT_EQ(w.controls.sineScreens[k]->InnerHeight(), 101);
        EXPECT_EQ(w.controls.amplitudeScrolls[k]->Max(), 50);
        EXPECT_EQ(w.controls.amplitudeScrolls[k]->Value(), k == 1 ? 0 : 25);
        // The step comes from the positions before load.
        EXPECT_EQ(w.controls.amplitudeScrolls[k]->pageStep(), k == 1 ? 5 : 2);
        EXPECT_EQ(w.controls.amplitudeBars[k]->Visible(), k == 1);
    }
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(w.controls.scaleLabels[i]->Caption(), i % 3 == 0 ? "1" : i % 3 == 1 ? "0" : "-1") << i;
    EXPECT_DOUBLE_EQ(w.controls.amplitudeBars[1]->Height(), fullBar);
    EXPECT_DOUBLE_EQ(w.controls.amplitudeBars[1]->Top(), zeroLine - fullBar);
    EXPECT_EQ(w.controls.boardScaleScroll->Value(), 5);
    EXPECT_DOUBLE_EQ(w.Model().boardScale, 0.25);
    EXPECT_DOUBLE_EQ(w.controls.boardSurface->ScaleWidth(), 13155);
    EXPECT_DOUBLE_EQ(w.controls.boardSurface->ScaleHeight(), 4035);
    EXPECT_EQ(w.controls.boardSurface->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(w.controls.timeReadout->isHidden());

    // The fundamental spans its screen; the others lie flat at mid-height.
    const Rows fundamental = RowsOf(w.controls.sineScreens[1], kBlack);
    EXPECT_EQ(fundamental.top, 0);
    EXPECT_EQ(fundamental.bottom, 100);
    for (int k = 2; k <= 7; ++k) {
        const Rows flat = RowsOf(w.controls.sineScreens[k], kBlack);
        EXPECT_EQ(flat.top, 50) << k;
        EXPECT_EQ(flat.bottom, 50) << k;
        EXPECT_EQ(flat.count, 116) << k;
    }
    // The board: two periods at a quarter of its height around the black centre line.
    const Rows board = RowsOf(w.controls.boardSurface, kWhite);
    EXPECT_NEAR(board.top, 134.5 - 0.25 * 269, 1.5);    // pen of 2 px
    EXPECT_NEAR(board.bottom, 134.5 + 0.25 * 269, 1.5);
    EXPECT_GT(RowsOf(w.controls.boardSurface, kBlack).count, 800);
}

TEST_F(Sinusoids, NegativeAmplitudeInvertsTheSineAndHangsTheBar)
{
    // Column 4 of a screen is at about 0.07 s, where sin(3 x 6.3 t) is near 1.
    w.controls.amplitudeScrolls[3]->SetValue(0);
    EXPECT_LT(RowsOf(w.controls.sineScreens[3], kBlack, 4, 4).bottom, 10);
    EXPECT_DOUBLE_EQ(w.controls.amplitudeBars[3]->Top(), zeroLine - fullBar);

    w.controls.amplitudeScrolls[3]->SetValue(50);
    EXPECT_DOUBLE_EQ(w.Model().sineAmplitude[3], -1);
    EXPECT_GT(RowsOf(w.controls.sineScreens[3], kBlack, 4, 4).top, 90);
    EXPECT_TRUE(w.controls.amplitudeBars[3]->Visible());
    EXPECT_DOUBLE_EQ(w.controls.amplitudeBars[3]->Top(), zeroLine);
    EXPECT_DOUBLE_EQ(w.controls.amplitudeBars[3]->Height(), fullBar);

    w.controls.amplitudeScrolls[3]->SetValue(25);
    EXPECT_FALSE(w.controls.amplitudeBars[3]->Visible());
    EXPECT_EQ(RowsOf(w.controls.sineScreens[3], kBlack).bottom, 50);
}

TEST_F(Sinusoids, OddHarmonicsThroughTheScrollBarsSquareTheBoard)
{
    w.controls.amplitudeScrolls[3]->SetValue(17);
    w.controls.amplitudeScrolls[5]->SetValue(20);
    w.controls.amplitudeScrolls[7]->SetValue(21);
    // From 0.1 s to 0.4 s (columns 44 to 175) the sum stays between 0.65 and 0.9: rows 74 to 91.
    const Rows top = RowsOf(w.controls.boardSurface, kWhite, 44, 175);
    EXPECT_GE(top.top, 72);
    EXPECT_LE(top.bottom, 93);
    // And between -0.9 and -0.65 from 0.6 s to 0.9 s.
    const Rows bottom = RowsOf(w.controls.boardSurface, kWhite, 263, 394);
    EXPECT_GE(bottom.top, 176);
    EXPECT_LE(bottom.bottom, 197);
}

TEST_F(Sinusoids, VerticalScaleFlattensOrDoublesTheBoard)
{
    w.controls.boardScaleScroll->SetValue(10);
    EXPECT_EQ(w.Model().boardScale, 0);
    const Rows flat = RowsOf(w.controls.boardSurface, kWhite);
    EXPECT_GE(flat.top, 133);
    EXPECT_LE(flat.bottom, 136);
    const QImage screen = w.controls.sineScreens[1]->Image();

    w.controls.boardScaleScroll->SetValue(0);
    EXPECT_EQ(w.Model().boardScale, 0.5);
    // A sum of 1 reaches the board's top edge; the small screens are not redrawn.
    EXPECT_NEAR(RowsOf(w.controls.boardSurface, kWhite).top, 0, 1);
    EXPECT_EQ(w.controls.sineScreens[1]->Image(), screen);
}

TEST_F(Sinusoids, ReadoutFollowsThePointerWhileTheLeftButtonIsHeld)
{
    // A press in the middle of the board reads 1 s, the readout standing above the pointer. The
    // caption's " t = " is followed by the number's own leading blank.
    QTest::mousePress(w.controls.boardSurface, Qt::LeftButton, {}, QPoint(2 + 438, 2 + 100));
    EXPECT_EQ(w.controls.timeReadout->Caption(), " t =  1 s");
    EXPECT_FALSE(w.controls.timeReadout->isHidden());
    EXPECT_DOUBLE_EQ(w.controls.timeReadout->Left(), 438 * 15);
    EXPECT_NEAR(w.controls.timeReadout->Top() + w.controls.timeReadout->Height(), 100 * 15, 15);

    // Near the right edge it reads 2 s and stands to the left of the pointer.
    w.onBoardMouseMove(ui::LeftButton, 0, 876 * 15, 1500);
    EXPECT_EQ(w.controls.timeReadout->Caption(), " t =  2 s");
    EXPECT_NEAR(w.controls.timeReadout->Left() + w.controls.timeReadout->Width(), 876 * 15, 15);
    w.onBoardMouseMove(ui::LeftButton, 0, 0, 1500);
    EXPECT_EQ(w.controls.timeReadout->Caption(), " t =  0 s");

    // Dragged past the board's edges, it reads the edge's time and stays on the board.
    w.onBoardMouseMove(ui::LeftButton, 0, 20000, -3000);
    EXPECT_EQ(w.controls.timeReadout->Caption(), " t =  2 s");
    EXPECT_TRUE(w.controls.boardSurface->rect().contains(w.controls.timeReadout->geometry().topLeft()));
    w.onBoardMouseMove(ui::LeftButton, 0, -30, 1500);
    EXPECT_EQ(w.controls.timeReadout->Caption(), " t =  0 s");

    // Any other button state hides it; so does the release.
    w.onBoardMouseMove(ui::LeftButton | ui::RightButton, 0, 3000, 1500);
    EXPECT_TRUE(w.controls.timeReadout->isHidden());
    w.onBoardMouseDown(ui::RightButton, 0, 3000, 1500);
    EXPECT_FALSE(w.controls.timeReadout->isHidden());
    EXPECT_EQ(w.controls.timeReadout->Caption(), " t =  .46 s");
    QTest::mouseRelease(w.controls.boardSurface, Qt::RightButton, {}, QPoint(2 + 200, 2 + 100));
    EXPECT_TRUE(w.controls.timeReadout->isHidden());
    // The board is still there after the redraws.
    EXPECT_GT(RowsOf(w.controls.boardSurface, kWhite).count, 1000);
}

} // namespace

TEST_F(Sinusoids, PictureHoldsTheScreensWithTheirTitles)
{
    QWidget home;
    w.Open(&home);
    const QImage picture = w.Picture();
    const QRect content = w.Client()->childrenRect();
    ASSERT_EQ(picture.size(), content.size()); // factor 1 in the tests
    auto darkPixels = [&](QWidget *widget) {
        int dark = 0;
        for (int y = 0; y < widget->height(); ++y)
            for (int x = 0; x < widget->width(); ++x)
                dark += qGray(picture.pixel(widget->mapTo(w.Client(), QPoint(x, y)) - content.topLeft())) < 100;
        return dark;
    };
    for (int n = 1; n <= 7; ++n)
        EXPECT_GT(darkPixels(w.controls.screenTitles[n]), 20) << n;
    EXPECT_GT(darkPixels(w.controls.boardTitle), 20);
    EXPECT_GT(darkPixels(w.controls.frequencyLabel), 20);
}

// The data: the sum at the time under each of the board's pixel columns, computed as the board
// draws it and found where the board shows it, and the seven amplitudes; both there from the start.
TEST_F(Sinusoids, DataAreTheSumAcrossTheBoardAndTheAmplitudes)
{
    w.AddDataMenu();
    w.RefreshDataActions();
    EXPECT_TRUE(w.CopyDataAction(0)->isEnabled());
    EXPECT_TRUE(w.SaveDataAction()->isEnabled());
    EXPECT_EQ(w.CopyDataAction(1)->text(), "Copier les amplitudes");
    EXPECT_TRUE(w.CopyDataAction(1)->isEnabled());

    w.controls.amplitudeScrolls[2]->SetValue(50); // -1
    w.controls.amplitudeScrolls[3]->SetValue(17); // 0.32
    const table::Table board = w.DataTable(0);
    tabletext::ExpectReadsBack(board);
    const std::vector<double> t = tabletext::ColumnOf(board, "t (s)");
    const std::vector<double> sum = tabletext::ColumnOf(board, "somme");
    const int columns = w.controls.boardSurface->InnerWidth();
    ASSERT_EQ(columns, 877);
    ASSERT_EQ(t.size(), 878U);
    EXPECT_EQ(t.front(), 0);
    EXPECT_EQ(t.back(), 2);
    SineSum drawn = w.Model();
    const QImage &image = w.controls.boardSurface->Image();
    const double height = image.height();
    for (int c = 0; c < columns; ++c) {
        EXPECT_NEAR(t[c], 2.0 * c / columns, 1e-15) << c;
        ASSERT_EQ(sum[c], drawn.Sample(t[c])) << c;
        // On the board, the curve passes within a few pixels of the sum in that column.
        const int row = ui::RoundToInteger(height / 2 - w.Model().boardScale * height * sum[c]);
        bool shown = false;
        for (int y = std::max(row - 3, 0); y <= std::min(row + 3, image.height() - 1); ++y)
            shown = shown || ui::FromRgb32(image.pixel(c, y)) == kWhite;
        EXPECT_TRUE(shown) << "column " << c << ", sum " << sum[c];
    }
    // Beside the sum, the seven sinusoids it adds, named as their screens name them.
    std::vector<std::string> headers;
    for (const table::Column &column : board.columns)
        headers.push_back(column.header);
    EXPECT_EQ(headers, (std::vector<std::string>{"t (s)", "somme", "fo", "2fo", "3fo", "4fo", "5fo", "6fo", "7fo"}));
    std::vector<std::vector<double>> sines(8);
    for (int k = 1; k <= 7; ++k)
        sines[k] = tabletext::ColumnOf(board, k == 1 ? "fo" : std::to_string(k) + "fo");
    for (std::size_t c = 0; c < t.size(); ++c) {
        double total = 0;
        for (int k = 1; k <= 7; ++k) {
            ASSERT_EQ(sines[k][c], drawn.Sine(k, t[c])) << k << " " << c;
            total += sines[k][c];
        }
        ASSERT_EQ(sum[c], total) << c;
    }
    EXPECT_EQ(sines[2][100], static_cast<float>(-std::sin(2 * 6.3 * t[100])));
    EXPECT_EQ(sines[4], std::vector<double>(t.size(), 0.0));

    const table::Table amplitudes = w.DataTable(1);
    tabletext::ExpectReadsBack(amplitudes);
    EXPECT_EQ(tabletext::ColumnOf(amplitudes, "rang"), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(tabletext::ColumnOf(amplitudes, "f (Hz)"), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    const std::vector<double> a = tabletext::ColumnOf(amplitudes, "amplitude");
    EXPECT_EQ(a, std::vector<double>(w.Model().sineAmplitude.begin() + 1, w.Model().sineAmplitude.end()));
    EXPECT_EQ(a[1], -1);
    EXPECT_NEAR(a[2], 0.32, 1e-15);
}
