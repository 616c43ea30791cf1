// Sizes, places and colours of the optical bench window, laid out for a client area of about
// 1016 x 680 pixels. Only the window's files include this.
#pragma once

#include "ui/color.h"

namespace optics::layout {

constexpr ui::Color kWindowBack = ui::RGB(224, 224, 224);
constexpr ui::Color kDarkFrame = ui::RGB(128, 255, 128);  // "Axe et échelle", the elements' frame
constexpr ui::Color kLightFrame = ui::RGB(192, 255, 192); // the rays' and the points' frames
constexpr ui::Color kOrange = ui::RGB(255, 128, 0);       // "< Retour", "Suivant >", "VALIDATION"
constexpr ui::Color kMenuBack = ui::RGB(240, 240, 240);   // the readout's background
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kRetinaGrey = ui::RGB(150, 150, 150);

// The drawing: an even inner size, so that its centre falls on a whole pixel (1000 x 344 inside a
// sunken border of 2 pixels).
constexpr int kSurfaceLeft = 6;
constexpr int kSurfaceTop = 4;
constexpr int kSurfaceOuterWidth = 1004;
constexpr int kSurfaceOuterHeight = 348;

// The frames below it.
constexpr int kElementFrameTop = 356;
constexpr int kElementFrameHeight = 122;
constexpr int kLowerFramesTop = 482;
constexpr int kLowerFramesHeight = 194;

// Rows inside a frame.
constexpr int kFirstRow = 18;
constexpr int kRowStep = 25;
constexpr int kFieldHeight = 22;
constexpr int kFieldWidth = 56;
constexpr int kButtonSide = 22;

// A letter far beyond the drawing is hidden rather than placed, and a figure is cut to a box around
// it (px beyond each edge).
constexpr double kLetterReach = 1000;
constexpr double kFigureReach = 100000;

} // namespace optics::layout
