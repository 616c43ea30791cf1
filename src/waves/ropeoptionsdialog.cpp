#include "waves/ropeoptionsdialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>

#include "shell/simulationwindow.h"
#include "ui/label.h"
#include "ui/text.h"
#include "waves/marksettings.h"
#include "waves/rope.h"

namespace waves {

RopeOptionsDialog::RopeOptionsDialog(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Ondeprogressive2"));
    setWindowTitle(QString::fromUtf8("Boîte de dialogue"));
    // A fixed dialog border, no minimise or maximise button; as a child window it has no task-bar
    // entry.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(280, 243);

    const struct {
        const char *caption;
        int top, bottom; // the scroll bar's Min (top) and Max (bottom)
        const char *accessible;
    } rows[] = {{"Nombre de repères sur la corde (20 à 100) :", maxMarkCount, minMarkCount, "Nombre de repères"},
                {"Epaisseur de la corde    (1 à 150) :", maxMarkSize, minMarkSize, "Epaisseur de la corde"}};
    for (int i = 0; i < 2; ++i) {
        const int left = 12 + 136 * i;
        controls.settingLabel[i] =
            new ui::Label(this, QStringLiteral("label1"), QString::fromUtf8(rows[i].caption));
        controls.settingLabel[i]->setWordWrap(true);
        controls.settingLabel[i]->Move(left, 14, 124, 44);
        // The range first, then a value inside it.
        controls.settingScroll[i] = new ui::ScrollBar(Qt::Vertical, this, QStringLiteral("VScroll1"));
        controls.settingScroll[i]->SetRange(rows[i].top, rows[i].bottom);
        controls.settingScroll[i]->SetLargeChange(10);
        controls.settingScroll[i]->SetValue(rows[i].top);
        controls.settingScroll[i]->setGeometry(left + 18, 64, 17, 100);
        controls.settingScroll[i]->setAccessibleName(QString::fromUtf8(rows[i].accessible));
        controls.settingText[i] = new ui::TextBox(this, QStringLiteral("Text1"));
        controls.settingText[i]->SetDisplayOnly();
        controls.settingText[i]->SetCentered();
        controls.settingText[i]->setAccessibleName(QString::fromUtf8(rows[i].accessible));
        controls.settingText[i]->setGeometry(left + 46, 102, 52, 22);
        connect(controls.settingScroll[i], &ui::ScrollBar::Change, this,
                &RopeOptionsDialog::onSettingScrollChanged);
    }

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(10, 180, 260, 4);

    controls.okButton = new ui::CommandButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    controls.okButton->setGeometry(36, 196, 96, 30);
    controls.okButton->SetDefault(true);
    controls.cancelButton =
        new ui::CommandButton(this, QStringLiteral("CancelButton"), QStringLiteral("Annuler"));
    controls.cancelButton->setGeometry(148, 196, 96, 30);
    connect(controls.okButton, &ui::CommandButton::Click, this, &RopeOptionsDialog::onOkClicked);
    connect(controls.cancelButton, &ui::CommandButton::Click, this, &RopeOptionsDialog::onCancelClicked);
}

void RopeOptionsDialog::Open()
{
    if (QWidget *owner = parentWidget()) {
        const QRect area = owner->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    Paint();
}

void RopeOptionsDialog::Paint()
{
    // The shared values each time the dialog is shown; a choice not accepted is forgotten.
    controls.settingScroll[0]->SetValue(num::RoundToInteger(marksettings::MarkCount));
    controls.settingScroll[1]->SetValue(num::RoundToInteger(marksettings::MarkSize));
    onSettingScrollChanged();
}

void RopeOptionsDialog::onSettingScrollChanged()
{
    controls.settingText[0]->SetText(
        ui::NumberToText(static_cast<double>(controls.settingScroll[0]->Value())));
    controls.settingText[1]->SetText(
        ui::NumberToText(static_cast<double>(controls.settingScroll[1]->Value())));
}

void RopeOptionsDialog::onOkClicked()
{
    marksettings::MarkCount = controls.settingScroll[0]->Value();
    marksettings::MarkSize = controls.settingScroll[1]->Value();
    marksettings::RedMarkIndex = num::RoundToInteger16(num::Floor(marksettings::MarkCount / 3.0));
    marksettings::BlueMarkIndex = num::RoundToInteger(num::Floor(marksettings::MarkCount * 2.0 / 3));
    hide();
    refreshOwner();
}

void RopeOptionsDialog::onCancelClicked()
{
    hide();
    refreshOwner();
}

void RopeOptionsDialog::refreshOwner()
{
    if (auto *owner = qobject_cast<shell::SimulationWindow *>(parentWidget()))
        owner->Repaint();
}

void RopeOptionsDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        emit Hidden();
}

void RopeOptionsDialog::closeEvent(QCloseEvent *event)
{
    // The title-bar close button does what "Annuler" does.
    event->ignore();
    onCancelClicked();
}

void RopeOptionsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A dialog is neither minimised nor maximised. Some window managers (openbox) draw those
    // buttons on every dialog whatever it asks: minimised, it would take the rope window it keeps
    // waiting along with it, with no task bar to bring them back; maximised, it would stretch.
    // It comes back as it was, once the window manager is done.
    constexpr Qt::WindowStates notForADialog = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & notForADialog) && isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!(windowState() & notForADialog) || !isVisible())
                    return;
                setWindowState(Qt::WindowNoState);
                show();
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
}

void RopeOptionsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        onCancelClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace waves
