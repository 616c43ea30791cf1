#include "ui/windowmemory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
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
            // The backing store may have come from the heap rather than from its own mapping
            // (glibc raises its mapping threshold after freeing a large block): give it back too.
            ReturnFreedMemorySoon();
        },
        Qt::QueuedConnection);
}

void ReturnFreedMemorySoon()
{
#if defined(__GLIBC__)
    // After the hiding's own queued steps (the native window, the surfaces' drawings packed).
    static QPointer<QTimer> pass; // goes with the application
    if (!pass) {
        pass = new QTimer(QCoreApplication::instance());
        pass->setSingleShot(true);
        pass->setInterval(50);
        QObject::connect(pass, &QTimer::timeout, [] { malloc_trim(0); });
    }
    pass->start();
#endif
}

} // namespace ui
