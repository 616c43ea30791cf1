/*
 * A single-selection list of text items that keeps one text alignment and one optional line height
 * for all its items: style() applies them to each item as AddItem inserts it, and SetItemAlignment
 * and SetItemHeight store the new setting and re-style every existing item. Index arguments
 * outside 0..count-1 are ignored, clamped or turned into "no choice", depending on the method.
 * Changes of the current row become Click; a double-click becomes DblClick.
 */
#include "ui/listbox.h"

#include <algorithm>

namespace ui {

ListBox::ListBox(QWidget *parent, const QString &name) : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row -1 (from SetListIndex out of range or SetDisplayOnly) never runs Click, and a
    // display-only list stays silent even if its current row changes.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && selectionMode() != QAbstractItemView::NoSelection)
            emit Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

void ListBox::style(QListWidgetItem *item) const
{
    item->setTextAlignment(alignment_);
    if (itemHeight_ > 0)
        item->setSizeHint(QSize(0, itemHeight_));
}

void ListBox::AddItem(const QString &item) { AddItem(item, count()); }

void ListBox::AddItem(const QString &item, int index)
{
    auto *entry = new QListWidgetItem(item);
    style(entry);
    // Clamping makes any index valid: with 3 items, index 10 appends at 3 and -2 inserts at 0.
    insertItem(std::clamp(index, 0, count()), entry);
}

void ListBox::RemoveItem(int index)
{
    if (index >= 0 && index < count())
        delete takeItem(index);
}

void ListBox::Clear() { clear(); }

QString ListBox::List(int i) const
{
    const QListWidgetItem *entry = i >= 0 && i < count() ? item(i) : nullptr;
    return entry ? entry->text() : QString();
}

void ListBox::SetList(int i, const QString &text)
{
    if (QListWidgetItem *entry = i >= 0 && i < count() ? item(i) : nullptr)
        entry->setText(text);
}

void ListBox::SetListIndex(int i)
{
    // Any index outside the list clears the choice, e.g. 5 in a 3-item list sets row -1.
    setCurrentRow(i >= 0 && i < count() ? i : -1);
}

QString ListBox::Text() const { return List(currentRow()); }

void ListBox::SetBackColor(Color c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(c));
    setPalette(p);
    viewport()->setAutoFillBackground(true);
}

void ListBox::SetForeColor(Color c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(c));
    setPalette(p);
}

void ListBox::SetFontSpec(double points, bool bold)
{
    QFont f = font();
    f.setPointSizeF(points);
    f.setBold(bold);
    setFont(f);
}

void ListBox::SetItemAlignment(Alignment a)
{
    const Qt::Alignment h = a == RightJustify ? Qt::AlignRight : a == Center ? Qt::AlignHCenter : Qt::AlignLeft;
    // Vertical centring keeps the text in the middle of a line made taller by SetItemHeight.
    alignment_ = h | Qt::AlignVCenter;
    for (int i = 0; i < count(); ++i)
        style(item(i));
}

void ListBox::SetItemHeight(int pixels)
{
    // A negative height becomes 0, the font's own height.
    itemHeight_ = std::max(pixels, 0);
    for (int i = 0; i < count(); ++i)
        style(item(i));
}

void ListBox::SetBorder(bool single)
{
    setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void ListBox::SetDisplayOnly(bool on)
{
    setSelectionMode(on ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (on)
        setCurrentRow(-1);
}

} // namespace ui
