// The frame every simulation window shares: maximised and modal while shown, hidden (never
// destroyed) by its quit command, with the quit prompt, the help menu and the repaint of the window
// that opened it, all read from the window's row of the frame table.
#pragma once

#include <QMainWindow>
#include <QImage>
#include <QList>
#include <QPointer>
#include <functional>
#include <vector>

#include "shell/frametable.h"
#include "shell/seance.h"
#include "ui/datatable.h"

class QAction;
class QMenu;

namespace ui {
class Form;
}

namespace shell {

class ContentArea;
class StatusLine;
class HelpWindow;

class SimulationWindow : public QMainWindow {
    Q_OBJECT
public:
    // `name` selects the frame row; the caption is set from it. The window builds its controls in
    // its own constructor (its load step, run once) on the client area Client().
    explicit SimulationWindow(const QString &name, QWidget *parent = nullptr);

    const FrameRow &Row() const { return row_; }
    ui::Form *Client() const { return client_; }

    // Shows the window maximised and modal over everything else; `opener` is repainted when the
    // window hides itself. Returns at once: the caller continues on Hidden() if it needs to.
    void Open(QWidget *opener);

    // The window's own paint step, run when it is shown and when it must be repainted.
    void Repaint();

    // The quit command: the prompt of the frame row, then hide and repaint the opener on the answer
    // that quits. The title-bar close button does the same.
    void QuitCommand();
    // The help command: shows the help window modally; when it hides, the window is repainted.
    void HelpCommand();

    // The "Image" menu: the window's drawing as one picture at the screen's resolution, copied to
    // the clipboard or saved as PNG. Added before "?" when the window is first opened (or here).
    QMenu *AddImageMenu();
    QImage Picture() const;
    void CopyPicture();
    void SavePicture();
    QAction *CopyPictureAction() const { return copyPicture_; }
    QAction *SavePictureAction() const { return savePicture_; }

    // The "Données" menu: the numbers behind the window as a table for a spreadsheet.
    // "Copier les données" puts the window's main table on the clipboard (tab-separated),
    // "Enregistrer les données…" saves it as a CSV file (";", decimal commas); each further table
    // gets its own "Copier …" entry. The entries are disabled while a table has no row. Added after
    // "Image" when the window is first opened, if the window offers a table.
    using TableSource = std::function<table::Table()>;
    void OfferData(TableSource source);
    void OfferMoreData(const QString &copyCaption, const QString &name, TableSource source);
    QMenu *AddDataMenu();
    // The offered tables: 0 is the main one, then the further ones in the order offered.
    int DataTableCount() const { return static_cast<int>(dataSources_.size()); }
    table::Table DataTable(int index = 0) const;
    void CopyData(int index = 0);
    void SaveData();
    // Enables the entries of the tables that have rows; the others say why in their status.
    void RefreshDataActions();
    QAction *CopyDataAction(int index = 0) const;
    QAction *SaveDataAction() const { return saveData_; }

    // The "Séance" menu: the window's settings written to a file and read back, so that a lesson
    // prepared before class opens as it was saved. The window offers its settings structure (ui/
    // settings.h) in its constructor: `current` gives the settings as the controls show them,
    // `apply` sets the model and the controls to them with the run stopped, ready to start.
    struct SeanceSource {
        QString key; // the window's key in a séance file
        std::function<QJsonObject()> save;
        std::function<bool(const QJsonObject &, seance::Problem &)> open; // false: nothing changed
    };
    template <class Settings>
    void OfferSeance(std::function<Settings()> current, std::function<void(const Settings &)> apply)
    {
        OfferSeanceSource({QString::fromUtf8(row_.key), [current] { return seance::ToJson(current()); },
                           [current, apply](const QJsonObject &object, seance::Problem &problem) {
                               Settings settings = current();
                               if (!seance::FromJson(object, settings, problem))
                                   return false;
                               apply(settings);
                               return true;
                           }});
    }
    void OfferSeanceSource(SeanceSource source);
    bool HasSeance() const { return static_cast<bool>(seance_.save); }
    QMenu *AddSeanceMenu();
    // "Enregistrer la séance…", "Ouvrir une séance…", "Revenir au début de la séance".
    void SaveSeance();
    void OpenSeance();
    void RestartSeance();
    // Sets the window to a séance's settings (read from the file `fileName`); on failure shows
    // why and changes nothing. The settings become the start of the séance.
    bool ApplySeance(const QJsonObject &settings, const QString &fileName);
    // The settings as a séance file holds them.
    QJsonObject SeanceSettings() const { return seance_.save ? seance_.save() : QJsonObject(); }
    QAction *SaveSeanceAction() const { return saveSeance_; }
    QAction *OpenSeanceAction() const { return openSeance_; }
    QAction *RestartSeanceAction() const { return restartSeance_; }

    // A short line at the bottom of the window, shown for a few seconds: what a command did that a
    // teacher should know but that needs no answer.
    void ShowStatus(const QString &text);
    QString Status() const;

    // A window this one opens by one of its commands (the satellites' two windows, the
    // superposition), opened by name; null when it opens no such window.
    virtual SimulationWindow *OpenSubWindow(const QString &name)
    {
        Q_UNUSED(name);
        return nullptr;
    }

    QAction *QuitAction() const { return quitAction_; }
    QAction *HelpAction() const { return helpAction_; }
    HelpWindow *Help() const { return help_; }

signals:
    void Hidden();

protected:
    // The menu entries of the frame, in the place the window wants them in its menu bar.
    QAction *AddQuitMenu(QMenu *inside = nullptr);
    QAction *AddHelpMenu();

    virtual void Paint() {}
    // The widgets the picture shows, side by side as on screen: every drawing surface by default.
    virtual QList<QWidget *> PictureWidgets() const;
    virtual void Resize() {}
    // Runs after the window has hidden itself on the quitting answer, before the opener repaints.
    virtual void QuitAccepted() {}
    // Runs when the help window has been hidden; by default the window is repainted.
    virtual void HelpClosed() { Repaint(); }

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void repaintOpener();

    const FrameRow &row_;
    ContentArea *contentArea_;
    ui::Form *client_;
    QPointer<QWidget> opener_;
    QAction *quitAction_ = nullptr;
    QAction *helpAction_ = nullptr;
    QMenu *imageMenu_ = nullptr;
    QAction *copyPicture_ = nullptr;
    QAction *savePicture_ = nullptr;
    QMenu *dataMenu_ = nullptr;
    std::vector<TableSource> dataSources_;
    std::vector<std::pair<QString, QString>> dataCaptions_; // "Copier …" caption and object name
    std::vector<QAction *> copyData_;
    QAction *saveData_ = nullptr;
    HelpWindow *help_ = nullptr;
    SeanceSource seance_;
    QJsonObject seanceStart_; // the settings "Revenir au début de la séance" goes back to
    QMenu *seanceMenu_ = nullptr;
    QAction *saveSeance_ = nullptr;
    QAction *openSeance_ = nullptr;
    QAction *restartSeance_ = nullptr;
    StatusLine *status_ = nullptr;
};

} // namespace shell
