/*
 * Builds the two temperature controls a gas window places, a vertical scroll bar and a bordered
 * caption label, each configured and returned unconnected for the caller to wire and position.
 */
#include "gases/temperaturecontrol.h"

#include "ui/controls.h"
#include "ui/label.h"

namespace gases {

ui::ScrollBar *MakeTemperatureScroll(QWidget *parent)
{
    auto *bar = new ui::ScrollBar(Qt::Vertical, parent, QString::fromUtf8("températu"));
    // Min above Max puts value 100, the hottest end, at the top.
    bar->SetRange(100, 1);
    bar->SetLargeChange(10);
    bar->SetValue(50);
    bar->setAccessibleName(QString::fromUtf8("Température du gaz"));
    return bar;
}

ui::Label *MakeTemperatureCaption(QWidget *parent)
{
    auto *label = new ui::Label(parent, QStringLiteral("temp"), QStringLiteral(" "));
    label->SetFontSpec(24, true);
    // Italic is added on a copy of the label's font after SetFontSpec, then written back.
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    label->SetBorder(true);
    label->setMargin(2);
    label->SetAutoSize(true);
    return label;
}

} // namespace gases
