// Line controls and shapes: lightweight figures drawn over a canvas's content and moved by setting
// their properties. Positions and sizes are in the canvas's scale.
#pragma once

#include <QRect>
#include <QString>

#include "ui/color.h"

class QPainter;

namespace ui {

class Canvas;

class Sprite {
public:
    Sprite(Canvas *host, QString name) : host_(host), name_(std::move(name)) {}
    virtual ~Sprite() = default;
    const QString &Name() const { return name_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Paints in device pixels (the painter's unit), `scale` device pixels per design pixel.
    virtual void Paint(QPainter &painter, double scale) const = 0;

protected:
    friend class Canvas; // paints only the sprites that meet the area it repaints
    // Asks the host to repaint where the sprite was (`before`) and where it is now, nothing else:
    // a gauge that moves repaints its own few pixels, not the whole window.
    void changed(const QRect &before) const;
    // Where the sprite paints, in the host's widget pixels (a little generously); the whole host
    // when its coordinates are not finite.
    virtual QRect Bounds() const = 0;
    Canvas *host_;

private:
    QString name_;
    bool visible_ = true;
};

class LineSprite : public Sprite {
public:
    using Sprite::Sprite;
    void Move(double x1, double y1, double x2, double y2);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetBorderColor(Color c);
    Color BorderColor() const { return color_; }
    void SetBorderWidth(int pixels);
    int BorderWidth() const { return width_; }
    void Paint(QPainter &painter, double scale) const override;

protected:
    QRect Bounds() const override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = colors::Black;
    int width_ = 1;
};

class ShapeSprite : public Sprite {
public:
    enum Kind { Rectangle = 0, Circle = 3 };
    using Sprite::Sprite;
    void Move(double left, double top, double width, double height);
    void SetTop(double top);
    void SetHeight(double height);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetKind(Kind kind);
    Kind ShapeKind() const { return kind_; }
    // An opaque back colour fills the shape; otherwise it is transparent inside its border.
    void SetBackColor(Color c); // also makes the back opaque
    Color BackColor() const { return backColor_; }
    bool Opaque() const { return opaque_; }
    void SetBorderColor(Color c);
    void SetBorderWidth(int pixels); // 0: no border
    void Paint(QPainter &painter, double scale) const override;

protected:
    QRect Bounds() const override;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Kind kind_ = Rectangle;
    Color backColor_ = colors::White;
    bool opaque_ = false;
    Color borderColor_ = colors::Black;
    int borderWidth_ = 1;
};

} // namespace ui
