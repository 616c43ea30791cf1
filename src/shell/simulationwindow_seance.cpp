// The "Séance" menu of the frame and the status line at the bottom of a window.
#include "shell/simulationwindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "shell/recentseances.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/savefile.h"

namespace shell {

// A line of text at the bottom of the window, over its content, gone after a few seconds.
class StatusLine : public QLabel {
public:
    // The line starts hidden and is shown only by Say; the single-shot timer hides it again, so
    // each message stays up once for kShownMs and is not repeated.
    explicit StatusLine(QWidget *parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("statut"));
        setAccessibleName(QStringLiteral("État"));
        setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #808080; "
                                     "padding: 3px 8px; }"));
        setWordWrap(false);
        hideTimer_.setSingleShot(true);
        QObject::connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
        hide();
    }

    // Fits the label to its text, then clamps its width to the parent's width less 4 pixels on
    // each side. For example, a 1100-pixel text in a 1024-pixel area becomes 1016 pixels wide,
    // placed 4 pixels from the left and bottom edges. Restarting the timer gives a newer message
    // the full ten seconds and drops the older one's remaining time.
    void Say(const QString &text)
    {
        setText(text);
        adjustSize();
        const QWidget *area = parentWidget();
        resize(std::min(width(), area->width() - 8), height());
        move(4, area->height() - height() - 4);
        // Raised so that it stands over the content's controls rather than under them.
        raise();
        show();
        hideTimer_.start(kShownMs);
    }

private:
    static constexpr int kShownMs = 10000;
    QTimer hideTimer_;
};

// Created on first use and parented to the central area, so it lies over the centred content and
// takes its width limit from the whole client area.
void SimulationWindow::ShowStatus(const QString &text)
{
    if (!status_)
        status_ = new StatusLine(centralWidget());
    status_->Say(text);
}

// Empty once the timer has hidden the line, so callers see only a message that is still on screen.
QString SimulationWindow::Status() const { return status_ && status_->isVisible() ? status_->text() : QString(); }

// Replaces any earlier source. HasSeance, and so the whole menu, depends only on its save function
// being set.
void SimulationWindow::OfferSeanceSource(SeanceSource source) { seance_ = std::move(source); }

QMenu *SimulationWindow::AddSeanceMenu()
{
    if (seanceMenu_ || !HasSeance())
        return seanceMenu_;
    seanceMenu_ = new QMenu(QStringLiteral("Séance"), menuBar());
    seanceMenu_->setObjectName(QStringLiteral("seance"));
    seanceMenu_->menuAction()->setObjectName(QStringLiteral("seance"));
    // After "Données" (or "Image"), before "?".
    QAction *before = helpAction_;
    // Only the first existing menu counts, data before image. The entry after it is the insertion
    // point; a null entry means the new menu goes at the end.
    for (QMenu *after : {dataMenu_, imageMenu_}) {
        if (!after)
            continue;
        const QList<QAction *> actions = menuBar()->actions();
        const qsizetype at = actions.indexOf(after->menuAction());
        before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
        break;
    }
    if (before)
        menuBar()->insertMenu(before, seanceMenu_);
    else
        menuBar()->addMenu(seanceMenu_);
    saveSeance_ = ui::AddMenuItem(seanceMenu_, QStringLiteral("Enregistrer la séance…"),
                                  QStringLiteral("enregistrerseance"));
    saveSeance_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    openSeance_ = ui::AddMenuItem(seanceMenu_, QStringLiteral("Ouvrir une séance…"), QStringLiteral("ouvrirseance"));
    openSeance_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    restartSeance_ = ui::AddMenuItem(seanceMenu_, QStringLiteral("Revenir au début de la séance"),
                                     QStringLiteral("debutseance"));
    // Window context keeps Ctrl+S and Ctrl+O tied to this window, so they do not fire while a
    // different window is active.
    for (QAction *action : {saveSeance_, openSeance_})
        action->setShortcutContext(Qt::WindowShortcut);
    connect(saveSeance_, &QAction::triggered, this, &SimulationWindow::SaveSeance);
    connect(openSeance_, &QAction::triggered, this, &SimulationWindow::OpenSeance);
    connect(restartSeance_, &QAction::triggered, this, &SimulationWindow::RestartSeance);
    return seanceMenu_;
}

