// A list box: a vertical list of text items, one per line, of which one may be chosen.
#pragma once

#include <QListWidget>

#include "ui/color.h"

namespace ui {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    // `name` becomes the objectName (accents included).
    ListBox(QWidget *parent, const QString &name);

    void AddItem(const QString &item);
    void AddItem(const QString &item, int index); // inserted before `index`, held in 0..ListCount
    void RemoveItem(int index);                   // nothing outside 0..ListCount-1
    void Clear();
    // The item at i, or the empty text outside 0..ListCount-1.
    QString List(int i) const;
    void SetList(int i, const QString &item);
    int ListCount() const { return count(); }
    // The chosen item, -1 when none; choosing another runs Click.
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int i);
    QString Text() const; // the chosen item's text, empty when none

    // Look: colours, font, where the text stands in each line, the height of a line in pixels,
    // a thin border or none.
    void SetBackColor(Color c);
    void SetForeColor(Color c);
    void SetFontSpec(double points, bool bold = false);
    void SetItemAlignment(Alignment a);
    void SetItemHeight(int pixels);
    void SetBorder(bool single);
    // A list that only shows its items: nothing can be chosen, it takes no focus.
    void SetDisplayOnly(bool on = true);

signals:
    void Click();
    void DblClick();

private:
    void style(QListWidgetItem *item) const;

    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int itemHeight_ = 0; // 0: the font's
};

} // namespace ui
