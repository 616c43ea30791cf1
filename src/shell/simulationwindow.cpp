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
#include <cmath>
#include <vector>

#include "shell/helpwindow.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/keyboard.h"
#include "ui/numbers.h"
#include "ui/savefile.h"
#include "ui/surface.h"
#include "ui/windowmemory.h"

namespace shell {

// The maximised client area around the window's content. The layouts were made for a 1024 x 768
// screen: on a wider (or taller) one the content stands in the middle, with bands of the content's
// own background colour on either side, instead of in the top-left corner.
class ContentArea : public QWidget {
public:
    ContentArea(QWidget *parent) : QWidget(parent) {}

    void SetContent(ui::Form *content) { content_ = content; }

    // Places the content in the middle of the area. Its extent is that of all its controls, shown
    // or not, so that a control appearing later moves nothing.
    void Centre()
    {
        if (!content_)
            return;
        QRect extent;
        for (QWidget *child : content_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !ui::IsFocusMark(child))
                extent |= child->geometry();
        if (extent.isEmpty()) {
            content_->setGeometry(rect());
            return;
        }
        // The same margin on both sides of the content as it has on its left and top.
        const int width = std::min(this->width(), std::max(0, extent.left()) + extent.right() + 1);
        const int height = std::min(this->height(), std::max(0, extent.top()) + extent.bottom() + 1);
        content_->setGeometry(Aligned((this->width() - width) / 2), Aligned((this->height() - height) / 2), width,
                              height);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        Centre();
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!content_)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), ui::ToQColor(content_->BackColor()));
    }

private:
    // An offset near `offset` that falls on a whole device pixel at a fractional factor (the
    // content's lines then stand where they stand at the top-left corner), as near as can be.
    int Aligned(int offset) const
    {
        const double scale = devicePixelRatioF();
        int best = offset;
        double bestError = 1.0;
        for (int step = 0; step <= 16; ++step) {
            for (int candidate : {offset - step, offset + step}) {
                if (candidate < 0)
                    continue;
                const double device = candidate * scale;
                const double error = std::abs(device - std::round(device));
                if (error < bestError - 1e-9) {
                    best = candidate;
                    bestError = error;
                }
            }
            if (bestError < 0.05)
                break;
        }
        return best;
    }

    ui::Form *content_ = nullptr;
};

SimulationWindow::SimulationWindow(const QString &name, QWidget *parent)
    : QMainWindow(parent, Qt::Window), row_(FrameRowOf(name))
{
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(row_.caption));
    setWindowModality(Qt::ApplicationModal);
    contentArea_ = new ContentArea(this);
    client_ = new ui::Form(contentArea_);
    client_->setObjectName(name + QStringLiteral("_client"));
    contentArea_->SetContent(client_);
    setCentralWidget(contentArea_);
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
    // itself stands for all it holds. At a fractional factor a place's size in device pixels is not
    // whole: each place gives the device pixels its own drawing covers (its size times the factor,
    // rounded as the drawings round it), rendered onto a ground of its own, so that nothing else
    // (what memory held before, another widget) reaches the picture.
    const QList<QWidget *> widgets = PictureWidgets();
    QList<QRect> places;
    QRect area;
    for (QWidget *w : widgets) {
        const QRect place =
            w == client_ ? client_->childrenRect() : QRect(w->mapTo(client_, QPoint(0, 0)), w->size());
        places << place;
        area |= place;
    }
    if (area.isEmpty())
        return {};
    const double scale = client_->devicePixelRatioF();
    auto wholePixels = [scale](int length) { return std::max(num::RoundToInteger(length * scale), 1); };

    // The keyboard's focus mark is where the focus is, not part of the drawing.
    QList<QWidget *> focusMarks;
    for (QWidget *mark : client_->findChildren<QWidget *>())
        if (ui::IsFocusMark(mark) && mark->isVisible()) {
            mark->hide();
            focusMarks << mark;
        }
    struct Piece {
        QPoint at; // device pixels
        QImage image;
    };
    std::vector<Piece> pieces;
    QSize size;
    for (const QRect &place : places) {
        const QPoint at = place.topLeft() - area.topLeft();
        QImage shot(static_cast<int>(std::ceil(place.width() * scale)),
                    static_cast<int>(std::ceil(place.height() * scale)), QImage::Format_RGB32);
        shot.fill(Qt::white);
        shot.setDevicePixelRatio(scale);
        client_->render(&shot, QPoint(), QRegion(place));
        shot.setDevicePixelRatio(1.0);
        Piece piece{QPoint(num::RoundToInteger(at.x() * scale), num::RoundToInteger(at.y() * scale)),
                    shot.copy(0, 0, wholePixels(place.width()), wholePixels(place.height()))};
        size = size.expandedTo(QSize(piece.at.x() + piece.image.width(), piece.at.y() + piece.image.height()));
        pieces.push_back(std::move(piece));
    }
    for (QWidget *mark : focusMarks)
        mark->show();

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const Piece &piece : pieces)
        painter.drawImage(piece.at, piece.image);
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
    ui::SaveOrSayWhy(path, png, QStringLiteral("L'image n'a pas pu être enregistrée"));
}

