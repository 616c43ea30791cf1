#include "sinusoids/sinusoidswindow.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"

using namespace sinusoids;

namespace {

constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr double zeroLine = 2892.5 / 15; // px on the window
constexpr double fullBar = 607.5 / 15;   // px

struct Sinusoids : ::testing::Test {
    additionsinus1 w;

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
    EXPECT_EQ(w.Label1->Caption(), "fo = 1 Hz");
    EXPECT_EQ(w.Label2->Caption(), "Superposition du fondamental et des harmoniques");
    EXPECT_EQ(w.Label3->Caption(), "Echelle verticale");
    const char *titles[] = {"Fondamental: fo",   "Harmonique 1: 2fo", "Harmonique 2: 3fo", "Harmonique 3: 4fo",
                            "Harmonique 4: 5fo", "Harmonique 5: 6fo", "Harmonique 6: 7fo"};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(w.titreecran[k]->Caption(), titles[k - 1]);
        EXPECT_EQ(w.petitecran[k]->objectName(), QString::fromUtf8("petitécran"));
        EXPECT_EQ(w.petitecran[k]->InnerWidth(), 116);
        EXPECT_EQ(w.petitecran[k]->InnerHeight(), 101);
        EXPECT_EQ(w.VScroll1[k]->Max(), 50);
        EXPECT_EQ(w.VScroll1[k]->Value(), k == 1 ? 0 : 25);
        EXPECT_EQ(w.VScroll1[k]->pageStep(), k == 1 ? 5 : 2); // from the positions before load
        EXPECT_EQ(w.Shape1[k]->Visible(), k == 1);
    }
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(w.etiquette[i]->Caption(), i % 3 == 0 ? "1" : i % 3 == 1 ? "0" : "-1") << i;
    EXPECT_DOUBLE_EQ(w.Shape1[1]->Height(), fullBar);
    EXPECT_DOUBLE_EQ(w.Shape1[1]->Top(), zeroLine - fullBar);
    EXPECT_EQ(w.VScroll2->Value(), 5);
    EXPECT_DOUBLE_EQ(w.Model().boardScale, 0.25);
    EXPECT_DOUBLE_EQ(w.Tableau->ScaleWidth(), 13155);
    EXPECT_DOUBLE_EQ(w.Tableau->ScaleHeight(), 4035);
    EXPECT_EQ(w.Tableau->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(w.curseur->isHidden());

    // The fundamental spans its screen; the others lie flat at mid-height.
    const Rows fundamental = RowsOf(w.petitecran[1], kBlack);
    EXPECT_EQ(fundamental.top, 0);
    EXPECT_EQ(fundamental.bottom, 100);
    for (int k = 2; k <= 7; ++k) {
        const Rows flat = RowsOf(w.petitecran[k], kBlack);
        EXPECT_EQ(flat.top, 50) << k;
        EXPECT_EQ(flat.bottom, 50) << k;
        EXPECT_EQ(flat.count, 116) << k;
    }
    // The board: two periods at a quarter of its height around the black centre line.
    const Rows board = RowsOf(w.Tableau, kWhite);
    EXPECT_NEAR(board.top, 134.5 - 0.25 * 269, 1.5);    // pen of 2 px
    EXPECT_NEAR(board.bottom, 134.5 + 0.25 * 269, 1.5);
    EXPECT_GT(RowsOf(w.Tableau, kBlack).count, 800);
}

TEST_F(Sinusoids, NegativeAmplitudeInvertsTheSineAndHangsTheBar)
{
    // Column 4 of a screen is at about 0.07 s, where sin(3 x 6.3 t) is near 1.
    w.VScroll1[3]->SetValue(0);
    EXPECT_LT(RowsOf(w.petitecran[3], kBlack, 4, 4).bottom, 10);
    EXPECT_DOUBLE_EQ(w.Shape1[3]->Top(), zeroLine - fullBar);

    w.VScroll1[3]->SetValue(50);
    EXPECT_DOUBLE_EQ(w.Model().sineAmplitude[3], -1);
    EXPECT_GT(RowsOf(w.petitecran[3], kBlack, 4, 4).top, 90);
    EXPECT_TRUE(w.Shape1[3]->Visible());
    EXPECT_DOUBLE_EQ(w.Shape1[3]->Top(), zeroLine);
    EXPECT_DOUBLE_EQ(w.Shape1[3]->Height(), fullBar);

    w.VScroll1[3]->SetValue(25);
    EXPECT_FALSE(w.Shape1[3]->Visible());
    EXPECT_EQ(RowsOf(w.petitecran[3], kBlack).bottom, 50);
}

TEST_F(Sinusoids, OddHarmonicsThroughTheScrollBarsSquareTheBoard)
{
    w.VScroll1[3]->SetValue(17);
    w.VScroll1[5]->SetValue(20);
    w.VScroll1[7]->SetValue(21);
    // From 0.1 s to 0.4 s (columns 44 to 175) the sum stays between 0.65 and 0.9: rows 74 to 91.
    const Rows top = RowsOf(w.Tableau, kWhite, 44, 175);
    EXPECT_GE(top.top, 72);
    EXPECT_LE(top.bottom, 93);
    // And between -0.9 and -0.65 from 0.6 s to 0.9 s.
    const Rows bottom = RowsOf(w.Tableau, kWhite, 263, 394);
    EXPECT_GE(bottom.top, 176);
    EXPECT_LE(bottom.bottom, 197);
}

TEST_F(Sinusoids, VerticalScaleFlattensOrDoublesTheBoard)
{
    w.VScroll2->SetValue(10);
    EXPECT_EQ(w.Model().boardScale, 0);
    const Rows flat = RowsOf(w.Tableau, kWhite);
    EXPECT_GE(flat.top, 133);
    EXPECT_LE(flat.bottom, 136);
    const QImage screen = w.petitecran[1]->Image();

    w.VScroll2->SetValue(0);
    EXPECT_EQ(w.Model().boardScale, 0.5);
    EXPECT_NEAR(RowsOf(w.Tableau, kWhite).top, 0, 1); // a sum of 1 reaches the board's top edge
    EXPECT_EQ(w.petitecran[1]->Image(), screen);       // the small screens are not redrawn
}

TEST_F(Sinusoids, ReadoutFollowsThePointerWhileTheLeftButtonIsHeld)
{
    // A press in the middle of the board reads 1 s, the readout standing above the pointer. The
    // caption's " t = " is followed by the number's own leading blank.
    QTest::mousePress(w.Tableau, Qt::LeftButton, {}, QPoint(2 + 438, 2 + 100));
    EXPECT_EQ(w.curseur->Caption(), " t =  1 s");
    EXPECT_FALSE(w.curseur->isHidden());
    EXPECT_DOUBLE_EQ(w.curseur->Left(), 438 * 15);
    EXPECT_NEAR(w.curseur->Top() + w.curseur->Height(), 100 * 15, 15);

    // Near the right edge it reads 2 s and stands to the left of the pointer.
    w.Tableau_MouseMove(ui::LeftButton, 0, 876 * 15, 1500);
    EXPECT_EQ(w.curseur->Caption(), " t =  2 s");
    EXPECT_NEAR(w.curseur->Left() + w.curseur->Width(), 876 * 15, 15);
    w.Tableau_MouseMove(ui::LeftButton, 0, 0, 1500);
    EXPECT_EQ(w.curseur->Caption(), " t =  0 s");

    // Dragged past the board's edges, it reads the edge's time and stays on the board.
    w.Tableau_MouseMove(ui::LeftButton, 0, 20000, -3000);
    EXPECT_EQ(w.curseur->Caption(), " t =  2 s");
    EXPECT_TRUE(w.Tableau->rect().contains(w.curseur->geometry().topLeft()));
    w.Tableau_MouseMove(ui::LeftButton, 0, -30, 1500);
    EXPECT_EQ(w.curseur->Caption(), " t =  0 s");

    // Any other button state hides it; so does the release.
    w.Tableau_MouseMove(ui::LeftButton | ui::RightButton, 0, 3000, 1500);
    EXPECT_TRUE(w.curseur->isHidden());
    w.Tableau_MouseDown(ui::RightButton, 0, 3000, 1500);
    EXPECT_FALSE(w.curseur->isHidden());
    EXPECT_EQ(w.curseur->Caption(), " t =  .46 s");
    QTest::mouseRelease(w.Tableau, Qt::RightButton, {}, QPoint(2 + 200, 2 + 100));
    EXPECT_TRUE(w.curseur->isHidden());
    // The board is still there after the redraws.
    EXPECT_GT(RowsOf(w.Tableau, kWhite).count, 1000);
}

} // namespace
