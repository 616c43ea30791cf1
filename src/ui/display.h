// The screen the program opens on, probed before Qt starts: whether a display answers at all (Qt
// would abort with an English message otherwise), and how large its available area is, from which
// the program's scale factor on a projector is chosen.
#pragma once

#include <optional>
#include <string>

namespace ui {

struct DisplayProbe {
    bool usable = false;
    // The platform asked for (QT_QPA_PLATFORM=wayland, or a name no installed plugin answers to)
    // cannot start here: the program runs on X instead when the X display answers.
    bool fallBackToX = false;
    int availableWidth = 0; // device pixels; 0 when unknown
    int availableHeight = 0;
};

// Connects to the display named by the environment. An explicit QT_QPA_PLATFORM whose plugin is
// installed, such as the offscreen one, is trusted as usable, with no size, except Wayland: without
// a Wayland server that answers, or without Qt's Wayland plugin, or for a platform no installed
// plugin answers to, the X display is probed instead.
DisplayProbe ProbeDisplay();

// The smallest factor the windows are drawn whole at. Below it Qt (6.4, on X) keeps the texts at
// their size in widgets shrunk by the factor: the home window lost its titles and entries, the menus
// were cut and the framed labels showed black.
constexpr double kSmallestScale = 1.0;

// The chosen factor, and whether a factor asked for by ORVELANE_SCALE was lowered to fit or raised
// to the smallest factor that draws (`asked`: that factor).
struct ScaleChoice {
    double factor = 1.0;
    bool lowered = false;
    bool raised = false;
    double asked = 0;
};

// The factor that fills the available area with the 1024 x 768 design: the smaller of the two
// ratios, never below 1. `override` (ORVELANE_SCALE) wins when it reads as a number from 1 to 8,
// but no further than that factor: a larger one would put controls off the screen. A positive
// number below 1 gives 1.
ScaleChoice ChooseScale(int availableWidth, int availableHeight, const std::optional<std::string> &override);
double ChooseScaleFactor(int availableWidth, int availableHeight, const std::optional<std::string> &override);

// Sets Qt's environment so that the whole interface is scaled by the factor chosen for this screen,
// and by nothing else (no second factor from the desktop's own settings). A factor asked for and
// lowered or raised is said once on standard error. Call before the QApplication is created.
void PrepareScaling(const DisplayProbe &display);

} // namespace ui