void SimulationWindow::SaveSeance()
{
    if (!HasSeance())
        return;
    // The suggestion takes the picture name's base, so "orbite.png" gives "orbite." followed by
    // the séance suffix.
    const QString suggested = QFileInfo(QString::fromUtf8(row_.pictureName)).completeBaseName() +
                              QLatin1Char('.') + seance::kSuffix;
    QString path =
        ui::CurrentDialogs().SaveFileName(QStringLiteral("Enregistrer la séance"), seance::kFilter, suggested);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + seance::kSuffix;
    // The file records the window's key, so OpenSeance can refuse a séance that belongs to another
    // window.
    const QByteArray text = seance::Write(seance_.key, windowTitle().trimmed(), seance_.save());
    // The file is remembered and reported only when the write succeeded; SaveOrSayWhy has already
    // explained any failure.
    if (ui::SaveOrSayWhy(path, text, QStringLiteral("La séance n'a pas pu être enregistrée"))) {
        RememberSeance(path);
        ShowStatus(QStringLiteral("Séance enregistrée dans ") + QDir::toNativeSeparators(path));
    }
}

void SimulationWindow::OpenSeance()
{
    if (!HasSeance())
        return;
    const QString path = ui::CurrentDialogs().OpenFileName(QStringLiteral("Ouvrir une séance"), seance::kFilter);
    if (path.isEmpty())
        return;
    seance::File file;
    QString message;
    if (!seance::Read(path, [](const QString &key) { return FrameRowOfKey(key) != nullptr; }, file, message)) {
        ui::MsgBox(message, ui::OKOnly, QStringLiteral("Avertissement"));
        return;
    }
    // A file written by a different window is refused whole, and the message names that window's
    // caption.
    if (file.simulation != seance_.key) {
        const FrameRow *other = FrameRowOfKey(file.simulation);
        ui::MsgBox(QStringLiteral("Le fichier « ") + QDir::toNativeSeparators(path) +
                       QStringLiteral(" » est une séance de la fenêtre « ") +
                       QString::fromUtf8(other->caption).trimmed() +
                       QStringLiteral(" », pas de celle-ci : ouvrez-le depuis l'accueil (« Séance », « Ouvrir une "
                                      "séance… »)."),
                   ui::OKOnly, QStringLiteral("Avertissement"));
        return;
    }
    if (ApplySeance(file.settings, path))
        RememberSeance(path);
}

bool SimulationWindow::ApplySeance(const QJsonObject &settings, const QString &fileName)
{
    if (!HasSeance())
        return false;
    seance::Problem problem;
    // The template's open works on a copy of the current settings and applies it only when every
    // value parses, so a failure leaves the window untouched.
    if (!seance_.open(settings, problem)) {
        ui::MsgBox(seance::BadValueMessage(QDir::toNativeSeparators(fileName), problem.key), ui::OKOnly,
                   QStringLiteral("Avertissement"));
        return false;
    }
    // The start is read back through save after applying, so "Revenir au début" returns to the
    // settings as the controls now hold them. Unknown keys are only reported in the status line
    // and do not stop the load.
    seanceStart_ = seance_.save();
    if (!problem.unknownKeys.isEmpty())
        ShowStatus(seance::UnknownKeysStatus(problem.unknownKeys));
    return true;
}

void SimulationWindow::RestartSeance()
{
    // seanceStart_ stays empty until Open or ApplySeance records it. Its problem report is not
    // checked, because the object came from save itself.
    if (!HasSeance() || seanceStart_.isEmpty())
        return;
    seance::Problem problem;
    seance_.open(seanceStart_, problem);
}

} // namespace shell
