// The options dialog of the rope window: the number of marks on the rope and their size. It reads
// and writes the shared marks only; the rope window puts its rope at rest when it has hidden itself.
#pragma once

#include <QDialog>

#include "ui/controls.h"

namespace ui {
class Label;
}

namespace waves {

class Ondeprogressive2 : public QDialog {
    Q_OBJECT
public:
    explicit Ondeprogressive2(QWidget *owner);

    ui::ControlArray<ui::Label> label1;
    ui::ControlArray<ui::ScrollBar> VScroll1;
    ui::ControlArray<ui::TextBox> Text1;
    ui::CommandButton *OKButton = nullptr;
    ui::CommandButton *CancelButton = nullptr;

    // Shows the dialog modally over its owner, without waiting; its paint step sets the scroll
    // bars from the shared marks.
    void Open();
    void Paint();

    // Handlers, public so that tests drive them as the controls do.
    void VScroll1_Change();
    void OKButton_Click();
    void CancelButton_Click();

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refreshOwner();
};

} // namespace waves
