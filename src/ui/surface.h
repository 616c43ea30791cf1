// A drawing surface. Its drawing lives in a backing image of its inner size in design pixels
// (QImage::Format_RGB32), drawn pixel by pixel without antialiasing, so that every figure is exact
// and an exclusive-or figure drawn twice restores what was under it. When Qt scales the whole
// interface the image is shown scaled and keeps its design size.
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

    int InnerWidth() const override { return image_.width(); }
    int InnerHeight() const override { return image_.height(); }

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

    const QImage &Image() const { return image_; }
    Color PixelAt(int px, int py) const { return FromRgb32(image_.pixel(px, py)); }

signals:
    void Paint();

protected:
    void PaintContent(QPainter &painter) override;

private:
    raster::Mode mode() const { return DrawMode == Xor ? raster::Mode::Xor : raster::Mode::Copy; }
    void background(QImage &target) const;

    QImage image_;
    QImage picture_;
    std::vector<QPoint> pixels_; // scratch, reused by every figure
    std::vector<QPoint> inside_;
};

} // namespace ui
