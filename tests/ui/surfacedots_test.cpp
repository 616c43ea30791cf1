#include "ui/surface.h"

#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace ui;

TEST(SurfaceDots, ManyDotsCoverWhatAsManyPSetsCover)
{
    // Random dots, many near or beyond the edges, in every pen width the windows use, in copy and
    // exclusive-or mode and in three scales: PSets leaves exactly the pixels a PSet per dot leaves.
    std::mt19937 random(5);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const int scaleMode : {3, 1, 0}) {
        for (const int width : {1, 2, 3, 8, 9}) {
            for (const int mode : {int(Surface::Copy), int(Surface::Xor)}) {
                Surface bulk(nullptr, 64, 48);
                Surface single(nullptr, 64, 48);
                std::vector<QPointF> points;
                for (Surface *s : {&bulk, &single}) {
                    if (scaleMode == 1)
                        s->SetScaleMode(1);
                    else if (scaleMode == 0)
                        s->SetUserScale(30, 7.5); // 2 px a unit across, half a pixel down
                    s->SetBackColor(RGB(10, 200, 30));
                    s->Cls();
                    s->DrawWidth = width;
                    s->DrawMode = mode;
                }
                std::uniform_real_distribution<double> x(-20, bulk.ScaleWidth() + 20);
                std::uniform_real_distribution<double> y(-20, bulk.ScaleHeight() + 20);
                for (int i = 0; i < 400; ++i)
                    points.emplace_back(x(random), y(random));
                points.emplace_back(0.5, 0.5); // ties go to the even pixel
                points.emplace_back(2.5, 1.5);
                points.emplace_back(nan, 3);
                points.emplace_back(5, inf);
                points.emplace_back(1e300, -1e300);
                bulk.PSets(points, RGB(255, 0, 0));
                for (const QPointF &p : points)
                    single.PSet(p.x(), p.y(), RGB(255, 0, 0));
                EXPECT_EQ(bulk.Image(), single.Image())
                    << "scale mode " << scaleMode << ", width " << width << ", mode " << mode;
            }
        }
    }
}
