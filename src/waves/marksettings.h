// What the rope window and its options dialog share: the number and size of the rope's marks and
// the two marked points. The rope window sets them at its load; the dialog changes them on "OK".
#pragma once

#include <cstdint>

namespace waves::marksettings {

inline int MarkCount = 50;             // marks on the rope, 20 to 100
inline int MarkSize = 2;               // length of a mark in rope-surface units, 1 to 150
inline std::int16_t RedMarkIndex = 16; // mark followed in red
inline int BlueMarkIndex = 33;         // mark followed in blue

} // namespace waves::marksettings
