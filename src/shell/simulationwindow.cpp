#include "shell/simulationwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>

#include "shell/helpwindow.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/numbers.h"
#include "ui/savefile.h"
#include "ui/surface.h"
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

QMenu *SimulationWindow::AddImageMenu()
{
    if (imageMenu_)
        return imageMenu_;
    imageMenu_ = new QMenu(QStringLiteral("Image"), menuBar());
    imageMenu_->setObjectName(QStringLiteral("image"));
    imageMenu_->menuAction()->setObjectName(QStringLiteral("image"));
    // Between the window's own menus and "?".
    if (helpAction_)
        menuBar()->insertMenu(helpAction_, imageMenu_);
    else
        menuBar()->addMenu(imageMenu_);
    copyPicture_ = ui::AddMenuItem(imageMenu_, QStringLiteral("Copier l'image"), QStringLiteral("copierimage"));
    savePicture_ =
        ui::AddMenuItem(imageMenu_, QStringLiteral("Enregistrer l'image…"), QStringLiteral("enregistrerimage"));
    connect(copyPicture_, &QAction::triggered, this, &SimulationWindow::CopyPicture);
    connect(savePicture_, &QAction::triggered, this, &SimulationWindow::SavePicture);
    return imageMenu_;
}

QList<QWidget *> SimulationWindow::PictureWidgets() const
{
    QList<QWidget *> widgets;
    for (ui::Surface *surface : client_->findChildren<ui::Surface *>())
        if (surface->isVisibleTo(client_))
            widgets << surface;
    return widgets;
}

QImage SimulationWindow::Picture() const
{
    // The places of the widgets in the window, each as the screen shows it there (whatever lies over
    // it: labels, sprites, a mask), at the device resolution, on a white ground. The client area
    // itself stands for all it holds.
    const QList<QWidget *> widgets = PictureWidgets();
    QList<QRect> places;
    QRect area;
    for (QWidget *w : widgets) {
        const QRect place = w == client_ ? client_->childrenRect() : QRect(w->mapTo(client_, QPoint(0, 0)), w->size());
        places << place;
        area |= place;
    }
    if (area.isEmpty())
        return {};
    const double scale = client_->devicePixelRatioF();
    QImage picture(num::RoundToInteger(area.width() * scale), num::RoundToInteger(area.height() * scale),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The keyboard's focus mark is where the focus is, not part of the drawing.
    QList<QWidget *> focusMarks;
    for (QWidget *mark : client_->findChildren<QWidget *>(QStringLiteral("focusring")))
        if (mark->isVisible()) {
            mark->hide();
            focusMarks << mark;
        }
    for (const QRect &place : places) {
        const QPoint at = place.topLeft() - area.topLeft();
        QPixmap shot = client_->grab(place);
        shot.setDevicePixelRatio(1.0);
        painter.drawPixmap(QPoint(num::RoundToInteger(at.x() * scale), num::RoundToInteger(at.y() * scale)), shot);
    }
    for (QWidget *mark : focusMarks)
        mark->show();
    return picture;
}

void SimulationWindow::CopyPicture()
{
    const QImage picture = Picture();
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture);
}

void SimulationWindow::SavePicture()
{
    const QImage picture = Picture();
    if (picture.isNull())
        return;
    QString path = ui::CurrentDialogs().SaveFileName(QStringLiteral("Enregistrer l'image"),
                                                     QStringLiteral("Images PNG (*.png)"),
                                                     QString::fromUtf8(row_.pictureName));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QString why;
    if (!ui::SaveAllOrNothing(path, png, &why))
        ui::MsgBox(QStringLiteral("L'image n'a pas pu être enregistrée dans le fichier ") +
                       QDir::toNativeSeparators(path) + QStringLiteral(" : ") + why +
                       QStringLiteral(". Un fichier qui portait déjà ce nom n'a pas été modifié."),
                   ui::OKOnly, QStringLiteral("Avertissement"));
}

void SimulationWindow::Open(QWidget *opener)
{
    AddImageMenu();
    ui::NameControlsAfterTheirLabels(this);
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
