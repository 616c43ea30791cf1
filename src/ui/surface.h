// A drawing surface. Its geometry (sizes, scales, mouse positions) is in design pixels, and its
// drawing lives in a backing image (QImage::Format_RGB32) at the device resolution: the design size
// times the interface's scale factor (1 on a 1024 x 768 screen, about 1.4 on a projector). Every
// figure is rasterised pixel by pixel in device pixels, without antialiasing: a design pixel maps
// to a block of device pixels, a pen of width 1 becomes a whole number of device pixels across
// (never alternating) and joins every device pixel between its ends, dots stay square (a dot of
// width 1 is the scale rounded up across, so that dots on neighbouring design pixels touch) and
// circles round, and an exclusive-or figure drawn twice restores every device pixel beneath it.
// At factor 1 device pixels are design pixels.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <functional>
#include <vector>

#include "ui/canvas.h"
#include "ui/packedimage.h"
#include "ui/raster.h"

namespace ui {

// The size a surface's background picture is painted at: the surface's inner size in design
// pixels, and the device pixels of its image. A picture function makes an image of `device` pixels
// and paints it with its painter scaled by `scale`, in design pixels, so that the picture is as
// sharp as the figures drawn on the surface.
struct PictureSize {
    int width = 1, height = 1; // design pixels
    double scale = 1.0;        // device pixels per design pixel
    QSize device{1, 1};
};

class Surface : public Canvas {
    Q_OBJECT
public:
    enum { Copy = 13, Xor = 7 };          // DrawMode
    enum { Solid = 0, Dotted = 2 };       // DrawStyle
    enum { FillSolid = 0, FillNone = 1 }; // FillStyle

    // outerWidth x outerHeight pixels; a sunken border of 2 pixels takes 4 from each inner size.
    Surface(QWidget *parent, int outerWidth, int outerHeight, bool border = true);

    // Pen state: persists between handlers until changed.
    Color ForeColor = colors::Black;
    Color FillColor = colors::Black;
    int FillStyle = FillNone;
    int DrawWidth = 1;
    int DrawStyle = Solid;
    int DrawMode = Copy;
    // True: the surface keeps its drawing through Refresh. False: Refresh erases it.
    bool AutoRedraw = false;

    int InnerWidth() const override { return innerWidth_; }
    int InnerHeight() const override { return innerHeight_; }
    // Device pixels per design pixel.
    double DeviceScale() const { return scale_; }

    // SetBackColor (from Canvas) takes effect at the next Cls.
    PictureSize PictureSizeOf() const { return {innerWidth_, innerHeight_, scale_, deviceSize_}; }
    // The background picture, kept by Cls: at the device resolution (PictureSizeOf().device), kept
    // pixel for pixel; a picture of the design size is smoothed up to it.
    void SetPicture(const QImage &image);
    QImage Picture() const;
    // Whether the picture came at another size and had to be smoothed to the device's (softer).
    bool PictureSmoothed() const { return pictureSmoothed_; }
    // For a surface whose owner can draw its whole drawing again from its own state, over the
    // background: while the surface is hidden its drawing is not kept and its figures are not drawn
    // (the timers of a hidden window go on), and `redraw` draws it again over the background when
    // it is needed (shown, read or drawn on). The drawing state (colours, widths, modes) is kept.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    void Cls();
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Color color);
    void PSet(double x, double y);
    void PSet(double x, double y, Color color);
    // Many dots of one colour, each as PSet draws it, in one pass and one repaint (surfacedots.cpp).
    void PSets(const std::vector<QPointF> &points, Color color);
    void Circle(double x, double y, double r);
    // A filled rectangle between two corners, in the current mode (for bands and gauges drawn on
    // the surface itself).
    void FillRect(double x1, double y1, double x2, double y2, Color color);

    // Repaints now. A surface that keeps no drawing of its own shows only its background again,
    // then asks its owner to redraw (Paint).
    void Refresh();

