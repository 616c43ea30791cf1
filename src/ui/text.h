// QString forms of the number conversions and of the user's text in messages, for the windows.
#pragma once

#include <QString>

#include "ui/numbers.h"
#include "ui/usertext.h"

namespace ui {

inline QString NumberToText(double v) { return QString::fromStdString(num::NumberToText(v)); }
inline QString NumberToText(float v) { return QString::fromStdString(num::NumberToText(v)); }
inline QString NumberToLocalText(double v) { return QString::fromStdString(num::NumberToLocalText(v)); }
inline QString NumberToLocalText(float v) { return QString::fromStdString(num::NumberToLocalText(v)); }
inline double TextToNumber(const QString &text) { return num::TextToNumber(text.toStdString()); }
// A file name or a cell of the user's quoted in a message (see ui/usertext.h).
inline QString ShownUserText(const QString &text, std::size_t maxCharacters = 0)
{
    return QString::fromStdString(ShownUserText(text.toStdString(), maxCharacters));
}

using num::Floor;
using num::RoundHalfEven;
using num::RoundToInteger;

} // namespace ui
