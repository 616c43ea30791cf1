// Diagram files of the optical bench: 55 records of 128 bytes, each holding one value at its start
// (a 16-bit integer behind the type tag 2, or a single-precision real), little-endian, the rest of
// the record zero. The whole file is checked before anything of it is used: a file that is
// refused leaves the bench as it was. Plain C++, so that it can be tested and fuzzed on its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "optics/bench.h"

namespace optics {

constexpr std::size_t kRecordSize = 128;
constexpr int kRecordCount = 55;
constexpr std::size_t kDiagramFileSize = kRecordSize * kRecordCount; // 7040 bytes, as written
// The reader needs only the bytes of each value: a file may stop right after the last one.
constexpr std::size_t kDiagramMinimumSize = kRecordSize * (kRecordCount - 1) + 4; // 6916 bytes
constexpr std::int16_t kIntegerTag = 2;

// The records by number (from 1), in file order.
enum DiagramRecord : int {
    // 1..5: the ray boxes (rays from A, through the centre, through the focus, parallel, rims
    // from B); 6..8: "Tout sélectionner" of the rays, "Afficher les graduations", "Afficher A et
    // B"; 9..19: "Objet AB", the centres, the object foci, the image foci, "Images virtuelles",
    // the image arrows, "Tout sélectionner" of the points, "Objet à l'infini", "Objet virtuel",
    // "Tracer l'axe orienté", "Placer un écran "; 20..22: the active slots; 23..25: the letters of
    // the images of B (1..3); 26..28: those of the images of A. Each 0 or 1.
    kFirstBoxRecord = 1,
    kLastBoxRecord = 28,
    kXMinRecord = 29,
    kXMaxRecord,
    kYMinRecord,
    kYMaxRecord,
    kKyRecord,
    kObjectPositionRecord,
    kObjectSizeRecord,
    kFirstSlotRecord, // 36..44: abscissa, focal length, radius of slots 1, 2, 3
    kScreenRecord = 45,
    kObjectPresentRecord,
    kRaysPresentRecord,
    kStepCountRecord,
    kAutoTraceRecord,
    kRaysFromObjectRecord,
    kShowArrowsRecord,
    kFirstColourRecord, // 52..54: rayColours[1..3] as numbers
    kSingleColourRecord = 55,
};
constexpr int kBoxRecordCount = kLastBoxRecord - kFirstBoxRecord + 1;

// Whether record k holds a real; the others hold tagged integers.
constexpr bool IsRealRecord(int record)
{
    return (record >= kXMinRecord && record <= kScreenRecord) ||
           (record >= kFirstColourRecord && record < kFirstColourRecord + 3);
}
// The record of a slot's abscissa (field 0), focal length (1) or radius (2).
constexpr int SlotRecord(int slot, int field)
{
    return kFirstSlotRecord + 3 * (slot - 1) + field;
}

// The values of one diagram, by record number ([0] unused). Only the array that matches a
// record's kind is meaningful for it.
struct Diagram {
    std::array<std::int16_t, kRecordCount + 1> integer{};
    std::array<float, kRecordCount + 1> real{};

    bool operator==(const Diagram &other) const;
};

// Why a file is refused, and where.
enum class DiagramFault {
    None,
    Missing,     // no such file
    Denied,      // not allowed to read it
    NotRegular,  // a folder, a device, a pipe...
    Unreadable,  // reading failed
    TooShort,    // the last value does not fit
    BadTag,      // a tagged record without the tag 2
    BadBox,      // a check box that is neither 0 nor 1
    NotFinite,   // a real that is not a number or is infinite
    EqualLimits, // xMin = xMax: the bench would have no width
    BadScale,    // the vertical scale is not positive
    TooLarge,    // (saving) a value that single precision cannot hold
};

struct DiagramCheck {
    DiagramFault fault = DiagramFault::None;
    int record = 0;          // the record concerned, when there is one
    std::int64_t detail = 0; // the size read, the tag or the box value found
    bool Accepted() const { return fault == DiagramFault::None; }
};

// Checks a whole file and decodes it into `out` (left untouched when the file is refused). Bytes
// beyond the 55 records and the filler of each record are ignored.
DiagramCheck DecodeDiagram(const unsigned char *bytes, std::size_t size, Diagram &out);

// The 7040 bytes of a diagram, zero filler.
std::vector<unsigned char> EncodeDiagram(const Diagram &diagram);

// Reads at most the bytes of one diagram file from a path (in the system's encoding). Only a
// regular file is read: a pipe or a device is refused without waiting on it, and a huge file is
// read no further than a diagram's size.
DiagramCheck ReadDiagramBytes(const std::string &path, std::vector<unsigned char> &bytes);

// Why a file was refused, as a French clause ("il est trop court : ..."), to follow a sentence
// that names the file.
std::string RefusalReason(const DiagramCheck &check);
// Why a bench cannot be saved, as a French clause.
std::string SaveRefusalReason(const DiagramCheck &check);

// The check boxes a diagram stores, in file order (records 1..28), as the window reads them.
using DiagramBoxes = std::array<int, kBoxRecordCount + 1>; // [1..28]

// The diagram of a bench: the boxes as given, the reals rounded to single precision. A value
// single precision cannot hold (or that would make the file one the reader refuses) is reported,
// and then nothing should be written.
DiagramCheck DiagramOfBench(const BenchState &state, const DiagramBoxes &boxes, Diagram &out);

// What a diagram puts back on the bench after the boxes are set: the limits and scale, the
// object, the slots, the screen, the tracing flags and colours, then the inclination of an object
// at infinity (0 when it would not be a finite single-precision number). The rest of the bench
// (retina distance, precision, the remembered finite object, the centred object) stays.
void ApplyDiagramValues(const Diagram &diagram, bool objectAtInfinity, BenchState &state);

} // namespace optics
