// Mouse buttons and shift state as the handlers receive them (1 left, 2 right, 4 middle; shift 1,
// ctrl 2, alt 4).
#pragma once

#include <Qt>

namespace ui {

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

inline int ButtonCode(Qt::MouseButton b)
{
    return b == Qt::LeftButton     ? LeftButton
           : b == Qt::RightButton  ? RightButton
           : b == Qt::MiddleButton ? MiddleButton
                                   : 0;
}

inline int ButtonsCode(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) |
           (b & Qt::MiddleButton ? MiddleButton : 0);
}

inline int ShiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? CtrlKey : 0) |
           (m & Qt::AltModifier ? AltKey : 0);
}

} // namespace ui
