// The free-fall window's boxed caption as a projector shows it: run at factor 1 and at the 1.40625
// of a 1920 x 1080 screen, where the text is drawn wider than at factor 1.
#include <QApplication>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "freefall/freefallwindow.h"
#include "ui/label.h"

using namespace freefall;

namespace {

// The first and last columns holding ink of the text (dark pixels) between the box's borders, in
// the label's own picture at the device resolution; the border is the outermost device pixel.
struct InkColumns {
    int first = -1, last = -1, width = 0;
};

InkColumns TextInk(const QImage &picture, int borderWidth)
{
    InkColumns ink;
    ink.width = picture.width();
    for (int x = borderWidth; x < picture.width() - borderWidth; ++x)
        for (int y = borderWidth; y < picture.height() - borderWidth; ++y)
            if (qGray(picture.pixel(x, y)) < 128) {
                if (ink.first < 0)
                    ink.first = x;
                ink.last = x;
                break;
            }
    return ink;
}

TEST(FreeFallCaptions, TheStartingAltitudeStandsClearOfItsBoxOnBothSides)
{
    FreeFallWindow window;
    window.Open(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ui::Label *box = window.controls.altitudeLabel;
    EXPECT_EQ(box->Caption(), QString::fromUtf8(" Altitude de départ: 2000 km"));

    const double scale = box->devicePixelRatioF();
    const QImage picture = box->grab().toImage();
    const int border = std::max(1, static_cast<int>(scale)); // the thin border, in device pixels
    const InkColumns ink = TextInk(picture, border);
    ASSERT_GE(ink.first, 0);
    // The caption opens on a blank: it stands in the middle of its box, with as much white after
    // its last letter as before its first (to a device pixel), and never less than the margin.
    const int before = ink.first - border;
    const int after = ink.width - border - 1 - ink.last;
    EXPECT_GE(after, static_cast<int>(box->margin() * scale));
    EXPECT_GE(after, before - static_cast<int>(std::ceil(scale))) << before << " px before the text";
}

} // namespace
