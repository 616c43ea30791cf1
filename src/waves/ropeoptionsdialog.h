// The options dialog of the rope window: the number of marks on the rope and their size. It reads
// and writes the shared marks only; the rope window puts its rope at rest when it has hidden itself.
#pragma once

#include <QDialog>

#include "ui/controls.h"

namespace ui {
class Label;
}

namespace waves {

class RopeOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit RopeOptionsDialog(QWidget *owner);

    // The dialog's controls, two rows side by side: 0 the number of marks, 1 their size (tests
    // drive them here).
    struct Controls {
        ui::ControlArray<ui::Label> settingLabel;
        ui::ControlArray<ui::ScrollBar> settingScroll;
        ui::ControlArray<ui::TextBox> settingText;
        ui::CommandButton *okButton = nullptr;
        ui::CommandButton *cancelButton = nullptr;
    };
    Controls controls;

    // Shows the dialog modally over its owner, without waiting; its paint step sets the scroll
    // bars from the shared marks.
    void Open();
    void Paint();

    // Handlers, public so that tests drive them as the controls do.
    void onSettingScrollChanged();
    void onOkClicked();
    void onCancelClicked();

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshOwner();
};

} // namespace waves
