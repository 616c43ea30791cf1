// A drawing surface. Its geometry (sizes, scales, mouse positions) is in design pixels, and its
// drawing lives in a backing image (QImage::Format_RGB32) at the device resolution: the design size
// times the interface's scale factor (1 on a 1024 x 768 screen, about 1.4 on a projector). Every
// figure is rasterised pixel by pixel in device pixels, without antialiasing: a design pixel maps
// to a block of device pixels, a pen of width 1 becomes a whole number of device pixels across
// (never alternating), dots stay square and circles round, and an exclusive-or figure drawn twice
// restores every device pixel beneath it. At factor 1 device pixels are design pixels.
#pragma once

#include <QImage>
#include <vector>

#include "ui/canvas.h"
#include "ui/raster.h"

namespace ui {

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
    void SetPicture(const QImage &image); // background picture, kept by Cls
    const QImage &Picture() const { return picture_; }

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
    const QImage &Image() const { return image_; }
    // The colour of design pixel (px, py): the first device pixel of its block.
    Color PixelAt(int px, int py) const;

signals:
    void Paint();

protected:
    void PaintContent(QPainter &painter) override;

private:
    raster::Mode mode() const { return DrawMode == Xor ? raster::Mode::Xor : raster::Mode::Copy; }
    void background(QImage &target) const;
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
    Color clearedBackColor_ = colors::White;
    bool backgroundChanged_ = false;

    int innerWidth_ = 1;  // design pixels
    int innerHeight_ = 1;
    double scale_ = 1.0;  // device pixels per design pixel
    QImage image_;        // device pixels
    QImage picture_;
    std::vector<QPoint> pixels_; // scratch, reused by every figure
    std::vector<QPoint> inside_;
};

} // namespace ui
