#include "ui/raster.h"

#include "ui/clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace ui::raster {
namespace {

// Offsets of the pixels of a round dot of `width` pixels across. For an even width the dot's
// centre lies between pixels, up and to the left of the point, as a pen of that width covers it.
const std::vector<QPoint> &DotOffsets(int width)
{
    static std::vector<std::vector<QPoint>> cache(64);
    width = std::clamp(width, 1, 63);
    auto &offsets = cache[static_cast<std::size_t>(width)];
    if (offsets.empty()) {
        const int low = -(width / 2);
        const double centre = low + (width - 1) / 2.0;
        const double limit = width * width / 4.0 + 0.5;
        for (int j = low; j < low + width; ++j)
            for (int i = low; i < low + width; ++i)
                if ((i - centre) * (i - centre) + (j - centre) * (j - centre) <= limit)
                    offsets.emplace_back(i, j);
    }
    return offsets;
}

// Visits the pixels of the Bresenham path from a to b, in order, the last one included or not.
template <typename Visit> void WalkLine(QPoint a, QPoint b, bool includeLast, Visit visit)
{
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int error = dx + dy;
    int x = a.x();
    int y = a.y();
    for (int step = 0;; ++step) {
        const bool last = x == b.x() && y == b.y();
        if (last && !includeLast)
            return;
        visit(x, y, step);
        if (last)
            return;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// A round dot as one span of pixels per row: the rows of a disc are unbroken.
struct DotRow {
    int dy, left, right;
};

const std::vector<DotRow> &DotRows(int width)
{
    static std::vector<std::vector<DotRow>> cache(64);
    width = std::clamp(width, 1, 63);
    auto &rows = cache[static_cast<std::size_t>(width)];
    if (rows.empty()) {
        for (const QPoint &o : DotOffsets(width)) {
            if (rows.empty() || rows.back().dy != o.y())
                rows.push_back({o.y(), o.x(), o.x()});
            rows.back().left = std::min(rows.back().left, o.x());
            rows.back().right = std::max(rows.back().right, o.x());
        }
    }
    return rows;
}

// A wide pen along a segment: the union of its dots along the path, gathered as one span per row
// (a dot moved by one pixel overlaps the last, so the union of a row stays unbroken), which lists
// every pixel once, row by row, without sorting.
void WideLinePixels(QPoint a, QPoint b, int width, std::vector<QPoint> &out)
{
    const auto &rows = DotRows(width);
    const int top = std::min(a.y(), b.y()) + rows.front().dy;
    const int bottom = std::max(a.y(), b.y()) + rows.back().dy;
    static thread_local std::vector<std::pair<int, int>> spans;
    spans.assign(static_cast<std::size_t>(bottom - top + 1),
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
    WalkLine(a, b, true, [&](int x, int y, int) {
        for (const DotRow &r : rows) {
            auto &span = spans[static_cast<std::size_t>(y + r.dy - top)];
            span.first = std::min(span.first, x + r.left);
            span.second = std::max(span.second, x + r.right);
        }
    });
    for (std::size_t i = 0; i < spans.size(); ++i)
        for (int px = spans[i].first; px <= spans[i].second; ++px)
            out.emplace_back(px, top + static_cast<int>(i));
}

} // namespace

void LinePixels(QPoint a, QPoint b, int width, bool dotted, std::vector<QPoint> &out)
{
    if (a == b)
        return;
    if (width > 1) {
        WideLinePixels(a, b, width, out);
        return;
    }
    WalkLine(a, b, false, [&](int x, int y, int step) {
        if (!dotted || step % 4 < 2) // dots of two pixels, two apart
            out.emplace_back(x, y);
    });
}

void ThinLinePixels(QPoint a, QPoint b, int thickness, int dashPeriod, std::vector<QPoint> &out)
{
    if (a == b)
        return;
    const bool xMajor = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    thickness = std::max(thickness, 1);
    // The major coordinate changes at every step, so the widened steps never share a pixel.
    WalkLine(a, b, false, [&](int x, int y, int step) {
        if (dashPeriod <= 0 || step % dashPeriod < dashPeriod / 2)
            for (int k = 0; k < thickness; ++k)
                out.emplace_back(xMajor ? x : x + k, xMajor ? y + k : y);
    });
}

bool ClipSegment(QPointF &a, QPointF &b, const QRectF &area)
{
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    if (!num::ClipSegment(x1, y1, x2, y2, area.left(), area.top(), area.right(), area.bottom()))
        return false;
    a = QPointF(x1, y1);
    b = QPointF(x2, y2);
    return true;
}

void DotPixels(QPoint p, int width, std::vector<QPoint> &out)
{
    for (const QPoint &o : DotOffsets(width))
        out.emplace_back(p.x() + o.x(), p.y() + o.y());
}

namespace {

// The ring, and the inside when `inside` is given.
void CircleOf(QPoint c, double r, int width, const QRect &area, std::vector<QPoint> &ring,
              std::vector<QPoint> *inside)
{
    // A pixel belongs to the ring when its distance to the centre is within half a pen width of r,
    // and to the inside when it is nearer than that: the two sets never overlap.
    r = std::fabs(r);
    const double half = std::max(width, 1) / 2.0;
    const double outer = r + half;
    const double inner = r - half;
    // Compared squared, so that no square root is taken per pixel.
    const double innerSquared = inner > 0 ? inner * inner : -1;
    const double outerSquared = outer * outer;
    const double reach = std::ceil(outer);
    const int top = static_cast<int>(std::max<double>(c.y() - reach, area.top()));
    const int bottom = static_cast<int>(std::min<double>(c.y() + reach, area.bottom()));
    const int left = static_cast<int>(std::max<double>(c.x() - reach, area.left()));
    const int right = static_cast<int>(std::min<double>(c.x() + reach, area.right()));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double i = x - c.x(), j = y - c.y();
            const double squared = i * i + j * j;
            if (squared < innerSquared) {
                if (inside)
                    inside->emplace_back(x, y);
            } else if (squared < outerSquared) {
                ring.emplace_back(x, y);
            }
        }
    }
    // A radius of 0 still shows its centre.
    if (ring.empty() && (!inside || inside->empty()) && area.contains(c))
        ring.emplace_back(c);
}

} // namespace

void CirclePixels(QPoint c, double r, int width, const QRect &area, std::vector<QPoint> &ring,
                  std::vector<QPoint> &inside)
{
    CircleOf(c, r, width, area, ring, &inside);
}

void CirclePixels(QPoint c, double r, int width, const QRect &area, std::vector<QPoint> &ring)
{
    CircleOf(c, r, width, area, ring, nullptr);
}

void Apply(QImage &image, const std::vector<QPoint> &pixels, Color color, Mode mode)
{
    const int w = image.width();
    const int h = image.height();
    const QRgb rgb = ToRgb32(color);
    const QRgb bits = rgb & 0x00FFFFFFu;
    // One detach for the whole figure, not one per pixel.
    auto *first = reinterpret_cast<QRgb *>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (const QPoint &p : pixels) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        QRgb &pixel = first[p.y() * stride + p.x()];
        pixel = mode == Mode::Copy ? rgb : (pixel ^ bits);
    }
}

void FillRect(QImage &image, QPoint a, QPoint b, Color color, Mode mode)
{
    const int x1 = std::max(std::min(a.x(), b.x()), 0);
    const int x2 = std::min(std::max(a.x(), b.x()), image.width() - 1);
    const int y1 = std::max(std::min(a.y(), b.y()), 0);
    const int y2 = std::min(std::max(a.y(), b.y()), image.height() - 1);
    const QRgb rgb = ToRgb32(color);
    const QRgb bits = rgb & 0x00FFFFFFu;
    for (int y = y1; y <= y2; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = x1; x <= x2; ++x)
            line[x] = mode == Mode::Copy ? rgb : (line[x] ^ bits);
    }
}

} // namespace ui::raster
