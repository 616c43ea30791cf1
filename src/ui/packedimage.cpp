#include "ui/packedimage.h"

#include <algorithm>

namespace ui {

PackedImage::PackedImage(const QImage &image)
{
    if (image.isNull())
        return;
    const QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    width_ = pixels.width();
    height_ = pixels.height();
    const qint64 count = qint64(width_) * height_;
    for (int y = 0; y < height_; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(pixels.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            const quint32 colour = line[x];
            if (!colours_.empty() && colours_.back() == colour && lengths_.back() < 0xFFFFFFFFu) {
                ++lengths_.back();
                continue;
            }
            // Runs that take more room than the pixels: the image stays as it is.
            if (qint64(colours_.size()) * 2 >= count) {
                colours_ = {};
                lengths_ = {};
                unpackable_ = pixels; // shared, not copied
                return;
            }
            colours_.push_back(colour);
            lengths_.push_back(1);
        }
    }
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

void PackedImage::DrawInto(QImage &target) const
{
    if (IsNull() || target.isNull())
        return;
    const int width = std::min(width_, target.width());
    const int height = std::min(height_, target.height());
    if (!unpackable_.isNull()) {
        for (int y = 0; y < height; ++y)
            std::copy_n(reinterpret_cast<const quint32 *>(unpackable_.constScanLine(y)), width,
                        reinterpret_cast<quint32 *>(target.scanLine(y)));
        return;
    }
    uchar *bits = target.bits(); // one detach for the whole image
    const qsizetype stride = target.bytesPerLine();
    int x = 0, y = 0;
    for (std::size_t run = 0; run < colours_.size() && y < height; ++run) {
        const quint32 colour = colours_[run];
        qint64 left = lengths_[run];
        while (left > 0 && y < height) {
            const int span = static_cast<int>(std::min<qint64>(left, width_ - x));
            if (x < width) {
                auto *line = reinterpret_cast<quint32 *>(bits + y * stride);
                std::fill(line + x, line + std::min(x + span, width), colour);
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
