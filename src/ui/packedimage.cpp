/*
 * Run-length packs an image: the constructor turns it into RGB32 and walks its pixels row after
 * row, extending the last run or starting a new one in the parallel colours_ and lengths_ vectors.
 * Once the runs stored reach half the pixel count, each run costing two words, it drops them and
 * keeps the converted image in unpackable_ instead. Unpacked and DrawInto read whichever form was
 * kept: runs are replayed from the first pixel, the kept image is copied line by line.
 */
#include "ui/packedimage.h"

#include <algorithm>

namespace ui {

PackedImage::PackedImage(const QImage &image)
{
    if (image.isNull())
        return;
    // RGB32 holds one quint32 per pixel, so each scan line can be read as a quint32 array.
    const QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    width_ = pixels.width();
    height_ = pixels.height();
    const qint64 count = qint64(width_) * height_;
    for (int y = 0; y < height_; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(pixels.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            const quint32 colour = line[x];
            // A run carries on across row ends; its length stops at the largest quint32 so it
            // cannot wrap to 0.
            if (!colours_.empty() && colours_.back() == colour && lengths_.back() < 0xFFFFFFFFu) {
                ++lengths_.back();
                continue;
            }
            // Runs that take more room than the pixels: the image stays as it is.
            if (qint64(colours_.size()) * 2 >= count) {
                // Assigning empty vectors releases their storage, which clear() would keep.
                colours_ = {};
                lengths_ = {};
                unpackable_ = pixels; // shared, not copied
                return;
            }
            colours_.push_back(colour);
            lengths_.push_back(1);
        }
    }
    // Drops the spare capacity push_back left, since Bytes counts capacity.
    colours_.shrink_to_fit();
    lengths_.shrink_to_fit();
}

std::size_t PackedImage::Bytes() const
{
    return (colours_.capacity() + lengths_.capacity()) * sizeof(quint32) +
           static_cast<std::size_t>(unpackable_.sizeInBytes());
}

QImage PackedImage::Unpacked() const
{
    if (IsNull())
        return {};
    if (!unpackable_.isNull())
        return unpackable_;
    QImage image(width_, height_, QImage::Format_RGB32);
    DrawInto(image);
    return image;
}

void PackedImage::DrawInto(QImage &target) const { DrawInto(target, target.rect()); }

void PackedImage::DrawInto(QImage &target, const QRect &area) const
{
    if (IsNull() || target.isNull())
        return;
    // Clipped to the size both images share: a 100x50 packed image into an 80x80 target gives at
    // most 80x50.
    const QRect within = area.intersected(QRect(0, 0, std::min(width_, target.width()), std::min(height_, target.height())));
    if (within.isEmpty())
        return;
    if (!unpackable_.isNull()) {
        for (int y = within.top(); y <= within.bottom(); ++y)
            std::copy_n(reinterpret_cast<const quint32 *>(unpackable_.constScanLine(y)) + within.left(), within.width(),
                        reinterpret_cast<quint32 *>(target.scanLine(y)) + within.left());
        return;
    }
    // Taking bits() once detaches a shared target a single time instead of checking on every line.
    uchar *bits = target.bits(); // one detach for the whole image
    const qsizetype stride = target.bytesPerLine();
    const int from = within.left(), to = within.right() + 1; // columns written, [from, to)
    int x = 0, y = 0;
    // A run's position is known only by summing the lengths before it, so runs are replayed from
    // the start; the loop stops once past the area's last row.
    for (std::size_t run = 0; run < colours_.size() && y <= within.bottom(); ++run) {
        const quint32 colour = colours_[run];
        qint64 left = lengths_[run];
        while (left > 0 && y <= within.bottom()) {
            // The part of the run on the current row: width 10, x 7 and a run of 25 give spans 3,
            // 10, 10, 2.
            const int span = static_cast<int>(std::min<qint64>(left, width_ - x));
            // Only pieces overlapping the area's rows and columns are written, trimmed to [from,
            // to).
            if (y >= within.top() && x < to && x + span > from) {
                auto *line = reinterpret_cast<quint32 *>(bits + y * stride);
                std::fill(line + std::max(x, from), line + std::min(x + span, to), colour);
            }
            x += span;
            left -= span;
            if (x == width_) {
                x = 0;
                ++y;
            }
        }
    }
}

} // namespace ui
