// The diagram of the bench as a table for a spreadsheet: the object, the elements and their
// successive images, as the drawing computed them. Plain C++, no Qt.
#pragma once

#include "optics/bench.h"
#include "ui/datatable.h"

namespace optics {

// One row per item of the diagram, in metres: the object first, then the active elements in the
// order of the image chain (by abscissa), with the retina and the screen where their abscissas
// put them. Columns:
//   "élément"                   "Objet AB", "Objet à l'infini", "Lentille 1", "Lentille 2",
//                               "Cristallin", "Rétine", "Écran";
//   "position (m)"              the abscissa of A, of the optical centre, of the retina, of the screen;
//   "distance focale (m)"       f' of an element;
//   "position de l'objet (m)",
//   "taille de l'objet (m)"     on the object's row, the object AB itself; on an element's row, the
//                               object it receives: the image the element before it gives (AB
//                               for the first);
//   "position de l'image (m)",
//   "taille de l'image (m)"     the image of the object through the elements up to this one (none
//                               on the object's row);
//   "grandissement"             of this element alone, OA'/OA, from the image it receives;
//   "nature de l'image"         "réelle", or "virtuelle" when it lies before the element forming it.
// A cell with no value stays empty: no object nor image without an object, nor at infinity (where
// the drawing shows none), no magnification for an object at infinity, nothing but a position for
// the retina and the screen, no position for an object at infinity. The chain must have been computed
// (ComputeImageChain), as for the drawing.
table::Table ChainTable(const BenchState &state, bool objectAtInfinity, bool screenPlaced);

} // namespace optics
