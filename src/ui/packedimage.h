// An image kept as runs of equal pixels, row after row. A drawing of flat colours (a background
// picture, a plot, a field of dots on white) takes a few percent of its pixels' memory, and comes
// back pixel for pixel. An image that runs would not shrink is kept as it is.
#pragma once

#include <QImage>
#include <cstddef>
#include <vector>

namespace ui {

class PackedImage {
public:
    PackedImage() = default;
    // Any format; kept as Format_RGB32 (opaque) pixels.
    explicit PackedImage(const QImage &image);

    bool IsNull() const { return width_ == 0 || height_ == 0; }
    QSize Size() const { return {width_, height_}; }
    // The memory it holds.
    std::size_t Bytes() const;

    // The image again, Format_RGB32 (its device pixel ratio is the caller's to set).
    QImage Unpacked() const;
    // Writes its pixels into `target` (Format_RGB32) from the top-left corner, as far as both reach.
    void DrawInto(QImage &target) const;
    // The same, within `area` of the target only.
    void DrawInto(QImage &target, const QRect &area) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<quint32> colours_; // one per run
    std::vector<quint32> lengths_; // pixels of each run, a run going on across rows
    QImage unpackable_;            // an image whose runs would take more than its pixels
};

} // namespace ui
