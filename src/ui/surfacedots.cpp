// Many dots at once: a field of 100000 nuclei is drawn in about a millisecond, where as many
// calls of PSet would take several. Each dot covers exactly the pixels PSet gives it.
#include "ui/surface.h"

#include <algorithm>
#include <cmath>

#include "ui/diagnostics.h"

namespace ui {
namespace {

// The nearest integer, ties to even, of a value known to lie well within the range of int: adding
// and taking back 1.5 x 2^52 leaves no fraction bits, and the addition rounds to nearest, ties to
// even, like RoundToInteger (and without a call into the maths library).
inline int Nearest(double x)
{
    constexpr double shift = 6755399441055744.0;
    return static_cast<int>((x + shift) - shift);
}

} // namespace

void Surface::PSets(const std::vector<QPointF> &points, Color color)
{
    if (points.empty())
        return;
    const int width = std::max(DrawWidth, 1);
    // The dot's pixels around its centre pixel, how far they reach from it, and where they lie in
    // the image's memory from the centre's place.
    pixels_.clear();
    raster::DotPixels(QPoint(0, 0), width, pixels_);
    const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    std::vector<qsizetype> offsets;
    offsets.reserve(pixels_.size());
    int reach = 0;
    for (const QPoint &o : pixels_) {
        reach = std::max({reach, std::abs(o.x()), std::abs(o.y())});
        offsets.push_back(o.y() * stride + o.x());
    }

    // PSet's clipping: a dot whose centre lies more than its width outside is not drawn.
    const double low = -width;
    const double right = InnerWidth() + width;
    const double bottom = InnerHeight() + width;
    const double toPixelX = ToPixelsX(1);
    const double toPixelY = ToPixelsY(1);
    const int iw = image_.width();
    const int ih = image_.height();
    const QRgb rgb = ToRgb32(color);
    const QRgb bits = rgb & 0x00FFFFFFu;
    const bool copy = mode() == raster::Mode::Copy;
    auto *first = reinterpret_cast<QRgb *>(image_.bits()); // one detach for all the dots
    // Only the dots are repainted: each one's square when they are few, else the box around them.
    constexpr std::size_t fewDots = 32;
    const int margin = reach + 1;
    QRect drawn;
    const auto repaint = [&](int cx, int cy) {
        const QRect dot(cx - margin + BorderWidth(), cy - margin + BorderWidth(), 2 * margin + 1, 2 * margin + 1);
        if (points.size() <= fewDots)
            update(dot);
        else
            drawn |= dot;
    };

    for (const QPointF &point : points) {
        // As ToPixel and NearestPixel: single precision, then the nearest pixel, ties to even.
        const double px = static_cast<float>(point.x()) * toPixelX;
        const double py = static_cast<float>(point.y()) * toPixelY;
        if (!(px >= low && px <= right && py >= low && py <= bottom)) { // NaN fails too
            diagnostics::CheckFinite("Surface::PSets", {point.x(), point.y()});
            continue;
        }
        const int cx = Nearest(px);
        const int cy = Nearest(py);
        repaint(cx, cy);
        if (cx >= reach && cy >= reach && cx + reach < iw && cy + reach < ih) {
            QRgb *centre = first + cy * stride + cx;
            if (copy)
                for (const qsizetype o : offsets)
                    centre[o] = rgb;
            else
                for (const qsizetype o : offsets)
                    centre[o] ^= bits;
            continue;
        }
        for (const QPoint &o : pixels_) { // near an edge: pixel by pixel
            const int x = cx + o.x();
            const int y = cy + o.y();
            if (x < 0 || y < 0 || x >= iw || y >= ih)
                continue;
            QRgb &pixel = first[y * stride + x];
            pixel = copy ? rgb : (pixel ^ bits);
        }
    }
    if (!drawn.isEmpty())
        update(drawn);
}

} // namespace ui
