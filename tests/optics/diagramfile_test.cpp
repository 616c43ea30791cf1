// Diagram files: the checker as a table of files written here byte by byte (one valid file per
// kind of bench, one malformed file per reason to refuse), the writer's exact bytes, and the reader
// that takes only regular files and no more than a diagram's size.
#include "optics/diagramfile.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace optics;

namespace {

// A diagram file as bytes, built record by record the way the format lays it out.
struct FileBytes {
    // Seven thousand and forty zero bytes: 55 records of 128 bytes each. Only the first four bytes
    // of a record carry a value; the rest is filler.
    std::vector<unsigned char> b = std::vector<unsigned char>(7040, 0);

    // Writes a 16-bit little-endian tag and then the low 16 bits of the value at the start of the
    // record. Records are numbered from 1, so record 20 begins at byte 19 * 128. A value of -1
    // becomes FF FF, and a tag of 0x0102 becomes 02 01.
    FileBytes &Int(int record, int value, int tag = 2)
    {
        unsigned char *p = b.data() + (record - 1) * 128;
        p[0] = static_cast<unsigned char>(tag & 0xFF);
        p[1] = static_cast<unsigned char>((tag >> 8) & 0xFF);
        p[2] = static_cast<unsigned char>(value & 0xFF);
        p[3] = static_cast<unsigned char>((value >> 8) & 0xFF);
        return *this;
    }
    // Stores the raw bits of the float, least significant byte first, in the four leading bytes of
    // the record.
    FileBytes &Real(int record, float value)
    {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        unsigned char *p = b.data() + (record - 1) * 128;
        for (int k = 0; k < 4; ++k)
            p[k] = static_cast<unsigned char>((bits >> (8 * k)) & 0xFF);
        return *this;
    }
    // A box is an integer record with the usual tag 2, so Box(22, 2) gives a valid tag holding a
    // value that is neither 0 nor 1.
    FileBytes &Box(int record, int value) { return Int(record, value); }
};

// The defaults with the given boxes ticked (records), as the window would save them.
FileBytes Bench(std::initializer_list<int> ticked)
{
    FileBytes f;
    // Records 1 to 28 are boxes. All of them are written first so that each carries tag 2 even
    // when it stays unticked.
    for (int k = 1; k <= 28; ++k)
        f.Box(k, 0);
    for (int k : {10, 11, 12}) // the centres and the focal points are shown at start
        f.Box(k, 1);
    for (int k : ticked)
        f.Box(k, 1);
    // The reals for records 29 to 45: limits -1 and 1 at records 29 and 30, and the scale 860 at
    // record 33, which is what d.real[kKyRecord] reads back below.
    const float reals[] = {-1, 1, -0.2f, 0.2f, 860, -0.5f, 0.05f, 0, 0.2f, 0.1f, 0.5f, 0.2f, 0.1f, 0.75f, 0.125f, 0.1f, 0.6f};
    for (int k = 29; k <= 45; ++k)
        f.Real(k, reals[k - 29]);
    // Records 46 to 51 hold integers, and the checker takes any value in them.
    const int flags[] = {1, 0, 0, 1, 1, 1};
    for (int k = 46; k <= 51; ++k)
        f.Int(k, flags[k - 46]);
    // Records 52 to 54 are stored as floats. Record 53's 65280 returns as rayColours[2] once the
    // values are applied.
    f.Real(52, 255).Real(53, 65280).Real(54, 16711680);
    // Record 55 ends at byte 6916, so a file one byte shorter is refused as too short.
    f.Int(55, 0);
    return f;
}

struct Case {
    const char *what;
    FileBytes file;
    std::size_t size;
    DiagramFault fault;
    int record;
};

TEST(DiagramFile, CheckerAcceptsEachKindOfBenchAndRefusesEachFault)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Every filler byte is made non-zero and the file is stretched to 9000 bytes. It must still be
    // accepted and written back as the canonical bytes.
    FileBytes filler = Bench({20});
    for (std::size_t k = 0; k < filler.b.size(); ++k)
        if (k % 128 >= 4)
            filler.b[k] = static_cast<unsigned char>(k * 7 + 1);
    filler.b.resize(9000, 0xAB);

