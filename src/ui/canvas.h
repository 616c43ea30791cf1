// A container with a scale: the client area of a window (Form) or a drawing surface (Surface).
// It places its sprites (line controls and shapes) and child labels in its own scale, and reports
// mouse events with the button and the position in that scale.
#pragma once

#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/color.h"
#include "ui/mousecodes.h"
#include "ui/sprites.h"

namespace ui {

class Canvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSunkenBorder = 2; // pixels on each side
    static constexpr double kLayoutUnitsPerPixel = 15.0;

    explicit Canvas(QWidget *parent = nullptr, bool border = false);
    ~Canvas() override;

    // 3 pixels, 1 layout units (15 per pixel), 0 a user scale of so many layout units per unit.
    void SetScaleMode(int mode);
    int ScaleMode() const { return scaleMode_; }
    void SetUserScale(double layoutUnitsPerUnitX, double layoutUnitsPerUnitY);

    int BorderWidth() const { return border_ ? kSunkenBorder : 0; }
    virtual int InnerWidth() const;
    virtual int InnerHeight() const;
    double ScaleWidth() const { return InnerWidth() / unitsToPixelsX(); }
    double ScaleHeight() const { return InnerHeight() / unitsToPixelsY(); }

    // Conversions between this canvas's scale and its inner pixels.
    QPointF ToPixel(double x, double y) const;
    QPoint PixelOf(double x, double y) const; // the nearest pixel, ties to even
    static QPoint NearestPixel(QPointF pixel);
    // On a scaled interface (device pixels per design pixel): the first device pixel of a pen
    // `thickness` device pixels wide centred on design pixel p, and a design pen width in device
    // pixels (a whole number, at least 1). Both are the identity at scale 1.
    static int ToDevice(int p, double scale, int thickness = 1);
    static int DeviceWidth(int designWidth, double scale);
    QPointF FromPixel(QPointF pixel) const;
    double ToPixelsX(double length) const { return length * unitsToPixelsX(); }
    double ToPixelsY(double length) const { return length * unitsToPixelsY(); }
    double FromPixelsX(double pixels) const { return pixels / unitsToPixelsX(); }
    double FromPixelsY(double pixels) const { return pixels / unitsToPixelsY(); }

    // Sprites drawn over the canvas's content, owned by it.
    LineSprite *AddLine(const QString &name = {});
    ShapeSprite *AddShape(const QString &name = {});
    // The line sprite passing within `tolerance` pixels of an inner pixel, if any.
    const LineSprite *LineAt(QPointF pixel, double tolerance = 2.0) const;

    void SetBackColor(Color c);
    Color BackColor() const { return backColor_; }

    // The canvas as shown, sprites and child widgets included (for tests and screenshots).
    QImage Grab();

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Paints what lies under the sprites. The painter counts in device pixels from the first inner
    // device pixel and is clipped to the inner area.
    virtual void PaintContent(QPainter &painter);
    // The inner area's size in device pixels when the content sets it (a surface's image); the far
    // sides of the border take what it leaves of the widget.
    virtual QSize DeviceContentSize() const { return {}; }
    // The sprites that meet `area` (widget pixels; the whole canvas when it holds it).
    void PaintSprites(QPainter &painter, const QRect &area) const;
    // The sunken border's bands between the widget's device pixels and the inner ones.
    void PaintBorder(QPainter &painter, const QRect &whole, const QRect &inner) const;

private:
    friend class Sprite;
    // A sprite changed within `area` (widget pixels): the changes of one handler (a tick moving a
    // hundred marks) are gathered and asked for as one repaint when it returns.
    void spriteChanged(const QRect &area);
    void repaintChangedSprites();
    double unitsToPixelsX() const;
    double unitsToPixelsY() const;
    void emitMouse(QMouseEvent *event, int kind);

    bool border_ = false;
    int scaleMode_ = 3;
    double userUnitsX_ = 15.0; // layout units per user unit
    double userUnitsY_ = 15.0;
    Color backColor_ = colors::White;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    // The boxes changed sprites cover (widget pixels), not yet asked for, the box around them and
    // their summed areas: a region built box by box costs in proportion to the boxes it holds.
    std::vector<QRect> changedSprites_;
    QRect changedBox_;
    qint64 changedArea_ = 0;
    int pressedButtons_ = 0;
};

// The client area of a window: a background colour, sprites, child controls placed in pixels.
class Form : public Canvas {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr) : Canvas(parent, false) {}
};

} // namespace ui
