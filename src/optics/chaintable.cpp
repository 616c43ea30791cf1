/*
 * Turns a computed image chain into a spreadsheet table. Rows are first gathered as Row records:
 * the object when one is present, one row per sorted element with the object it receives and the
 * image it forms, then the retina and the screen slotted in by abscissa. The rows are then copied
 * column by column, so that every column ends up with exactly one entry per row.
 */
#include "optics/chaintable.h"

#include <cmath>
#include <string>
#include <vector>

namespace optics {

namespace {

// Each numeric field starts at table::kNoValue, so a cell that nothing sets stays empty in the
// table.
struct Row {
    std::string element;
    double position = table::kNoValue;
    double focalLength = table::kNoValue;
    double objectPosition = table::kNoValue;
    double objectSize = table::kNoValue;
    double imagePosition = table::kNoValue;
    double imageSize = table::kNoValue;
    double magnification = table::kNoValue;
    std::string nature;
};

// Where the drawing shows an image: short of the abscissas that stand for infinity.
bool Finite(double abscissa)
{
    // The comparison is strict, so an abscissa equal to kInfinity already counts as at infinity.
    return std::fabs(abscissa) < kInfinity;
}

} // namespace

table::Table ChainTable(const BenchState &state, bool objectAtInfinity, bool screenPlaced)
{
    const ImageChain &c = state.chain;
    const bool object = state.objectPresent == 1;
    std::vector<Row> rows;
    if (object) {
        Row row;
        if (objectAtInfinity) {
            row.element = "Objet à l'infini";
        } else {
            row.element = "Objet AB";
            // In the chain, entry 0 stands for the object AB itself.
            row.position = row.objectPosition = c.imagePosition[0];
            row.objectSize = c.imageSize[0];
        }
        rows.push_back(row);
    }
    // Element rows start here, at 0 or 1, so the retina and the screen are never inserted before
    // the object row.
    const std::size_t firstElement = rows.size();
    // The names are indexed by slot number; entry 0 is unused.
    static const char *const slotNames[] = {"", "Lentille 1", "Lentille 2", "Cristallin"};
    for (int i = 1; i <= c.n; ++i) {
        Row row;
        row.element = slotNames[c.sortedSlot[i]];
        row.position = c.sortedPosition[i];
        row.focalLength = c.sortedFocal[i];
        // The object of this element is the image the one before gives (the object AB for the first).
        const double objectPosition = c.imagePosition[i - 1];
        if (object && Finite(objectPosition)) {
            row.objectPosition = objectPosition;
            row.objectSize = c.imageSize[i - 1];
        }
        if (object && Finite(c.imagePosition[i])) {
            row.imagePosition = c.imagePosition[i];
            row.imageSize = c.imageSize[i];
            row.nature = c.Virtual(i) ? "virtuelle" : "réelle";
            // A'B' / AB = OA' / OA; an object on the element is its own image.
            if (objectPosition == row.position)
                row.magnification = 1;
            else if (Finite(objectPosition))
                row.magnification = (row.imagePosition - row.position) / (objectPosition - row.position);
        }
        rows.push_back(row);
    }
    // The retina and the screen among the elements, before the first one that stands farther on.
    const auto insertByPosition = [&](const char *name, double position) {
        auto at = rows.begin() + static_cast<std::ptrdiff_t>(firstElement);
        // The search skips every row whose position is not greater than the new one, so a tie goes
        // after the existing row. With elements at 0.2 and 0.8, a retina at 0.8 goes after the 0.8
        // row. The screen is inserted after the retina, so it is compared against the retina's row
        // as well.
        while (at != rows.end() && !(position < at->position))
            ++at;
        Row row;
        row.element = name;
        row.position = position;
        rows.insert(at, row);
    };
    const BenchElement &eye = state.element[kEyeSlot];
    if (eye.active)
        insertByPosition("Rétine", eye.abscissa + state.retinaDistance);
    if (screenPlaced)
        insertByPosition("Écran", state.screenPosition);

    table::Table data;
    table::Column &element = data.Add("élément");
    table::Column &position = data.Add("position (m)");
    table::Column &focalLength = data.Add("distance focale (m)");
    table::Column &objectPosition = data.Add("position de l'objet (m)");
    table::Column &objectSize = data.Add("taille de l'objet (m)");
    table::Column &imagePosition = data.Add("position de l'image (m)");
    table::Column &imageSize = data.Add("taille de l'image (m)");
    table::Column &magnification = data.Add("grandissement");
    table::Column &nature = data.Add("nature de l'image");
    for (const Row &row : rows) {
        element.texts.push_back(row.element);
        position.numbers.push_back(row.position);
        focalLength.numbers.push_back(row.focalLength);
        objectPosition.numbers.push_back(row.objectPosition);
        objectSize.numbers.push_back(row.objectSize);
        imagePosition.numbers.push_back(row.imagePosition);
        imageSize.numbers.push_back(row.imageSize);
        magnification.numbers.push_back(row.magnification);
        nature.texts.push_back(row.nature);
    }
    return data;
}

} // namespace optics