    // The drawing at the device resolution (the design size at factor 1).
    const QImage &Image() const;
    // The memory its drawing and its background picture hold now (packed while hidden).
    std::size_t MemoryBytes() const;
    // The colour of design pixel (px, py): the first device pixel of its block.
    Color PixelAt(int px, int py) const;

signals:
    void Paint();

protected:
    void PaintContent(QPainter &painter) override;
    QSize DeviceContentSize() const override { return deviceSize_; }
    void hideEvent(QHideEvent *event) override;

private:
    raster::Mode mode() const { return DrawMode == Xor ? raster::Mode::Xor : raster::Mode::Copy; }
    void background(QImage &target) const;
    // The background again within `area` (device pixels) only.
    void background(QImage &target, const QRect &area) const;
    // The device pixels of the drawing under widget pixels, with one to spare on each side.
    QRect deviceRectOf(const QRect &widgetRect) const;
    int device(int designPixel, int thickness = 1) const; // first device pixel of a pen `thickness` wide
    QPoint device(QPoint designPixel, int thickness = 1) const;
    int deviceWidth(int designWidth) const;
    // Asks for a repaint of what a figure changed, and nothing else: the widget pixels covering the
    // device pixels given (their bounding box), or a box in widget pixels. Every change of the
    // image goes through one of these, so that Cls knows what it must repaint.
    void repaintDevicePixels(const std::vector<QPoint> &pixels);
    void repaintDeviceRect(const QRect &deviceRect);
    void repaintArea(const QRect &widgetRect);

    // Drawing since the image last showed only its background (widget pixels), and the background
    // it showed then: a Cls that brings back the same background repaints only that area.
    QRect drawnArea_;
    // The areas asked for since the last paint (widget pixels): their number and their box.
    static constexpr int kSeparateRepaints = 16;
    QRect repaintBox_;
    int repaintRequests_ = 0;
    Color clearedBackColor_ = colors::White;
    bool backgroundChanged_ = false;

    int innerWidth_ = 1;  // design pixels
    int innerHeight_ = 1;
    double scale_ = 1.0;  // device pixels per design pixel
    int thinDotSide_ = 1; // device pixels across a dot of pen width 1
    // The drawing, unpacked first if it was packed while hidden.
    QImage &drawing() const;
    // Whether a figure is drawn now: not on a hidden surface whose drawing was let go (its owner
    // draws it again when needed); the drawing is made ready first, before any figure's pixels.
    bool readyToDraw();
    // Puts a figure's pixels on the drawing. On a hidden surface whose drawing is packed, a few
    // pixels (a twinkling star) wait beside it instead of unpacking it, until they are many or the
    // drawing is needed.
    void applyPixels(const std::vector<QPoint> &pixels, Color color, raster::Mode mode);
    // Once the current handler is over, if the surface is still hidden: its drawing packed, or let
    // go when its owner draws it again (SetRedraw).
    void letDrawingGoLater();

    QSize deviceSize_;            // device pixels of the drawing
    // The drawing, in device pixels; while the surface is hidden, packed as runs of equal pixels
    // (a window stays in memory hidden once opened, for as long as the program runs).
    mutable QImage image_;
    mutable PackedImage packedImage_;
    PackedImage picture_;         // the background picture, in device pixels
    bool pictureSmoothed_ = false;
    std::function<void()> redraw_;
    mutable bool dropped_ = false; // the drawing was let go while hidden (redraw_ brings it back)
    struct PendingPixels {
        std::vector<QPoint> pixels;
        Color color;
        raster::Mode mode;
    };
    mutable std::vector<PendingPixels> pending_; // waiting for the packed drawing, in order
    mutable std::size_t pendingCount_ = 0;
    QElapsedTimer lastRepack_; // when a drawing a hidden window's timer unpacked was last packed
    std::vector<QPoint> pixels_; // scratch, reused by every figure
    std::vector<QPoint> inside_;
};

} // namespace ui
