// A label: text placed in its container's scale, optionally sized to its text, with the mouse
// events over it (the container behind it does not receive them).
#pragma once

#include <QLabel>

#include "ui/color.h"

namespace ui {

class Canvas;

class Label : public QLabel {
    Q_OBJECT
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    // `name` becomes the objectName (accents included).
    Label(QWidget *parent, const QString &name, const QString &caption = {});

    void SetCaption(const QString &caption);
    QString Caption() const { return text(); }
    void SetAutoSize(bool on);
    void SetAlignment(Alignment a);
    void SetForeColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void SetBackColor(Color c); // makes the label opaque
    void SetTransparent();      // BackStyle 0
    void SetBorder(bool single); // BorderStyle 1: a thin border in the fore colour
    bool HasBorder() const { return border_; }
    void SetFontSpec(double points, bool bold = false, bool underline = false, const QString &family = {});

    // Position and size in the container's scale (pixels for a plain widget).
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    void SetLeft(double left) { Move(left, Top()); }
    void SetTop(double top) { Move(Left(), top); }
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;

signals:
    void Click();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Canvas *container() const;
    void updatePalette();

    bool autoSize_ = false;
    bool pressed_ = false;
    Color foreColor_ = colors::Black;
    Color backColor_ = colors::White;
    bool opaque_ = false;
    bool border_ = false;
};

} // namespace ui
