// The About box: the program's name, its version and the screen resolution it needs.
#pragma once

#include <QDialog>

namespace ui {
class CommandButton;
class Label;
} // namespace ui

namespace shell {

class Apropos : public QDialog {
    Q_OBJECT
public:
    explicit Apropos(QWidget *owner);
    void Open(); // centred on the screen, modal, without waiting
    ui::CommandButton *Command1 = nullptr;
    ui::Label *Label1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label12 = nullptr;
    ui::Label *Label4 = nullptr;

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// The usage notice shown on the home window and in the About box.
QString UsageNotice();

} // namespace shell
