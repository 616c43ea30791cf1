// One declaration per simulation window: its stable key, its caption, how it is quit, which help it
// shows, its entry on the home window (or the window that opens it) and the name of its pictures.
// Adding a window is one row here and one orvelane_add_window in its folder's CMakeLists.txt.
#pragma once

#include <QString>
#include <vector>

namespace shell {

// The help window a simulation window's "?" menu shows. Unbound: the menu is there and does nothing.
enum class Help {
    None,
    Unbound,
    Reaction,
    Titration,
    Rope,
    OpticalBench,
    Inertia,
    FreeFall,
    Sinusoids,
    Modes,
    Satellites,
    Decay,
};

// A window's entry on the home window; windows opened from another window have none.
struct HomeEntry {
    const char *label = nullptr; // the entry's name; null: not on the home window
    const char *caption = nullptr;
    int levelIndex = -1;         // index in the home window's level labels
    const char *level = nullptr;
    bool chemistry = false;       // left column
    const char *window = nullptr; // the window it opens: the row's own, filled in by HomeEntries()
};

struct FrameRow {
    const char *window;     // the window's name
    const char *key;        // its stable key: séance files, the command line ("desintegration"...)
    const char *caption;
    const char *quitCaption;
    const char *prompt;     // nullptr: the quit command hides the window without asking
    int buttons;            // ui::MsgBoxButtons of the prompt
    int quittingAnswer;     // ui::MsgBoxResult that quits
    Help help;
    const char *pictureName; // the name suggested when the window's picture is saved
    const char *openedFrom;  // the window whose command opens it; nullptr: the home window
    HomeEntry home;
};

// The row of a window by its name; every simulation window has one.
const FrameRow &FrameRowOf(const QString &window);
// The row of a window by its key; null for a key no window has.
const FrameRow *FrameRowOfKey(const QString &key);
// Every row, the home window's entries first (per column from top to bottom).
const std::vector<FrameRow> &FrameRows();

// The home window's entries, per column from top to bottom.
const std::vector<HomeEntry> &HomeEntries();

} // namespace shell
