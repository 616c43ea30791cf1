// Message box, input box and file dialogs: one small interface. The program shows Qt dialogs with
// French buttons and no icon; tests install a ScriptedDialogs that answers from a script, so that
// no test ever waits on a real modal dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace ui {

// Button sets and results of the message box.
enum MsgBoxButtons { OKOnly = 0, OKCancel = 1, YesNoCancel = 3 };
enum MsgBoxResult { ResultOK = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int MsgBox(const QString &text, int buttons, const QString &title) = 0;
    virtual QString InputBox(const QString &prompt) = 0;
    // The chosen file's path, or an empty text when the user cancels.
    virtual QString OpenFileName(const QString &title, const QString &filter) = 0;
    virtual QString SaveFileName(const QString &title, const QString &filter, const QString &suggested) = 0;
};

// The dialogs in use: Qt's, unless a test has installed its own.
Dialogs &CurrentDialogs();

// The program's title, used by the input box and by a message box shown without a title.
QString ProgramTitle();

inline int MsgBox(const QString &text, int buttons = OKOnly, const QString &title = {})
{
    return CurrentDialogs().MsgBox(text, buttons, title.isEmpty() ? ProgramTitle() : title);
}
inline QString InputBox(const QString &prompt) { return CurrentDialogs().InputBox(prompt); }

// Qt's dialogs: buttons "OK", "Annuler", "Oui", "Non", the first one the default, no icon.
class QtDialogs : public Dialogs {
public:
    int MsgBox(const QString &text, int buttons, const QString &title) override;
    QString InputBox(const QString &prompt) override;
    QString OpenFileName(const QString &title, const QString &filter) override;
    QString SaveFileName(const QString &title, const QString &filter, const QString &suggested) override;
};

// Answers from a script and records every dialog shown; installed for its lifetime.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "MsgBox", "InputBox", "Open", "Save"
        QString text;
        int buttons = 0;
        QString title;
        QString filter; // file dialogs
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // Queued answers, used in order. Without one, a message box answers its first button (what
    // Enter does), an input box the empty text, a file dialog as if cancelled.
    void AnswerMsgBox(int result) { msgAnswers_.push_back(result); }
    void AnswerInput(const QString &text) { textAnswers_.push_back(text); }
    void AnswerFile(const QString &path) { fileAnswers_.push_back(path); }

    const std::vector<Shown> &Log() const { return log_; }
    QStringList Texts() const;
    void ClearLog() { log_.clear(); }

    int MsgBox(const QString &text, int buttons, const QString &title) override;
    QString InputBox(const QString &prompt) override;
    QString OpenFileName(const QString &title, const QString &filter) override;
    QString SaveFileName(const QString &title, const QString &filter, const QString &suggested) override;

private:
    Dialogs *previous_;
    std::deque<int> msgAnswers_;
    std::deque<QString> textAnswers_;
    std::deque<QString> fileAnswers_;
    std::vector<Shown> log_;
};

} // namespace ui
