#include "shell/simulationwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

#include "shell/helpwindow.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/windowmemory.h"

namespace shell {

SimulationWindow::SimulationWindow(const QString &name, QWidget *parent)
    : QMainWindow(parent, Qt::Window), row_(FrameRowOf(name))
{
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(row_.caption));
    setWindowModality(Qt::ApplicationModal);
    client_ = new ui::Form(this);
    client_->setObjectName(name + QStringLiteral("_client"));
    setCentralWidget(client_);
}

QAction *SimulationWindow::AddQuitMenu(QMenu *inside)
{
    const QString caption = QString::fromUtf8(row_.quitCaption);
    quitAction_ = inside ? ui::AddMenuItem(inside, caption, QStringLiteral("quit"))
                         : ui::AddMenuCommand(menuBar(), caption, QStringLiteral("quit"));
    connect(quitAction_, &QAction::triggered, this, &SimulationWindow::QuitCommand);
    return quitAction_;
}

QAction *SimulationWindow::AddHelpMenu()
{
    helpAction_ = ui::AddMenuCommand(menuBar(), QStringLiteral("?"), QStringLiteral("aide"));
    if (row_.help != Help::None && row_.help != Help::Unbound)
        connect(helpAction_, &QAction::triggered, this, &SimulationWindow::HelpCommand);
    return helpAction_;
}

void SimulationWindow::Open(QWidget *opener)
{
    opener_ = opener;
    ui::ShowMaximized(this);
    raise();
    activateWindow();
    Repaint();
}

void SimulationWindow::Repaint()
{
    update();
    Paint();
}

void SimulationWindow::QuitCommand()
{
    if (row_.prompt) {
        const int answer = ui::MsgBox(QString::fromUtf8(row_.prompt), row_.buttons, QStringLiteral("Quitter"));
        if (answer != row_.quittingAnswer)
            return;
    }
    hide();
    QuitAccepted();
    repaintOpener();
}

void SimulationWindow::HelpCommand()
{
    if (row_.help == Help::None || row_.help == Help::Unbound)
        return;
    if (!help_) {
        help_ = new HelpWindow(row_.help, this);
        connect(help_, &HelpWindow::Hidden, this, [this] { HelpClosed(); });
    }
    help_->Open();
}

void SimulationWindow::repaintOpener()
{
    if (auto *window = qobject_cast<SimulationWindow *>(opener_.data()))
        window->Repaint();
    else if (opener_)
        opener_->update();
}

void SimulationWindow::closeEvent(QCloseEvent *event)
{
    // The title-bar close button is the quit command, prompt included; the window stays alive.
    event->ignore();
    QuitCommand();
}

void SimulationWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) {
        ui::ReleaseWhenHidden(this);
        emit Hidden();
    }
}

void SimulationWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isVisible())
        Resize();
}

} // namespace shell
