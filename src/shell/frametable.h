// The frame of every simulation window: its caption, how it is quit and which help it shows.
#pragma once

#include <QString>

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

struct FrameRow {
    const char *window;     // the window's name
    const char *caption;
    const char *quitCaption;
    const char *prompt;     // nullptr: the quit command hides the window without asking
    int buttons;            // ui::MsgBoxButtons of the prompt
    int quittingAnswer;     // ui::MsgBoxResult that quits
    Help help;
    const char *pictureName; // the name suggested when the window's picture is saved
};

// The row of a window by its name; every simulation window has one.
const FrameRow &FrameRowOf(const QString &window);

} // namespace shell
