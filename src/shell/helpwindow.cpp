#include "shell/helpwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/controls.h"
#include "ui/windowmemory.h"

namespace shell {

HelpWindow::HelpWindow(Help help, QWidget *owner) : QDialog(owner), help_(help)
{
    setObjectName(HelpWindowName(help));
    setWindowTitle(QStringLiteral("Aide"));
    setWindowModality(Qt::ApplicationModal);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("RichTextBox1"));
    text_->setReadOnly(true);
    text_->setOpenLinks(false);
    QFont reading = text_->font();
    reading.setPointSizeF(10.5); // read from the back of a classroom too
    text_->setFont(reading);
    text_->setHtml(HelpText(help));

    ok_ = new ui::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    ok_->setMinimumWidth(90);
    // Enter presses "OK" in every help window but the titration's.
    ok_->SetDefault(help != Help::Titration);
    connect(ok_, &ui::CommandButton::Click, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);

    if (help == Help::Inertia) {
        // A fixed dialog: no minimise or maximise button, no task-bar entry.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setFixedSize(560, 420);
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        resize(640, 480);
    }
}

void HelpWindow::Open()
{
    // Centred on the screen, except the string modes' help, which takes the system's position.
    if (help_ != Help::Modes) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        ui::ReleaseWhenHidden(this);
        emit Hidden();
    }
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    // The title-bar close button does what "OK" does.
    event->ignore();
    hide();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the window like "OK"; Enter presses the default button where there is one.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString HelpWindowName(Help help)
{
    switch (help) {
    case Help::Reaction:
        return QStringLiteral("Aideequlibrechimique");
    case Help::Titration:
        return QStringLiteral("Aidedosageacidebase");
    case Help::Rope:
        return QStringLiteral("Aideondeprogressive");
    case Help::OpticalBench:
        return QStringLiteral("Aidebancoptique");
    case Help::Inertia:
        return QStringLiteral("aideinertie");
    case Help::FreeFall:
        return QStringLiteral("Aidesatellisation");
    case Help::Sinusoids:
        return QStringLiteral("Aidesinus");
    case Help::Modes:
        return QStringLiteral("aideharmoniques");
    case Help::Satellites:
        return QStringLiteral("Aidegravitation");
    case Help::Decay:
        return QStringLiteral("Aidedesintegration");
    case Help::None:
    case Help::Unbound:
        break;
    }
    return {};
}

} // namespace shell
