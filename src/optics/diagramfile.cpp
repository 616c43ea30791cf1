/*
 * Reads, checks, writes and converts the diagram file, a fixed run of numbered records of
 * kRecordSize bytes each. A real record holds a little-endian single-precision float. An integer
 * record holds a 16-bit tag followed by a 16-bit signed value. ReadDiagramBytes fetches at most
 * one diagram's worth of bytes, and DecodeDiagram checks every record and the limits before
 * anything is handed out. On saving, DiagramOfBench builds the records and runs them back through
 * EncodeDiagram and DecodeDiagram, so a diagram the reader would refuse is never written.
 * ApplyDiagramValues copies a decoded diagram into the bench.
 */
#include "optics/diagramfile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace optics {

namespace {

// Records are numbered from 1: record 1 starts at byte 0, and record 2 starts at kRecordSize.
std::size_t Offset(int record)
{
    return static_cast<std::size_t>(record - 1) * kRecordSize;
}

std::uint16_t ReadU16(const unsigned char *p)
{
    // The first byte is the low one; bytes 0x34, 0x12 read as 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ReadU32(const unsigned char *p)
{
    // Each byte is widened before it is shifted, so p[3] << 24 cannot overflow a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteU16(unsigned char *p, std::uint16_t v)
{
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void WriteU32(unsigned char *p, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        p[k] = static_cast<unsigned char>((v >> (8 * k)) & 0xFF);
}

bool IsBoxRecord(int record)
{
    return record >= kFirstBoxRecord && record <= kLastBoxRecord;
}

// A double as the file holds it, or false when single precision cannot hold it (its conversion
// would not even be defined).
bool ToSingle(double v, float &out)
{
    // Converting a double that lies beyond float range is undefined, and infinities and NaN have
    // no place in the file. Values within range are only rounded to single precision.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(v);
    return true;
}

} // namespace

// Reals are compared bit for bit, so +0 and −0 differ, and two NaNs with the same bits compare
// equal.
bool Diagram::operator==(const Diagram &other) const
{
    for (int k = 1; k <= kRecordCount; ++k) {
        if (IsRealRecord(k) ? std::bit_cast<std::uint32_t>(real[k]) != std::bit_cast<std::uint32_t>(other.real[k])
                            : integer[k] != other.integer[k])
            return false;
    }
    return true;
}

DiagramCheck DecodeDiagram(const unsigned char *bytes, std::size_t size, Diagram &out)
{
    // Only the minimum size is checked here. A null buffer reports a size of 0 in the detail.
    if (bytes == nullptr || size < kDiagramMinimumSize)
        return {DiagramFault::TooShort, 0, static_cast<std::int64_t>(bytes ? size : 0)};

    Diagram d;
    for (int k = 1; k <= kRecordCount; ++k) {
        const unsigned char *p = bytes + Offset(k);
        if (IsRealRecord(k)) {
            d.real[k] = std::bit_cast<float>(ReadU32(p));
            if (!std::isfinite(d.real[k]))
                return {DiagramFault::NotFinite, k, 0};
            continue;
        }
        const std::uint16_t tag = ReadU16(p);
        if (tag != kIntegerTag)
            return {DiagramFault::BadTag, k, tag};
        // The value is read as signed, so 0xFFFF becomes −1.
        d.integer[k] = static_cast<std::int16_t>(ReadU16(p + 2));
        // Box records accept only 0 and 1; the offending value is returned as the detail.
        if (IsBoxRecord(k) && d.integer[k] != 0 && d.integer[k] != 1)
            return {DiagramFault::BadBox, k, d.integer[k]};
    }
    // Equal limits are refused, and the fault names the Xmax record.
    if (d.real[kXMinRecord] == d.real[kXMaxRecord])
        return {DiagramFault::EqualLimits, kXMaxRecord, 0};
    // This refuses a scale of zero or a negative one.
    if (!(d.real[kKyRecord] > 0))
        return {DiagramFault::BadScale, kKyRecord, 0};
    // The output is written only once every check has passed, so a refused file leaves it
    // untouched.
    out = d;
    return {};
}

std::vector<unsigned char> EncodeDiagram(const Diagram &diagram)
{
    // The buffer is zero-filled, so any record bytes beyond the four written here stay zero.
    std::vector<unsigned char> bytes(kDiagramFileSize, 0);
    for (int k = 1; k <= kRecordCount; ++k) {
        unsigned char *p = bytes.data() + Offset(k);
        if (IsRealRecord(k)) {
            WriteU32(p, std::bit_cast<std::uint32_t>(diagram.real[k]));
        } else {
            WriteU16(p, static_cast<std::uint16_t>(kIntegerTag));
            WriteU16(p + 2, static_cast<std::uint16_t>(diagram.integer[k]));
        }
    }
    return bytes;
}

DiagramCheck ReadDiagramBytes(const std::string &path, std::vector<unsigned char> &bytes)
{
    bytes.clear();
    // Opened without waiting: a pipe would otherwise block until something writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {DiagramFault::Missing, 0, 0};
        if (error == EACCES || error == EPERM)
            return {DiagramFault::Denied, 0, 0};
        return {DiagramFault::Unreadable, 0, error};
    }
    struct stat info {};
    // The check uses fstat on the open descriptor, so the file that is tested is the one that is
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {DiagramFault::NotRegular, 0, 0};
    }
    // A longer file is read no further than a diagram: what follows is not part of it.
    bytes.resize(kDiagramFileSize);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            bytes.clear();
            return {DiagramFault::Unreadable, 0, error};
        }
        // End of file before a full diagram leaves a short buffer; DecodeDiagram then refuses it
        // as too short.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return {};
}

