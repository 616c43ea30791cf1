// The temperature controls both gas windows share: the vertical scroll bar whose top is the hottest,
// and the bordered caption that shows the temperature.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace ui {
class Label;
class ScrollBar;
} // namespace ui

namespace gases {

// The temperature scroll bar: Min 100 at the top, Max 1 at the bottom, LargeChange 10, Value 50.
// Connect its Change after this returns: setting it up runs no handler.
ui::ScrollBar *MakeTemperatureScroll(QWidget *parent);

// The temperature caption: " " until the window writes the temperature, bordered, 24 pt bold italic,
// fitted to its text.
ui::Label *MakeTemperatureCaption(QWidget *parent);

inline QString Caption(const std::string &utf8) { return QString::fromStdString(utf8); }

} // namespace gases
