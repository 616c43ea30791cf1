// A help window: caption "Aide", a fixed rich text in a read-only view filling the window, and an
// "OK" button below it that hides the window.
#pragma once

#include <QDialog>

#include "shell/frametable.h"

class QTextBrowser;

namespace ui {
class CommandButton;
}

namespace shell {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(Help help, QWidget *owner);
    Help Which() const { return help_; }
    QTextBrowser *Text() const { return text_; }
    ui::CommandButton *OkButton() const { return ok_; }

    // Shows the window modally over its owner, without waiting.
    void Open();

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Help help_;
    QTextBrowser *text_;
    ui::CommandButton *ok_;
};

// The window's name and its text (HTML), by help.
QString HelpWindowName(Help help);
QString HelpText(Help help);

} // namespace shell
