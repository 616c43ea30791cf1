// A séance saved from one window and opened in a freshly created one, as a teacher does between
// the preparation at home and the class: the settings, what every control shows and the model's
// state must come back the same, and "Revenir au début de la séance" must bring them back again
// after a run.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "shell/simulationwindow.h"
#include "ui/dialogs.h"

namespace seancetest {

// What every setting control of a window shows, by object name (and its index among its
// namesakes): the text of its fields, the state of its boxes and buttons, the value of its bars.
inline QStringList ControlValues(const QWidget *window)
{
    QStringList values;
    QMap<QString, int> seen;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        QString value;
        if (const auto *field = qobject_cast<const QLineEdit *>(w); field && !field->isReadOnly())
            value = field->text();
        else if (const auto *box = qobject_cast<const QCheckBox *>(w))
            value = box->isChecked() ? QStringLiteral("coché") : QStringLiteral("non coché");
        else if (const auto *list = qobject_cast<const QComboBox *>(w))
            value = list->currentText();
        else if (const auto *bar = qobject_cast<const QScrollBar *>(w))
            value = QString::number(bar->value());
        else if (const auto *slider = qobject_cast<const QSlider *>(w))
            value = QString::number(slider->value());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && button->isCheckable())
            value = button->isChecked() ? QStringLiteral("enfoncé") : QStringLiteral("relevé");
        else
            continue;
        const QString name = w->objectName();
        values << QStringLiteral("%1#%2=%3").arg(name).arg(seen[name]++).arg(value);
    }
    return values;
}

// Saves `changed`'s séance through its menu and opens it through the menu of a fresh window made
// by `make`; checks the settings and the controls, then runs the fresh window with `run` and checks
// that "Revenir au début de la séance" brings both back. Returns the fresh window for more checks.
template <class Window>
std::unique_ptr<Window> ExpectRoundTrip(Window &changed, const std::function<std::unique_ptr<Window>()> &make,
                                        const std::function<void(Window &)> &run)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seance.orvelane"));
    ui::ScriptedDialogs dialogs;
    const QJsonObject saved = changed.SeanceSettings();
    dialogs.AnswerFile(path);
    changed.SaveSeanceAction()->trigger();

    std::unique_ptr<Window> fresh = make();
    // A fresh window opens on its defaults, which the changed window must not show.
    EXPECT_NE(fresh->SeanceSettings(), saved) << "the changed window still has its default settings";
    dialogs.AnswerFile(path);
    fresh->OpenSeanceAction()->trigger();
    for (const auto &shown : dialogs.Log())
        EXPECT_NE(shown.kind, QStringLiteral("MsgBox")) << shown.text.toStdString();
    EXPECT_EQ(fresh->SeanceSettings(), saved);
    const QStringList controls = ControlValues(&changed);
    EXPECT_EQ(ControlValues(fresh.get()), controls);

    run(*fresh);
    fresh->RestartSeanceAction()->trigger();
    EXPECT_EQ(fresh->SeanceSettings(), saved);
    EXPECT_EQ(ControlValues(fresh.get()), controls);
    return fresh;
}

} // namespace seancetest
