/*
 * Builds and runs an About dialog whose controls are public members, Label1, Label2, Label12,
 * Label4 and Command1, instead of a grouped struct. Construction, Open, and the hide-only handling
 * of OK and the close button work as in the AboutWindow dialog, so the dialog is built once and
 * shown again by each call to Open.
 */
#include "shell/apropos.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/controls.h"
#include "ui/label.h"

namespace shell {

QString UsageNotice()
{
    return QStringLiteral("Logiciel libre d'utilisation pour les élèves et les professeurs, en classe comme à la maison.");
}

Apropos::Apropos(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Apropos"));
    setWindowTitle(QStringLiteral("A propos"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("Orvelane."));
    Label1->SetFontSpec(13.5, true);
    Label1->SetBorder(true);
    Label1->SetAlignment(ui::Label::Center);
    Label1->setMargin(6);

    // Here the version is a fixed literal, so it must be edited by hand when the version changes.
    Label2 = new ui::Label(this, QStringLiteral("Label2"), QStringLiteral("Version 2004.05"));
    Label2->SetFontSpec(9.75, true);
    Label2->SetAlignment(ui::Label::Center);

    Label12 = new ui::Label(this, QStringLiteral("Label12"), UsageNotice());
    Label12->SetFontSpec(12, true);
    Label12->SetForeColor(ui::RGB(255, 0, 0));
    Label12->SetBorder(true);
    Label12->setWordWrap(true);
    Label12->SetAlignment(ui::Label::Center);
    Label12->setMargin(6);

    Label4 = new ui::Label(this, QStringLiteral("Label4"), QStringLiteral("Résolution de l'écran exigée: 1024*768"));
    Label4->SetFontSpec(12);
    Label4->SetAlignment(ui::Label::Center);

    Command1 = new ui::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command1->SetDefault(true);
    Command1->setMinimumWidth(100);
    // Command1 only hides the dialog, so later calls to Open reuse it.
    connect(Command1, &ui::CommandButton::Click, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addWidget(Label2);
    layout->addWidget(Label12);
    layout->addWidget(Label4);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    setFixedWidth(460);
}

void Apropos::Open()
{
    adjustSize();
    // With no primary screen, the position is left to the system.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
    Command1->setFocus();
}

void Apropos::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Only hides caused by the program emit Hidden; minimising by the window system does not.
    if (!event->spontaneous())
        emit Hidden();
}

void Apropos::closeEvent(QCloseEvent *event)
{
    // The title-bar close button does what "OK" does.
    event->ignore();
    hide();
}

} // namespace shell
