#include "waves/ropedrawing.h"

#include <QPainter>

#include "ui/surface.h"

namespace waves {

void DrawRopeGrid(ui::Surface &surface, double W, double H)
{
    surface.ForeColor = ui::colors::GridGrey;
    for (int i = 0; i <= 22; ++i)
        surface.Line(W * i / 22, 0, W * i / 22, H);
    // The width serves for both directions, so the cells are squares; lines below are not seen.
    for (int i = 0; i <= 22; ++i)
        surface.Line(0, W * i / 22, W, W * i / 22);
    const double y = W / 40;
    const double barb = W / 160;
    const double end = W / 22;
    surface.Line(0, y, end, y);
    surface.Line(0, y, barb, y + barb);
    surface.Line(0, y, barb, y - barb);
    surface.Line(end, y, end - barb, y + barb);
    surface.Line(end, y, end - barb, y - barb);
    surface.ForeColor = ui::colors::Black;
}

QImage ScopeGridPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage picture(size.device, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(size.scale, size.scale); // design pixels, at the device resolution
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Division lines in a light grey, the frame of the screen darker.
    painter.setPen(QColor(185, 185, 185));
    for (int i = 1; i < 10; ++i) {
        const int x = (width - 1) * i / 10;
        painter.drawLine(x, 0, x, height - 1);
    }
    for (int j = 1; j < 5; ++j) {
        const int y = (height - 1) * j / 5;
        painter.drawLine(0, y, width - 1, y);
    }
    painter.setPen(QColor(110, 110, 110));
    painter.drawRect(0, 0, width - 1, height - 1);
    return picture;
}

} // namespace waves