std::string RefusalReason(const DiagramCheck &check)
{
    const std::string record = std::to_string(check.record);
    switch (check.fault) {
    case DiagramFault::None:
        return {};
    case DiagramFault::Missing:
        return "il n'existe pas";
    case DiagramFault::Denied:
        return "la lecture en est refusée";
    case DiagramFault::NotRegular:
        return "ce n'est pas un fichier ordinaire";
    case DiagramFault::Unreadable:
        return "il n'a pas pu être lu";
    case DiagramFault::TooShort:
        // The detail carries the number of bytes actually read.
        return "il est trop court pour être un schéma du banc d'optique (" + std::to_string(check.detail) +
               " octets au lieu de 7040)";
    case DiagramFault::BadTag:
        return "ce n'est pas un schéma du banc d'optique (l'enregistrement " + record +
               " ne contient pas un nombre entier)";
    case DiagramFault::BadBox:
        return "ce n'est pas un schéma du banc d'optique (la case de l'enregistrement " + record + " vaut " +
               std::to_string(check.detail) + " au lieu de 0 ou 1)";
    case DiagramFault::NotFinite:
        return "la valeur de l'enregistrement " + record + " n'est pas un nombre";
    case DiagramFault::EqualLimits:
        return "les deux limites du banc (Xmin et Xmax) y sont égales";
    case DiagramFault::BadScale:
        return "l'échelle verticale n'y est pas positive";
    case DiagramFault::TooLarge:
        return "la valeur de l'enregistrement " + record + " est trop grande pour être enregistrée";
    }
    return {};
}

// This gives the wording for a diagram built from the bench. NotFinite is worded as a value too
// large, like TooLarge. Faults that only a read file can have fall to the general message.
std::string SaveRefusalReason(const DiagramCheck &check)
{
    switch (check.fault) {
    case DiagramFault::EqualLimits:
        return "les deux limites du banc (Xmin et Xmax) ne se distinguent plus une fois arrondies "
               "comme le fichier les garde";
    case DiagramFault::BadScale:
        return "l'échelle verticale est trop petite pour être enregistrée";
    case DiagramFault::TooLarge:
    case DiagramFault::NotFinite:
        return "une valeur du schéma (enregistrement " + std::to_string(check.record) +
               ") est trop grande pour être enregistrée";
    default:
        return "le schéma ne peut pas être écrit tel qu'il est";
    }
}

