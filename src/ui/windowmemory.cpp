#include "ui/windowmemory.h"

#include <QPointer>
#include <QWidget>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {
namespace {

// QWidget::destroy is protected; a member pointer taken through a subclass reaches it for any
// widget.
struct Destroyer : QWidget {
    static auto Destroy() { return &Destroyer::destroy; }
};

} // namespace

void ReleaseWhenHidden(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    QPointer<QWidget> guard(window);
    // Queued: the hide is still being processed (focus, activation) when hideEvent runs.
    QMetaObject::invokeMethod(
        window,
        [guard] {
            if (!guard || guard->isVisible() || !guard->testAttribute(Qt::WA_WState_Created))
                return;
            (guard.data()->*Destroyer::Destroy())(true, true);
#if defined(__GLIBC__)
            // The backing store may have come from the heap rather than from its own mapping
            // (glibc raises its mapping threshold after freeing a large block): give it back too.
            malloc_trim(0);
#endif
        },
        Qt::QueuedConnection);
}

} // namespace ui