    // Accepted rows expect record 0. Refused rows name the first record at fault.
    const Case cases[] = {
        {"lens 1", Bench({20}), 7040, DiagramFault::None, 0},
        {"two lenses, eye, object, screen, rays", Bench({1, 2, 3, 4, 5, 6, 8, 9, 19, 20, 21, 22, 23, 26}), 7040,
         DiagramFault::None, 0},
        {"object at infinity", Bench({16, 20}).Real(34, -1000).Real(35, 100), 7040, DiagramFault::None, 0},
        {"reversed limits", Bench({20}).Real(29, 2).Real(30, -3), 7040, DiagramFault::None, 0},
        {"stops after the last value", Bench({20}), 6916, DiagramFault::None, 0},
        {"longer, filler not zero", filler, 9000, DiagramFault::None, 0},
        {"any value in the flags", Bench({20}).Int(48, 40).Int(49, -7).Int(55, 32767), 7040, DiagramFault::None, 0},
        {"empty", Bench({}), 0, DiagramFault::TooShort, 0},
        {"truncated", Bench({20}), 6915, DiagramFault::TooShort, 0},
        {"wrong tag on a box", Bench({20}).Int(3, 1, 3), 7040, DiagramFault::BadTag, 3},
        {"wrong tag on a flag", Bench({20}).Int(47, 1, 0x0102), 7040, DiagramFault::BadTag, 47},
        {"wrong tag on the last record", Bench({20}).Int(55, 0, 0), 7040, DiagramFault::BadTag, 55},
        {"box neither 0 nor 1", Bench({20}).Box(22, 2), 7040, DiagramFault::BadBox, 22},
        {"box -1", Bench({20}).Box(1, -1), 7040, DiagramFault::BadBox, 1},
        {"NaN", Bench({20}).Real(37, kNaN), 7040, DiagramFault::NotFinite, 37},
        {"infinite colour", Bench({20}).Real(54, -kInf), 7040, DiagramFault::NotFinite, 54},
        {"equal limits", Bench({20}).Real(29, 0.5f).Real(30, 0.5f), 7040, DiagramFault::EqualLimits, 30},
        {"zero scale", Bench({20}).Real(33, 0), 7040, DiagramFault::BadScale, 33},
        {"negative scale", Bench({20}).Real(33, -860), 7040, DiagramFault::BadScale, 33},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Diagram d;
        // A sentinel that a refused file must leave in place, which proves the decoder writes
        // nothing unless the whole file passes.
        d.real[kKyRecord] = 12345; // untouched by a refused file
        const DiagramCheck check = DecodeDiagram(c.file.b.data(), c.size, d);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.record, c.record);
        if (c.fault != DiagramFault::None) {
            EXPECT_EQ(d.real[kKyRecord], 12345);
            EXPECT_FALSE(RefusalReason(check).empty());
            continue;
        }
        // Read back exactly, and written again as the canonical 7040 bytes with zero filler.
        EXPECT_EQ(d.integer[20], 1);
        EXPECT_EQ(d.real[kKyRecord], 860);
        // The canonical form is the first 7040 bytes with bytes 4 to 127 of each record zeroed.
        // This covers the 6916-byte case too, because its buffer still holds 7040 bytes.
        std::vector<unsigned char> canonical(c.file.b.begin(), c.file.b.begin() + 7040);
        for (std::size_t k = 0; k < canonical.size(); ++k)
            if (k % 128 >= 4)
                canonical[k] = 0;
        EXPECT_EQ(EncodeDiagram(d), canonical);
    }
    // The reasons name what was found.
    Diagram d;
    // Both reasons quote the numbers found: the actual length, or the box's value and its record.
    EXPECT_EQ(RefusalReason(DecodeDiagram(Bench({20}).b.data(), 6915, d)),
              "il est trop court pour être un schéma du banc d'optique (6915 octets au lieu de 7040)");
    EXPECT_EQ(RefusalReason(DecodeDiagram(Bench({20}).Box(22, 2).b.data(), 7040, d)),
              "ce n'est pas un schéma du banc d'optique (la case de l'enregistrement 22 vaut 2 au lieu de 0 ou 1)");
}

