// Colours as the simulations write them: one 24-bit value r + 256 g + 65536 b.
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace ui {

using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int Green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// The same colour as a pixel of a QImage::Format_RGB32 image (0xffRRGGBB).
constexpr QRgb ToRgb32(Color c) { return 0xFF000000u | (Red(c) << 16) | (Green(c) << 8) | Blue(c); }
constexpr Color FromRgb32(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }

namespace colors {
constexpr Color Black = RGB(0, 0, 0);
constexpr Color White = RGB(255, 255, 255);
constexpr Color GridGrey = RGB(200, 200, 200);
} // namespace colors

} // namespace ui