// Any non-zero box counts as ticked and is written as 1.
DiagramCheck DiagramOfBench(const BenchState &state, const DiagramBoxes &boxes, Diagram &out)
{
    Diagram d;
    for (int k = kFirstBoxRecord; k <= kLastBoxRecord; ++k)
        d.integer[k] = static_cast<std::int16_t>(boxes[k] != 0 ? 1 : 0);

    struct Real {
        int record;
        double value;
    };
    std::vector<Real> reals = {
        {kXMinRecord, state.xMin},
        {kXMaxRecord, state.xMax},
        {kYMinRecord, state.yMin},
        {kYMaxRecord, state.yMax},
        {kKyRecord, state.ky},
        {kObjectPositionRecord, state.objectPosition},
        {kObjectSizeRecord, state.objectSize},
        {kScreenRecord, state.screenPosition},
    };
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const BenchElement &e = state.element[slot];
        reals.push_back({SlotRecord(slot, 0), e.abscissa});
        reals.push_back({SlotRecord(slot, 1), e.focalLength});
        reals.push_back({SlotRecord(slot, 2), e.radius});
    }
    // Ray colours 1 to 3 go into three consecutive records starting at kFirstColourRecord.
    for (int c = 0; c < 3; ++c)
        reals.push_back({kFirstColourRecord + c, static_cast<double>(state.rayColours[c + 1])});
    // The first value that single precision cannot hold stops the build, and that record is
    // reported.
    for (const Real &r : reals)
        if (!ToSingle(r.value, d.real[r.record]))
            return {DiagramFault::TooLarge, r.record, 0};

    // Integers are clamped to the 16-bit range; 40000 is stored as 32767.
    auto flag = [](int v) {
        return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                         std::numeric_limits<std::int16_t>::max()));
    };
    d.integer[kObjectPresentRecord] = flag(state.objectPresent);
    d.integer[kRaysPresentRecord] = flag(state.raysPresent);
    d.integer[kStepCountRecord] = flag(state.stepCount);
    d.integer[kAutoTraceRecord] = flag(state.autoTrace);
    d.integer[kRaysFromObjectRecord] = flag(state.raysFromObject);
    d.integer[kShowArrowsRecord] = flag(state.showArrows);
    d.integer[kSingleColourRecord] = flag(state.singleColour);

    // Never write what the reader would refuse: limits that meet once rounded, a scale that
    // rounds to nothing.
    const std::vector<unsigned char> bytes = EncodeDiagram(d);
    Diagram reread;
    const DiagramCheck check = DecodeDiagram(bytes.data(), bytes.size(), reread);
    // The decoder's own fault is returned, such as EqualLimits when the two limits meet once they
    // are rounded to floats.
    if (!check.Accepted())
        return check;
    out = d;
    return {};
}

void ApplyDiagramValues(const Diagram &d, bool objectAtInfinity, BenchState &state)
{
    state.xMin = d.real[kXMinRecord];
    state.xMax = d.real[kXMaxRecord];
    state.yMin = d.real[kYMinRecord];
    state.yMax = d.real[kYMaxRecord];
    state.ky = d.real[kKyRecord];
    state.objectPosition = d.real[kObjectPositionRecord];
    state.objectSize = d.real[kObjectSizeRecord];
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        BenchElement &e = state.element[slot];
        e.abscissa = d.real[SlotRecord(slot, 0)];
        e.focalLength = d.real[SlotRecord(slot, 1)];
        e.radius = d.real[SlotRecord(slot, 2)];
    }
    state.screenPosition = d.real[kScreenRecord];

    state.objectPresent = d.integer[kObjectPresentRecord];
    state.raysPresent = d.integer[kRaysPresentRecord];
    state.stepCount = d.integer[kStepCountRecord];
    state.autoTrace = d.integer[kAutoTraceRecord];
    state.raysFromObject = d.integer[kRaysFromObjectRecord];
    state.showArrows = d.integer[kShowArrowsRecord];
    for (int c = 0; c < 3; ++c) {
        // A colour is a whole number of 24 bits; anything else found there is read as black.
        const float v = d.real[kFirstColourRecord + c];
        // A colour outside 0 to 0xFFFFFF becomes 0. A fractional value is truncated, so 255.7
        // gives 255.
        state.rayColours[c + 1] = (v >= 0 && v <= 0xFFFFFF) ? static_cast<Colour>(v) : 0;
    }
    state.singleColour = d.integer[kSingleColourRecord];

    // The inclination of the loaded object at infinity, -size / position; an object on the
    // optical axis's origin has none that a number can show.
    if (objectAtInfinity) {
        // With a size of 0.1 at −2, the inclination is 0.05. At a position of 0, q is infinite or
        // NaN and the inclination becomes 0. When the object is not at infinity, the inclination
        // keeps its earlier value.
        const double q = -state.objectSize / state.objectPosition;
        state.inclination =
            std::isfinite(q) && std::fabs(q) <= std::numeric_limits<float>::max() ? static_cast<float>(q) : 0.0f;
    }
}

} // namespace optics
