// Many dots at once: a field of 100000 nuclei is drawn in about a millisecond, where as many
// calls of PSet would take several. Each dot covers exactly the device pixels PSet gives it.
#include "ui/surface.h"

#include <algorithm>
#include <climits>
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
    if (!readyToDraw())
        return;
    if (points.empty())
        return;
    const int width = std::max(DrawWidth, 1);
    // A dot's device pixels around its anchor, as PSet places them: a square block for a pen of
    // width 1 (anchored at its corner), a round dot otherwise (anchored at its centre). Their
    // extent, and where they lie in the image's memory from the anchor's place.
    pixels_.clear();
    const int side = thinDotSide_;
    if (width == 1) {
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i)
                pixels_.emplace_back(i, j);
    } else {
        raster::DotPixels(QPoint(0, 0), deviceWidth(width), pixels_);
    }
    QImage &image = drawing();
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    std::vector<qsizetype> offsets;
    offsets.reserve(pixels_.size());
    int left = 0, right = 0, top = 0, bottom = 0;
    for (const QPoint &o : pixels_) {
        left = std::min(left, o.x());
        right = std::max(right, o.x());
        top = std::min(top, o.y());
        bottom = std::max(bottom, o.y());
        offsets.push_back(o.y() * stride + o.x());
    }

    // PSet's clipping: a dot whose centre lies more than its width outside is not drawn.
    const double low = -width;
    const double farX = InnerWidth() + width;
    const double farY = InnerHeight() + width;
    const double toPixelX = ToPixelsX(1);
    const double toPixelY = ToPixelsY(1);
    const int iw = image.width();
    const int ih = image.height();
    const QRgb rgb = ToRgb32(color);
    const QRgb bits = rgb & 0x00FFFFFFu;
    const bool copy = mode() == raster::Mode::Copy;
    auto *first = reinterpret_cast<QRgb *>(image.bits()); // one detach for all the dots
    // Only the dots are repainted: each one's square when they are few, else the box around them
    // (in design pixels, as the widget counts).
    constexpr std::size_t fewDots = 32;
    const bool few = points.size() <= fewDots;
    const int margin = width + 1;
    int drawnLeft = INT_MAX, drawnTop = INT_MAX, drawnRight = INT_MIN, drawnBottom = INT_MIN;
    const bool unscaled = scale_ == 1.0;

    for (const QPointF &point : points) {
        // As ToPixel and NearestPixel: single precision, then the nearest pixel, ties to even.
        const double px = static_cast<float>(point.x()) * toPixelX;
        const double py = static_cast<float>(point.y()) * toPixelY;
        if (!(px >= low && px <= farX && py >= low && py <= farY)) { // NaN fails too
            diagnostics::CheckFinite("Surface::PSets", {point.x(), point.y()});
            continue;
        }
        const QPoint at(Nearest(px), Nearest(py));
        if (few) {
            repaintArea(QRect(at.x() - margin + BorderWidth(), at.y() - margin + BorderWidth(), 2 * margin + 1,
                              2 * margin + 1));
        } else {
            drawnLeft = std::min(drawnLeft, at.x());
            drawnRight = std::max(drawnRight, at.x());
            drawnTop = std::min(drawnTop, at.y());
            drawnBottom = std::max(drawnBottom, at.y());
        }
        const QPoint anchor = unscaled ? at : width == 1 ? device(at, side) : device(at);
        const int ax = anchor.x();
        const int ay = anchor.y();
        if (ax + left >= 0 && ay + top >= 0 && ax + right < iw && ay + bottom < ih) {
            QRgb *base = first + ay * stride + ax;
            if (copy)
                for (const qsizetype o : offsets)
                    base[o] = rgb;
            else
                for (const qsizetype o : offsets)
                    base[o] ^= bits;
            continue;
        }
        for (const QPoint &o : pixels_) { // near an edge: pixel by pixel
            const int x = ax + o.x();
            const int y = ay + o.y();
            if (x < 0 || y < 0 || x >= iw || y >= ih)
                continue;
            QRgb &pixel = first[y * stride + x];
            pixel = copy ? rgb : (pixel ^ bits);
        }
    }
    if (drawnLeft <= drawnRight)
        repaintArea(QRect(QPoint(drawnLeft - margin, drawnTop - margin) + QPoint(BorderWidth(), BorderWidth()),
                          QPoint(drawnRight + margin, drawnBottom + margin) + QPoint(BorderWidth(), BorderWidth())));
}

} // namespace ui
