// Every message box, input box and file dialog answered at random: any of the offered buttons, a
// typed text as hostile as the driver's, a file name in a temporary folder (a new one, one saved
// earlier, garbage, an empty file, a folder, a path that cannot exist) or a cancel.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ui/dialogs.h"

namespace stress {

class Random;

class RandomDialogs : public ui::ScriptedDialogs {
public:
    // `tell` receives what each dialog was and how it was answered, for the event log.
    RandomDialogs(Random &random, QString folder, std::function<void(const QString &)> tell);

    int MsgBox(const QString &text, int buttons, const QString &title) override;
    QString InputBox(const QString &prompt) override;
    QString OpenFileName(const QString &title, const QString &filter) override;
    QString SaveFileName(const QString &title, const QString &filter, const QString &suggested) override;

    long Count() const { return count_; }

private:
    QString fileAnswer(bool saving, const QString &filter);
    void note(const QString &what);

    Random &random_;
    QString folder_;
    std::function<void(const QString &)> tell_;
    long count_ = 0;
    int names_ = 0;
};

} // namespace stress
