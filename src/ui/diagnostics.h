// Counters of two faults that must never happen, read by the random-input stress test after every
// event it sends: a drawing operation (a surface's figure, a label's or a sprite's place) given a
// coordinate that is not a finite number, and a timer tick that starts while a tick handler is
// still running (which only a nested event loop, such as a modal dialog opened by a handler, could
// cause). The drawing operations skip such values themselves; the counters make them visible.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

namespace ui {

long NonFiniteDrawings();
long ReentrantTicks();
// The operation that last received a non-finite value ("Surface::Line", "Label::Move"...).
std::string LastNonFiniteDrawing();
void ResetDiagnostics();

namespace diagnostics {

void CountNonFinite(const char *operation);

// Counts the call when one of its values is not finite.
inline void CheckFinite(const char *operation, std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v)) {
            CountNonFinite(operation);
            return;
        }
    }
}

// Lives for the time of one timer tick; a tick that begins while another one runs is counted.
class TickScope {
public:
    TickScope();
    ~TickScope();
    TickScope(const TickScope &) = delete;
    TickScope &operator=(const TickScope &) = delete;
};

} // namespace diagnostics
} // namespace ui
