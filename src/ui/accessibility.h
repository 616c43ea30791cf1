// Names for a screen reader: every control a pupil can reach is announced by its caption, or by the
// caption of the label beside it.
#pragma once

class QWidget;

namespace ui {

// Gives each field, list, scroll bar, slider, drawing surface and caption-less box under `root` that
// has no accessible name yet the caption that says what it is: the label before it on its row (for a
// caption-less box, the one after it), or else the one just above it, or else the title of the frame
// around it. A unit or a value shown after a control never names it.
void NameControlsAfterTheirLabels(QWidget *root);

} // namespace ui
