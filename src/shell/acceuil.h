// The home window: the simulations in two columns, chemistry and physics, each with the school level
// it is meant for. Clicking an entry opens its window; "Info" shows the About box; "&Quitter" is the
// only command that ends the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

#include "ui/controls.h"

class QAction;

namespace ui {
class Form;
class Label;
class LineSprite;
} // namespace ui

namespace shell {

class Apropos;
class SimulationWindow;

// How to create each simulation window the home window opens, by window name. A window is
// created the first time it is opened and lives as long as the program.
using WindowFactory = std::function<SimulationWindow *(QWidget *parent)>;
using WindowCatalog = std::map<QString, WindowFactory>;

struct HomeEntry {
    const char *label;      // the entry's name
    const char *caption;
    int levelIndex;         // index in Label11
    const char *level;
    const char *window;     // the window it opens
    bool chemistry;
};

// The twelve entries, per column from top to bottom.
const std::vector<HomeEntry> &HomeEntries();

class Acceuil : public QMainWindow {
    Q_OBJECT
public:
    explicit Acceuil(WindowCatalog catalog, QWidget *parent = nullptr);
    ~Acceuil() override;

    ui::Label *Entry(const QString &labelName) const;
    ui::Label *Level(int index) const { return Label11[index]; }
    // The window behind an entry, once created; null before its first opening.
    SimulationWindow *Window(const QString &windowName) const;

    // Opens a simulation window (creating it the first time); does nothing for a window that does
    // not exist yet.
    void OpenWindow(const QString &windowName);
    void QuitCommand();
    void InfoCommand();
    Apropos *About() const { return apropos_; }

    ui::Form *Client() const { return client_; }
    QAction *quit = nullptr;
    QAction *prop = nullptr;
    ui::Label *Label9 = nullptr;
    ui::Label *Label4 = nullptr;
    ui::Label *Label5 = nullptr;
    ui::Label *Label12 = nullptr;
    ui::LineSprite *Line1 = nullptr;
    ui::ControlArray<ui::LineSprite> Line2;
    ui::ControlArray<ui::Label> Label11;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEntries();
    void layoutHome();
    void highlight(ui::Label *entry);
    void backgroundMoved(double x, double y);

    WindowCatalog catalog_;
    ui::Form *client_;
    std::map<QString, ui::Label *> entries_;
    std::vector<ui::Label *> keyboardOrder_; // the entries, per column from top to bottom
    std::map<QString, QPointer<SimulationWindow>> windows_;
    Apropos *apropos_ = nullptr;
};

} // namespace shell
