/*
 * Builds and runs the About dialog. The constructor creates the name, version, usage-notice and
 * resolution labels and an OK button, stacks them in a vertical layout at a fixed 460-pixel width,
 * and connects OK to hide the dialog. Open sizes the dialog to its content, centres it on the
 * primary screen, shows it without blocking and gives OK the focus. OK and the title-bar close
 * button both only hide the dialog, so the same instance can be shown again. hideEvent emits
 * Hidden for every hide the program itself causes.
 */
#include "shell/aboutwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "orvelaneversion.h"
#include "ui/controls.h"
#include "ui/label.h"

namespace shell {

QString UsageNotice()
{
    return QStringLiteral("Logiciel libre d'utilisation pour les élèves et les professeurs, en classe comme à la maison.");
}

AboutWindow::AboutWindow(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Apropos"));
    setWindowTitle(QStringLiteral("A propos"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    controls.nameLabel = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("Orvelane."));
    controls.nameLabel->SetFontSpec(13.5, true);
    controls.nameLabel->SetBorder(true);
    controls.nameLabel->SetAlignment(ui::Label::Center);
    controls.nameLabel->setMargin(6);

    // The version text is built at compile time by pasting the ORVELANE_VERSION macro into the
    // literal, so the macro must expand to a string literal.
    controls.versionLabel = new ui::Label(this, QStringLiteral("Label2"), QStringLiteral("Version " ORVELANE_VERSION));
    controls.versionLabel->SetFontSpec(9.75, true);
    controls.versionLabel->SetAlignment(ui::Label::Center);

    controls.usageNotice = new ui::Label(this, QStringLiteral("Label12"), UsageNotice());
    controls.usageNotice->SetFontSpec(12, true);
    controls.usageNotice->SetForeColor(ui::RGB(255, 0, 0));
    controls.usageNotice->SetBorder(true);
    controls.usageNotice->setWordWrap(true);
    controls.usageNotice->SetAlignment(ui::Label::Center);
    controls.usageNotice->setMargin(6);

    controls.resolutionLabel = new ui::Label(this, QStringLiteral("Label4"), QStringLiteral("Résolution de l'écran exigée: 1024*768"));
    controls.resolutionLabel->SetFontSpec(12);
    controls.resolutionLabel->SetAlignment(ui::Label::Center);

    controls.okButton = new ui::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    controls.okButton->SetDefault(true);
    controls.okButton->setMinimumWidth(100);
    // OK hides the dialog instead of closing it, so Open can show the same dialog again.
    connect(controls.okButton, &ui::CommandButton::Click, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(controls.nameLabel, 0, Qt::AlignHCenter);
    layout->addWidget(controls.versionLabel);
    layout->addWidget(controls.usageNotice);
    layout->addWidget(controls.resolutionLabel);
    layout->addWidget(controls.okButton, 0, Qt::AlignHCenter);
    // The width is fixed, so the wrapped usage notice grows taller instead of wider; adjustSize in
    // Open then sets the height to fit.
    setFixedWidth(460);
}

void AboutWindow::Open()
{
    // Sizing comes first so that the width() and height() used for centring are the final ones: a
    // 460 by 300 dialog on a 1024 by 768 area centred near (512, 384) moves its corner to about
    // (282, 234).
    adjustSize();
    // With no primary screen the dialog keeps the position the system gives it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
    controls.okButton->setFocus();
}

void AboutWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Hides reported by the window system, such as minimising, are spontaneous and emit nothing,
    // so listeners hear only real dismissals.
    if (!event->spontaneous())
        emit Hidden();
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    // The title-bar close button does what "OK" does.
    event->ignore();
    // Ignoring the event keeps the dialog from closing; the hide then goes through hideEvent and
    // emits Hidden, as OK does.
    hide();
}

} // namespace shell
