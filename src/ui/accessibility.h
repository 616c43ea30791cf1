// Names for a screen reader: every control a pupil can reach is announced by its caption, or by the
// caption of the label beside it.
#pragma once

class QWidget;

namespace ui {

// Gives each field, list, scroll bar, slider, drawing surface and caption-less box under `root` that
// has no accessible name yet the text of the label beside it on its row, or else just above it, or
// else the title of the frame around it.
void NameControlsAfterTheirLabels(QWidget *root);

} // namespace ui
