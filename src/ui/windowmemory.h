// What a hidden window gives back. A simulation window stays in memory with its state for as long
// as the program runs, but while hidden it has no use for its native window and backing store: a
// picture of the whole window, 5 MB for a window maximised on a 1280 x 1024 screen, that would stay
// allocated for every window ever opened. Qt makes them again when the window is next shown, and
// the window repaints itself then.
#pragma once

class QWidget;

namespace ui {

// Releases the native window and backing store of a top-level window once the events of its
// hiding are delivered, unless it has been shown again meanwhile; then hands the freed memory back
// to the system. Call it from the window's hideEvent.
void ReleaseWhenHidden(QWidget *window);

// Hands the memory the program has freed back to the system, once the events under way are
// delivered (one request or many: a single pass).
void ReturnFreedMemorySoon();

} // namespace ui
