// Sizes, places and colours of the titration window, laid out for a client area of 1016 x 702
// pixels. Only the window's files include this.
#pragma once

#include "ui/color.h"

namespace titration::layout {

constexpr ui::Color kWindowBack = ui::RGB(224, 224, 224);
constexpr ui::Color kBuretteBack = ui::RGB(192, 192, 255);
constexpr ui::Color kBeakerBack = ui::RGB(255, 128, 128);
constexpr ui::Color kButtonGrey = ui::RGB(192, 192, 192);
constexpr ui::Color kCurveRed = ui::RGB(255, 0, 0);
constexpr ui::Color kDerivativeBlue = ui::RGB(128, 128, 255);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);

// Marks on the pH plot, each in a colour no other figure there uses.
constexpr ui::Color kEquivalenceColour = ui::RGB(160, 0, 160);
constexpr ui::Color kHalfEquivalenceColour = ui::RGB(0, 128, 128);
constexpr ui::Color kTangentColour = ui::RGB(64, 64, 64);
constexpr ui::Color kMeasuredColour = ui::RGB(0, 0, 128);
// Curves kept for comparison, light so that the current curve stands out, oldest first.
constexpr ui::Color kKeptCurveColours[4] = {ui::RGB(255, 176, 96), ui::RGB(128, 208, 128),
                                            ui::RGB(192, 160, 232), ui::RGB(112, 200, 216)};
constexpr double kMarkPoints = 7.5; // font size of the marks' values and of the pH plot's legend

// Colours of the forms of the beaker's species, [1..4] like the forms; [0] unused.
constexpr ui::Color kSpeciesColours[5] = {0, ui::RGB(0, 0, 200), ui::RGB(0, 200, 0), ui::RGB(200, 0, 0),
                                          ui::RGB(200, 200, 0)};

// The graduation labels as designed, px: the plots' margins are reckoned from them, whatever the
// width of the texts they show later.
constexpr double kGraduationLabelWidth = 12;
constexpr double kGraduationLabelHeight = 13;
constexpr double kGraduationPoints = 7; // font size of the graduation labels

// Indicator bands, px wide. The acid band of phenolphthalein is wider, white on the white plot.
constexpr double kBandWidth = 537;
constexpr double kFirstBandWidthPhenol = 545;

// The plots, outer sizes in px (a 2-px sunken border inside).
constexpr int kPlotLeft = 8;
constexpr int kPhPlotTop = 8;
constexpr int kPlotWidth = 577;
constexpr int kPhPlotHeight = 337;
constexpr int kPercentPlotTop = 353;
constexpr int kPercentPlotHeight = 305;

// The right-hand panel.
constexpr int kSeparatorX = 594;
constexpr int kPanelLeft = 604;
constexpr int kPanelWidth = 404;
constexpr int kPictureWidth = 201;
constexpr int kPictureHeight = 273;

} // namespace titration::layout
