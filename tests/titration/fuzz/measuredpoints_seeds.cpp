// Writes the starting inputs of the measured-point fuzzer into a folder: tables as spreadsheets,
// loggers and web pages give them, and the hostile ones met in class or made on purpose (long
// lines of quotes, numbers beyond a double's range, direction marks, other encodings), so that
// mutations start from both.
#include <cstdio>
#include <string>

namespace {

void Write(const std::string &folder, const std::string &name, const std::string &bytes)
{
    const std::string path = folder + "/" + name;
    if (std::FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The text as UTF-16, little end first, with or without its byte-order mark (ASCII only).
std::string Utf16(const std::string &text, bool mark)
{
    std::string out = mark ? std::string("\xFF\xFE") : std::string();
    for (const char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string classTable = "V (mL);pH\n0;2,9\n2;4,15\n5;4,8\n8;5,35\n9;5,7\n10;8,3\n12;11,2\n";
    Write(folder, "semicolons.csv", classTable);
    Write(folder, "tabs-crlf.txt", "V\tpH\r\n1,5\t3,25\r\n2\t3,5\r\n");
    Write(folder, "commas.csv", "V (mL), pH\n 1.5 , 3.25 \n2,3.5\n");
    Write(folder, "blanks.txt", "V (mL)   pH\n0 0,99\n1   1,08\n  2 1,2  \n");
    Write(folder, "quoted.csv", "\"V (mL)\",\"pH\"\n\"1,5\",\"3,25\"\n\"2\",\"a \"\"b\"\"\"\n");
    Write(folder, "export.csv", "V (mL);pH;dpH/dV (mL⁻¹);% CH3COOH;% CH3COO-\n0,5;3,5;;90;10\n1;3,9;0,8;80;20\n");
    Write(folder, "bom.csv", "\xEF\xBB\xBF" + classTable);
    Write(folder, "utf16-mark.txt", Utf16("V\tpH\n1,5\t3\n", true));
    Write(folder, "utf16-no-mark.txt", Utf16("V;pH\n1;3\n", false));
    Write(folder, "windows-1252.csv", "Volume vers\xE9 (mL);pH\n1;3\n");
    Write(folder, "one-column.csv", "pH\n0,99\n1,08\n");
    Write(folder, "out-of-scale.csv", "V;pH\n-3;4\n1;25\n");
    Write(folder, "mixed.csv", "V;pH\n1;3\n5\t4,8\n5 4,8\n");
    Write(folder, "direction-marks.csv", "V;pH\n1;sept\u202E ou huit\u2066\n\u200F2;\u061C3\n");
    // Bytes that are no character on either side of a mark: left out, the mark must not join them
    // into another one (found by this fuzzer).
    Write(folder, "direction-marks-joined.csv", "V;pH\n1;sept\u202E ou it\xE2\x81\u202A\xA6\x80\x8F\u061C");
    Write(folder, "binary.bin", std::string("PK\x03\x04\0\0;1\n\x89PNG\r\n\x1a\n", 17));
    // Numbers beyond a double's range.
    Write(folder, "huge.csv", "V;pH\n0;2,9\n1e400;4,8\n-1e400;1e999\n1E-400;1e308\n10;8,7\n");
    Write(folder, "digits.csv", "V;pH\n" + std::string(100000, '7') + ";7\n0," + std::string(1000, '0') + "1;7\n");
    // Lines of quotes: after a letter, alone (an even and an odd number), and between cells.
    Write(folder, "quotes-after-x.csv", "V;pH\nx" + std::string(60000, '"') + ";7\n");
    Write(folder, "quotes-even.csv", "V;pH\n" + std::string(40000, '"') + ";7\n");
    Write(folder, "quotes-odd.csv", "V;pH\n" + std::string(40001, '"') + ";7\n1;2\n");
    Write(folder, "quotes-cells.csv", std::string(2000, '"') + ";" + std::string(2000, '"') + "\n");
    return 0;
}