BenchState DefaultBench()
{
    BenchState s;
    // Loaded with 1000 and 344 and then reset to the defaults that the next test compares against
    // Bench({20}).
    LoadBench(s, 1000, 344);
    ResetBench(s);
    return s;
}

TEST(DiagramFile, TheDefaultsWithLensOneGiveTheDocumentedBytes)
{
    BenchState s = DefaultBench();
    s.element[1].active = true;
    SetRayColours(s);
    DiagramBoxes boxes{};
    boxes[10] = boxes[11] = boxes[12] = boxes[20] = 1;
    Diagram d;
    // Boxes 10, 11 and 12 match the ticks Bench gives at start, and box 20 is lens 1.
    ASSERT_TRUE(DiagramOfBench(s, boxes, d).Accepted());
    const std::vector<unsigned char> bytes = EncodeDiagram(d);
    ASSERT_EQ(bytes.size(), 7040u);
    const unsigned char record20[] = {0x02, 0x00, 0x01, 0x00};
    EXPECT_EQ(std::memcmp(bytes.data() + 19 * 128, record20, 4), 0);
    // Starts at 1 so that reading 0.0f from record 36 shows the copy really overwrote it.
    float f = 1;
    std::memcpy(&f, bytes.data() + 35 * 128, 4);
    EXPECT_EQ(f, 0.0f);
    std::memcpy(&f, bytes.data() + 36 * 128, 4);
    EXPECT_EQ(f, 0.2f);
    // A float 0.2 widened to double is not 0.2. A reload therefore gives back this value, not the
    // typed one.
    EXPECT_EQ(static_cast<double>(f), 0.20000000298023224); // what a reload gives back

    // Saved, then read back: the same diagram.
    Diagram back;
    ASSERT_TRUE(DecodeDiagram(bytes.data(), bytes.size(), back).Accepted());
    EXPECT_TRUE(back == d);
    // The window's defaults with lens 1 encode to exactly the bytes built by hand in Bench({20}).
    EXPECT_EQ(bytes, Bench({20}).b);
}

TEST(DiagramFile, NothingIsWrittenThatTheReaderWouldRefuse)
{
    const DiagramBoxes boxes{};
    struct Row {
        const char *what;
        void (*change)(BenchState &);
        DiagramFault fault;
        int record;
    } rows[] = {
        {"a size beyond single precision", [](BenchState &s) { s.objectSize = 1e39; }, DiagramFault::TooLarge, 35},
        {"a radius beyond it", [](BenchState &s) { s.element[2].radius = -4e38; }, DiagramFault::TooLarge, 41},
        {"limits that meet once rounded",
         [](BenchState &s) {
             // Both limits round to 1.0f in single precision, so the writer refuses them as equal
             // at record 30, just as the reader would.
             s.xMin = 1;
             s.xMax = 1 + 1e-9;
         },
         DiagramFault::EqualLimits, 30},
        {"a scale that rounds to nothing", [](BenchState &s) { s.ky = 1e-50; }, DiagramFault::BadScale, 33},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        BenchState s = DefaultBench();
        r.change(s);
        Diagram d;
        // The sentinel 7 must survive a refusal: a diagram that cannot be saved is never half
        // filled.
        d.real[kKyRecord] = 7;
        const DiagramCheck check = DiagramOfBench(s, boxes, d);
        EXPECT_EQ(check.fault, r.fault);
        EXPECT_EQ(check.record, r.record);
        EXPECT_EQ(d.real[kKyRecord], 7);
        EXPECT_FALSE(SaveRefusalReason(check).empty());
    }
}

