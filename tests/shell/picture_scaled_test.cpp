// A window's picture on a projector at a fractional factor: whole device pixels of the window's
// own content, nothing from outside its drawings in the last rows and columns.
#include <QApplication>
#include <gtest/gtest.h>

#include "shell/simulationwindow.h"
#include "ui/canvas.h"
#include "ui/numbers.h"
#include "ui/surface.h"

namespace {

class TwoPlotsWindow : public shell::SimulationWindow {
public:
    TwoPlotsWindow() : SimulationWindow(QStringLiteral("dosageacidebase"))
    {
        // Sizes whose device width and height end in a part of a pixel (103 x 1.40625 = 144.84).
        left = new ui::Surface(Client(), 103, 71, false);
        left->move(10, 10);
        right = new ui::Surface(Client(), 57, 71, false);
        right->move(113, 10);
        for (ui::Surface *s : {left, right}) {
            s->SetBackColor(ui::RGB(0, 0, 255));
            s->Cls();
        }
    }
    ui::Surface *left;
    ui::Surface *right;
};

} // namespace

TEST(ScaledPicture, HoldsOnlyTheWholeDevicePixelsOfTheWindowsDrawings)
{
    const double scale = qApp->devicePixelRatio();
    ASSERT_GT(scale, 1.0);
    TwoPlotsWindow window;
    window.Open(nullptr);
    const QImage picture = window.Picture();
    // From the first surface's corner to the last device pixel the second one covers, as the
    // surfaces round their drawing.
    EXPECT_EQ(picture.size(), QSize(num::RoundToInteger(160 * scale), num::RoundToInteger(71 * scale)));
    int strays = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            strays += (picture.pixel(x, y) & 0xFFFFFF) != 0x0000FFu;
    EXPECT_EQ(strays, 0);
    window.hide();
}