void SimulationWindow::OfferData(TableSource source)
{
    if (dataSources_.empty()) {
        dataSources_.push_back(std::move(source));
        dataCaptions_.emplace_back(QStringLiteral("Copier les données"), QStringLiteral("copierdonnees"));
    } else {
        dataSources_.front() = std::move(source);
    }
}

void SimulationWindow::OfferMoreData(const QString &copyCaption, const QString &name, TableSource source)
{
    if (dataSources_.empty())
        OfferData([] { return table::Table(); });
    dataSources_.push_back(std::move(source));
    dataCaptions_.emplace_back(copyCaption, name);
}

QMenu *SimulationWindow::AddDataMenu()
{
    if (dataMenu_ || dataSources_.empty())
        return dataMenu_;
    dataMenu_ = new QMenu(QStringLiteral("Données"), menuBar());
    dataMenu_->setObjectName(QStringLiteral("donnees"));
    dataMenu_->menuAction()->setObjectName(QStringLiteral("donnees"));
    dataMenu_->setToolTipsVisible(true); // a disabled entry says why when the pointer rests on it
    // Beside "Image", before "?".
    QAction *before = helpAction_;
    if (imageMenu_) {
        const QList<QAction *> actions = menuBar()->actions();
        const qsizetype image = actions.indexOf(imageMenu_->menuAction());
        before = image >= 0 && image + 1 < actions.size() ? actions[image + 1] : nullptr;
    }
    if (before)
        menuBar()->insertMenu(before, dataMenu_);
    else
        menuBar()->addMenu(dataMenu_);
    for (std::size_t i = 0; i < dataSources_.size(); ++i) {
        QAction *copy = ui::AddMenuItem(dataMenu_, dataCaptions_[i].first, dataCaptions_[i].second);
        connect(copy, &QAction::triggered, this, [this, i] { CopyData(static_cast<int>(i)); });
        copyData_.push_back(copy);
        if (i == 0) {
            saveData_ = ui::AddMenuItem(dataMenu_, QStringLiteral("Enregistrer les données…"),
                                        QStringLiteral("enregistrerdonnees"));
            connect(saveData_, &QAction::triggered, this, &SimulationWindow::SaveData);
        }
    }
    connect(dataMenu_, &QMenu::aboutToShow, this, &SimulationWindow::RefreshDataActions);
    RefreshDataActions();
    return dataMenu_;
}

QAction *SimulationWindow::CopyDataAction(int index) const
{
    return index >= 0 && index < static_cast<int>(copyData_.size()) ? copyData_[index] : nullptr;
}

table::Table SimulationWindow::DataTable(int index) const
{
    if (index < 0 || index >= static_cast<int>(dataSources_.size()) || !dataSources_[index])
        return {};
    return dataSources_[index]();
}

void SimulationWindow::RefreshDataActions()
{
    static const QString kWhyNot = QStringLiteral("Aucune donnée : lancez d'abord la simulation");
    auto setState = [](QAction *action, bool hasRows) {
        if (!action)
            return;
        action->setEnabled(hasRows);
        action->setStatusTip(hasRows ? QString() : kWhyNot);
        action->setToolTip(hasRows ? action->text().remove(QLatin1Char('&')) : kWhyNot);
    };
    for (std::size_t i = 0; i < copyData_.size(); ++i) {
        const bool hasRows = !DataTable(static_cast<int>(i)).Empty();
        setState(copyData_[i], hasRows);
        if (i == 0)
            setState(saveData_, hasRows);
    }
}

void SimulationWindow::CopyData(int index)
{
    const table::Table data = DataTable(index);
    if (data.Empty())
        return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(table::ToText(data, '\t')));
}

void SimulationWindow::SaveData()
{
    const table::Table data = DataTable(0);
    if (data.Empty())
        return;
    QString suggested = QString::fromUtf8(row_.pictureName);
    suggested = QFileInfo(suggested).completeBaseName() + QStringLiteral(".csv");
    QString path = ui::CurrentDialogs().SaveFileName(QStringLiteral("Enregistrer les données"),
                                                     QStringLiteral("Tableau CSV (*.csv)"), suggested);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    ui::SaveOrSayWhy(path, QByteArray::fromStdString(table::ToText(data, ';')),
                     QStringLiteral("Les données n'ont pas pu être enregistrées"));
}

void SimulationWindow::Open(QWidget *opener)
{
    AddImageMenu();
    AddDataMenu();
    AddSeanceMenu();
    // "Revenir au début de la séance" goes back to the settings the window was opened with.
    if (HasSeance())
        seanceStart_ = seance_.save();
    ui::NameControlsAfterTheirLabels(this);
    opener_ = opener;
    contentArea_->Centre();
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

void SimulationWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window shown modally is never minimised: some window managers (openbox) give every window
    // a minimise button, and the window gone would leave the home window waiting for it, with no
    // task bar to bring it back. It comes back maximised, once the window manager is done.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!(windowState() & Qt::WindowMinimized) || !isVisible())
                    return;
                ui::ShowMaximized(this);
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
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