TEST(DiagramFile, LoadedValuesAndTheInclinationOfAnObjectAtInfinity)
{
    struct Row {
        float position, size;
        bool atInfinity;
        float inclination;
    } rows[] = {
        {-1000, 100, true, 0.1f},
        {-1000, -250, true, -0.25f},
        {0, 100, true, 0}, // on the origin: no finite inclination
        {0, 0, true, 0},
        {1e-30f, 3e38f, true, 0}, // beyond single precision
        {-1000, 100, false, 0.5f}, // a finite object leaves it as it was
    };
    for (const Row &r : rows) {
        BenchState s = DefaultBench();
        s.inclination = 0.5f;
        s.retinaDistance = 0.2f;
        Diagram d;
        // Record 48 is set to 40, well beyond the number of elements, to check the clamp below.
        const FileBytes f = Bench({20}).Real(34, r.position).Real(35, r.size).Int(48, 40).Int(49, 0);
        ASSERT_TRUE(DecodeDiagram(f.b.data(), f.b.size(), d).Accepted());
        // With the object at infinity, the expected inclination is its size over its distance from
        // the origin: 100 at -1000 gives 0.1, and -250 gives -0.25. A position of 0, or a ratio
        // too large for a float, gives 0.
        ApplyDiagramValues(d, r.atInfinity, s);
        EXPECT_EQ(s.inclination, r.inclination) << r.position << " " << r.size;
        EXPECT_EQ(s.objectPosition, static_cast<double>(r.position));
        EXPECT_EQ(s.retinaDistance, 0.2f); // not stored, kept
        EXPECT_EQ(s.element[1].focalLength, static_cast<double>(0.2f));
        EXPECT_EQ(s.rayColours[2], 65280u);
        // A step count beyond the elements is brought back within them.
        s.element[1].active = true;
        ComputeImageChain(s);
        // With only lens 1 active, the step count of 40 is brought down to 1.
        EXPECT_EQ(s.stepCount, 1);
    }
}

// A file system corner of its own for the reader's cases.
struct ReaderTest : ::testing::Test {
    std::string dir;
    ReaderTest()
    {
        // mkdtemp replaces the X's in place and creates a fresh directory, so each test gets its
        // own.
        char pattern[] = "/tmp/orvelane-diagram-XXXXXX";
        dir = mkdtemp(pattern);
    }
    // The path is quoted so that the shell removes the whole directory in one command.
    ~ReaderTest() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string Write(const std::string &name, const std::vector<unsigned char> &bytes)
    {
        const std::string path = dir + "/" + name;
        // Binary mode keeps the bytes exactly as given, and the stream closes at the end of the
        // statement.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

TEST_F(ReaderTest, OnlyRegularFilesAndNoMoreThanADiagram)
{
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ReadDiagramBytes(Write("banc.opt", Bench({20}).b), bytes).Accepted());
    EXPECT_EQ(bytes, Bench({20}).b);

    // A 1 MiB file is accepted, but only the first 7040 bytes are read.
    std::vector<unsigned char> huge(1 << 20, 0x5A);
    EXPECT_TRUE(ReadDiagramBytes(Write("grand.opt", huge), bytes).Accepted());
    EXPECT_EQ(bytes.size(), 7040u);

    // The reader does not check length: a 3-byte file passes here and is refused later by
    // DecodeDiagram.
    EXPECT_TRUE(ReadDiagramBytes(Write("court.opt", {1, 2, 3}), bytes).Accepted());
    EXPECT_EQ(bytes.size(), 3u);

    EXPECT_EQ(ReadDiagramBytes(dir + "/absent.opt", bytes).fault, DiagramFault::Missing);
    // A directory is not a regular file, so it is refused before any read.
    EXPECT_EQ(ReadDiagramBytes(dir, bytes).fault, DiagramFault::NotRegular);
    // A pipe with nobody writing to it is refused at once rather than waited on.
    const std::string fifo = dir + "/tube.opt";
    // A FIFO that nobody writes to would block an open for reading. The test proves it is refused
    // from its type alone.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadDiagramBytes(fifo, bytes).fault, DiagramFault::NotRegular);
    EXPECT_EQ(ReadDiagramBytes("/dev/zero", bytes).fault, DiagramFault::NotRegular);
    // After a refusal the output holds nothing, not the 3 bytes read earlier.
    EXPECT_TRUE(bytes.empty());
}

} // namespace
