/*
 * Holds the fault counters as file state that the readers return and ResetDiagnostics clears;
 * TickScope tracks how deeply ticks are nested.
 */
#include "ui/diagnostics.h"

namespace ui {
namespace {
long nonFinite = 0;
long reentrant = 0;
int tickDepth = 0;
const char *lastNonFinite = "";
} // namespace

long NonFiniteDrawings() { return nonFinite; }
long ReentrantTicks() { return reentrant; }
std::string LastNonFiniteDrawing() { return lastNonFinite; }

void ResetDiagnostics()
{
    nonFinite = 0;
    reentrant = 0;
    lastNonFinite = "";
}

namespace diagnostics {

void CountNonFinite(const char *operation)
{
    ++nonFinite;
    lastNonFinite = operation;
}

TickScope::TickScope()
{
    // A depth above zero before this increment means another tick is still running.
    if (tickDepth++ > 0)
        ++reentrant;
}

TickScope::~TickScope() { --tickDepth; }

} // namespace diagnostics
} // namespace ui
