// QString forms of the number conversions, for the windows.
#pragma once

#include <QString>

#include "ui/numbers.h"

namespace ui {

inline QString NumberToText(double v) { return QString::fromStdString(num::NumberToText(v)); }
inline QString NumberToText(float v) { return QString::fromStdString(num::NumberToText(v)); }
inline QString NumberToLocalText(double v) { return QString::fromStdString(num::NumberToLocalText(v)); }
inline QString NumberToLocalText(float v) { return QString::fromStdString(num::NumberToLocalText(v)); }
inline double TextToNumber(const QString &text) { return num::TextToNumber(text.toStdString()); }

using num::Floor;
using num::RoundHalfEven;
using num::RoundToInteger;

} // namespace ui
