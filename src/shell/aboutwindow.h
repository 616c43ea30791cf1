// The About box: the program's name, its version and the screen resolution it needs.
#pragma once

#include <QDialog>

namespace ui {
class CommandButton;
class Label;
} // namespace ui

namespace shell {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *owner);
    void Open(); // centred on the screen, modal, without waiting

    struct Controls {
        ui::CommandButton *okButton = nullptr;
        ui::Label *nameLabel = nullptr;
        ui::Label *versionLabel = nullptr;
        ui::Label *usageNotice = nullptr;
        ui::Label *resolutionLabel = nullptr;
    };
    Controls controls;

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// The usage notice shown on the home window and in the About box.
QString UsageNotice();

} // namespace shell
