#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "ui/canvas.h"

namespace ui {
namespace {

bool NeedsName(const QWidget *w)
{
    if (!w->accessibleName().isEmpty())
        return false;
    if (qobject_cast<const QComboBox *>(w->parentWidget()))
        return false; // a combo box's own parts
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text().isEmpty(); // a box whose caption is a label beside it
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
           qobject_cast<const Canvas *>(w);
}

// Whether a caption says what something is: it holds a word, not only a value (" 0", "-2,5").
bool SaysWhat(const QString &caption)
{
    const QString text = caption.simplified();
    const int letters = static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
    if (letters == 0)
        return false;
    // A number with an exponent ("1E-05") is still a value.
    bool number = false;
    QString(text).replace(u',', u'.').toDouble(&number);
    return !number;
}

// The caption of the label that says what `control` is: the one before it on its row, else the one
// above it. A label after a field or a bar on its row is its unit or its value ("mL", "0"), never its
// name; only a box or button without caption takes the label on its right, which is its caption.
QString LabelBeside(const QWidget *control)
{
    const QRect c = control->geometry();
    const bool captionOnTheRight = qobject_cast<const QAbstractButton *>(control) != nullptr;
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QObject *sibling : control->parentWidget()->children()) {
        const auto *label = qobject_cast<const QLabel *>(sibling);
        if (!label || label->isHidden() || !SaysWhat(label->text()))
            continue;
        const QRect l = label->geometry();
        int distance = std::numeric_limits<int>::max();
        const bool sameRow = l.top() < c.bottom() && c.top() < l.bottom();
        const bool sameColumn = l.left() < c.right() && c.left() < l.right();
        if (sameRow && l.right() <= c.left() + 4)
            distance = c.left() - l.right();
        else if (captionOnTheRight && sameRow && l.left() >= c.right() - 4)
            distance = l.left() - c.right() + 5;
        else if (sameColumn && l.bottom() <= c.top() + 4)
            distance = 2 * (c.top() - l.bottom()) + 10; // a row's label comes before a column's
        if (distance < bestDistance && distance < 240) {
            bestDistance = distance;
            best = label->text().simplified();
        }
    }
    return best;
}

QString FrameTitle(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (const auto *frame = qobject_cast<const QGroupBox *>(w); frame && !frame->title().isEmpty())
            return frame->title().remove(u'&').simplified();
    return {};
}

} // namespace

void NameControlsAfterTheirLabels(QWidget *root)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!NeedsName(w) || !w->parentWidget())
            continue;
        QString name = LabelBeside(w);
        if (name.isEmpty())
            name = FrameTitle(w);
        if (name.isEmpty())
            name = w->objectName();
        w->setAccessibleName(name);
    }
}

} // namespace ui
