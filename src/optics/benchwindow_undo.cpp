// Undo and redo of the bench: the whole bench with its boxes is remembered before each action of
// the user that changes it.
#include <QAction>
#include <QSignalBlocker>
#include <cstring>

#include "optics/benchwindow.h"

namespace optics {

namespace {

constexpr std::size_t kUndoDepth = 200;

// The values that make the diagram, as numbers compared bit for bit (derived values such as the
// scale in pixels and the image chain follow from them).
std::vector<double> Key(const BenchState &s)
{
    std::vector<double> k = {s.retinaDistance, s.objectPosition, s.objectSize, s.savedObjectPosition,
                             s.savedObjectSize, s.inclination, double(s.objectPresent), double(s.centredObject),
                             s.screenPosition, s.xMin, s.xMax, s.yMin, s.yMax, s.ky, s.step,
                             double(s.raysPresent), double(s.autoTrace), double(s.stepCount),
                             double(s.raysFromObject), double(s.showArrows), double(s.singleColour)};
    for (int i = 1; i <= kSlotCount; ++i) {
        const BenchElement &e = s.element[i];
        k.insert(k.end(), {e.abscissa, e.focalLength, e.radius, double(e.active)});
    }
    for (Colour c : s.rayColours)
        k.push_back(c);
    return k;
}

} // namespace

BenchWindow::Snapshot BenchWindow::Capture() const
{
    Snapshot s{bench_, {}, fileName_};
    s.boxes.reserve(allBoxes_.size());
    for (const ui::CheckBox *box : allBoxes_)
        s.boxes.push_back(box->Value());
    return s;
}

bool BenchWindow::SameDiagram(const Snapshot &a, const Snapshot &b)
{
    if (a.boxes != b.boxes)
        return false;
    const std::vector<double> ka = Key(a.bench);
    const std::vector<double> kb = Key(b.bench);
    return ka.size() == kb.size() && std::memcmp(ka.data(), kb.data(), ka.size() * sizeof(double)) == 0;
}

void BenchWindow::Restore(const Snapshot &snapshot)
{
    // The boxes take their values without running their handlers: the bench comes back whole.
    for (std::size_t k = 0; k < allBoxes_.size() && k < snapshot.boxes.size(); ++k) {
        const QSignalBlocker block(allBoxes_[k]);
        allBoxes_[k]->SetValue(snapshot.boxes[k]);
    }
    bench_ = snapshot.bench;
    controls.centredObjectAction->setChecked(bench_.centredObject == 1);
    const bool infinity = controls.objectAtInfinityBox->Value() == 1;
    controls.inclinationDown->setEnabled(infinity);
    controls.inclinationUp->setEnabled(infinity);
    fileName_ = snapshot.file;
    updateTitle();
    RefreshBench();
}

void BenchWindow::Commit()
{
    if (!undoReady_)
        return;
    Snapshot now = Capture();
    if (SameDiagram(now, committed_)) {
        committed_.file = now.file;
        return;
    }
    undo_.push_back(std::move(committed_));
    if (undo_.size() > kUndoDepth)
        undo_.erase(undo_.begin());
    redo_.clear();
    committed_ = std::move(now);
    updateUndoActions();
}

void BenchWindow::Undo()
{
    if (undo_.empty())
        return;
    redo_.push_back(Capture());
    Snapshot previous = std::move(undo_.back());
    undo_.pop_back();
    Restore(previous);
    committed_ = std::move(previous);
    updateUndoActions();
}

void BenchWindow::Redo()
{
    if (redo_.empty())
        return;
    undo_.push_back(Capture());
    Snapshot next = std::move(redo_.back());
    redo_.pop_back();
    Restore(next);
    committed_ = std::move(next);
    updateUndoActions();
}

void BenchWindow::updateUndoActions()
{
    controls.undoAction->setEnabled(!undo_.empty());
    controls.redoAction->setEnabled(!redo_.empty());
}

} // namespace optics
