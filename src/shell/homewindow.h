// The home window: the simulations in two columns, chemistry and physics, each with the school level
// it is meant for. Clicking an entry opens its window; "Info" shows the About box; "&Quitter" is the
// only command that ends the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

#include "shell/frametable.h"
#include "ui/controls.h"

class QAction;
class QMenu;

namespace ui {
class Form;
class Label;
class LineSprite;
} // namespace ui

namespace shell {

class AboutWindow;
class SimulationWindow;

// How to create each simulation window the home window opens, by window name. A window is
// created the first time it is opened and lives as long as the program.
using WindowFactory = std::function<SimulationWindow *(QWidget *parent)>;
using WindowCatalog = std::map<QString, WindowFactory>;



class HomeWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HomeWindow(WindowCatalog catalog, QWidget *parent = nullptr);
    ~HomeWindow() override;

    ui::Label *Entry(const QString &labelName) const;
    ui::Label *Level(int index) const { return controls.levelLabels[index]; }
    // The window behind an entry, once created; null before its first opening.
    SimulationWindow *Window(const QString &windowName) const;

    // Opens a simulation window (creating it the first time); does nothing for a window that does
    // not exist yet.
    void OpenWindow(const QString &windowName);
    // Opens the window of a key (the one that opens it first, for a window opened from another);
    // returns it, or null for a key no window has.
    SimulationWindow *OpenWindowOfKey(const QString &key);
    // Opens a séance file: its window with its settings. On failure says why, and opens nothing.
    bool OpenSeanceFile(const QString &path);
    // "Ouvrir une séance…": the file dialog, then OpenSeanceFile.
    void OpenSeanceCommand();
    void QuitCommand();
    void InfoCommand();
    AboutWindow *About() const { return aboutWindow_; }

    ui::Form *Client() const { return client_; }
    // The window's controls, as a user finds them on screen (tests reach them here).
    struct Controls {
        QAction *quitCommand = nullptr;     // "&Quitter"
        QAction *infoCommand = nullptr;     // "Info"
        QMenu *seanceMenu = nullptr;        // "Séance"
        QAction *openSeance = nullptr;      // "Ouvrir une séance…"
        QMenu *recentSeances = nullptr;     // "Séances récentes"
        ui::Label *titleLabel = nullptr;    // the program's name at the top
        ui::Label *chemistryTitle = nullptr;
        ui::Label *physicsTitle = nullptr;
        ui::Label *usageNotice = nullptr;   // the red notice in the bottom-right corner
        ui::LineSprite *titleRule = nullptr;          // under the title
        ui::ControlArray<ui::LineSprite> columnRule;  // [0] between the two columns
        ui::ControlArray<ui::Label> levelLabels;      // the school level under each entry
    };
    Controls controls;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEntries();
    void layoutHome();
    void highlight(ui::Label *entry);
    void backgroundMoved(double x, double y);
    void fillRecentSeances();

    WindowCatalog catalog_;
    ui::Form *client_;
    std::map<QString, ui::Label *> entries_;
    std::vector<ui::Label *> keyboardOrder_; // the entries, per column from top to bottom
    std::map<QString, QPointer<SimulationWindow>> windows_;
    AboutWindow *aboutWindow_ = nullptr;
};

} // namespace shell
