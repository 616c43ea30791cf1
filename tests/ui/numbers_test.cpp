#include "ui/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace num;

TEST(NumberToText, DoubleTable)
{
    const struct { double value; const char *text; } cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},  // negative zero is not below zero
        {3.0, " 3"},
        {123.5, " 123.5"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {-0.001, "-.001"},
        {0.0001, " .0001"},          // exponent -4: still fixed
        {0.00001, " 1E-05"},         // exponent -5: scientific
        {0.000015, " 1.5E-05"},
        {2e16, " 2E+16"},
        {1e15, " 1E+15"},            // exponent 15 reaches the 15 digits
        {999999999999999.0, " 999999999999999"},
        {9999999999999999.0, " 1E+16"},  // rounds up to 16 digits before placing the point
        {0.1, " .1"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {0.1 + 0.2, " .3"},          // 0.30000000000000004 has 17 digits
        {6861.6568, " 6861.6568"},
        {-1e-300, "-1E-300"},
        {1.5e300, " 1.5E+300"},
        {25.0, " 25"},
        {2.5, " 2.5"},
        {100.0, " 100"},
        {123456789012345.6, " 123456789012346"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberToText(c.value), c.text) << "value " << c.value;
}

TEST(NumberToText, FloatKeepsSevenDigits)
{
    const struct { float value; const char *text; } cases[] = {
        {0.1F, " .1"},              // 0.100000001490116 in binary
        {1.0F / 3.0F, " .3333333"},
        {1234567.0F, " 1234567"},
        {12345678.0F, " 1.234568E+07"},  // 8 digits: exponent 7 reaches the 7 digits
        {1e7F, " 1E+07"},
        {0.00001F, " 1E-05"},
        {-2.5F, "-2.5"},
        {6.67e-11F, " 6.67E-11"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberToText(c.value), c.text) << "value " << c.value;
}

TEST(NumberToLocalText, FrenchCaptions)
{
    EXPECT_EQ(NumberToLocalText(0.5), "0,5");
    EXPECT_EQ(NumberToLocalText(-0.25), "-0,25");
    EXPECT_EQ(NumberToLocalText(0.0), "0");
    EXPECT_EQ(NumberToLocalText(12.0), "12");
    EXPECT_EQ(NumberToLocalText(6.67e-11), "6,67E-11");
    EXPECT_EQ(NumberToLocalText(1234.5), "1234,5");
    EXPECT_EQ(NumberToLocalText(0.1F), "0,1");
}

TEST(TextToNumber, ReadsTheLongestNumberPrefix)
{
    const struct { const char *text; double value; } cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {",5", 0.0},
        {"12.5 cm", 12.5},
        {"3,7", 3.7},    // a comma between digits is the decimal point, as French pupils write it
        {"0,05", 0.05},
        {"1,5", 1.5},
        {"12,5 cm", 12.5},
        {"-0,25", -0.25},
        {"2,5E3", 2500.0},
        {"1 , 5", 1.5},  // blanks are skipped around it as anywhere
        {"3,", 3.0},     // a comma not followed by a digit ends the number
        {"-,5", 0.0},
        {"1,5,3", 1.5},
        {"1.5,3", 1.5},  // one decimal point only
        {"1,2.3", 1.2},
        {"1 5", 15.0},   // blanks are skipped anywhere
        {"  -2.5", -2.5},
        {"- 2", -2.0},
        {"+.5", 0.5},
        {"-.25", -0.25},
        {".", 0.0},
        {"-", 0.0},
        {"1E-05", 0.00001},
        {"1e3", 1000.0},
        {"2.5D2", 250.0},
        {"1E", 1.0},     // an exponent without digits is not part of the number
        {"1E+", 1.0},
        {"7.", 7.0},
        {"1.2.3", 1.2},
        {"\t4\n2", 42.0},
        {" 25", 25.0},
        {"1E-400", 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, OutOfRangeValuesAreUnreadable)
{
    // A value too large for a double cannot be read: 0, like any unreadable text, so that a window
    // refuses it as it refuses "abc". A value too small is 0 of its sign, however it is written.
    const std::string tinyWithoutExponent = "0." + std::string(400, '0') + "1";
    const std::string hugeWithNegativeExponent = "1" + std::string(400, '0') + "e-1";
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1E999", 0.0},           {"-1E999", -0.0},        {"1e400", 0.0},     {"-1e400", -0.0},
        {"1,5e400", 0.0},         {std::string(10000, '9'), 0.0},
        {"1e-400", 0.0},          {"-1e-400", -0.0},       {"1D400", 0.0},     {"1e99999999999999999999", 0.0},
        {tinyWithoutExponent, 0.0}, {"-" + tinyWithoutExponent, -0.0},
        {hugeWithNegativeExponent, 0.0}, {"-" + hugeWithNegativeExponent, -0.0},
        {"0.00000" + std::string(400, '0') + "5e+10", 0.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()}, // the largest double is read
    };
    for (const auto &c : cases) {
        const double v = TextToNumber(c.text);
        EXPECT_EQ(v, c.value) << c.text.substr(0, 40);
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text.substr(0, 40);
    }
}

TEST(TextToNumberInRange, SaysWhenANumberIsTooLargeInsteadOfReadingZero)
{
    const std::string hugeWithNegativeExponent = "1" + std::string(400, '0') + "e-1";
    const struct {
        std::string text;
        bool inRange;
        double value;
    } cases[] = {
        {"1e400", false, 0},         {"-1e400", false, 0},          {"1E999", false, 0},
        {"1,5e400", false, 0},       {std::string(100000, '9'), false, 0},
        {hugeWithNegativeExponent, false, 0}, {"1e99999999999999999999", false, 0},
        {"0.00000" + std::string(400, '0') + "5e+10", true, 0}, // too small: 0, as a field reads it
        {"1e-400", true, 0},         {"1e-99999999999999999999", true, 0},
        {"1.7976931348623157e308", true, std::numeric_limits<double>::max()},
        {"7,25", true, 7.25},        {"abc", true, 0}, // unreadable text is 0 here as in the fields
    };
    for (const auto &c : cases) {
        double value = -1;
        EXPECT_EQ(TextToNumberInRange(c.text, value), c.inRange) << c.text.substr(0, 40);
        EXPECT_EQ(value, c.value) << c.text.substr(0, 40);
        EXPECT_EQ(TextToNumber(c.text), c.inRange ? c.value : 0.0) << c.text.substr(0, 40); // fields unchanged
    }
}

TEST(NumberToPlainLocalText, OneWayOfWritingForNumbersOfEverySize)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.00001, "0,00001"}, {0.0001, "0,0001"}, {2.5e-5, "0,000025"}, {0.1, "0,1"}, {25, "25"},
        {-0.00005, "-0,00005"}, {2.5e6, "2500000"}, {1e20, "100000000000000000000"}, {1e-10, "0,0000000001"},
        {0, "0"}, {1e-11, "1E-11"}, {1e21, "1E+21"}, // beyond, the text would run to many digits
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberToPlainLocalText(c.value), c.text) << c.value;
}

TEST(TextToNumber, ReadsBackWhatNumberToTextWrites)
{
    // Every value with at most 15 significant digits survives the round trip exactly.
    for (double v : {0.0, 0.5, -0.25, 1e-5, 2e16, 123.456, 6358.39, -0.001, 8233.99})
        EXPECT_EQ(TextToNumber(NumberToText(v)), v) << v;
}

TEST(Rounding, HalfEvenToDecimals)
{
    const struct { double x; int n; double rounded; } cases[] = {
        {2.5, 0, 2.0},  {3.5, 0, 4.0},   {-2.5, 0, -2.0}, {0.125, 2, 0.12},
        {0.375, 2, 0.38}, {2.675, 2, 2.67},  // 2.675 is stored just below the tie
        {4.75, 1, 4.8}, {4.65, 1, 4.7},     // 4.65 is stored just above
        {-1.25, 1, -1.2}, {12.3456, 0, 12.0}, {5.1949, 1, 5.2}, {0.0, 3, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.x, c.n), c.rounded) << c.x << " to " << c.n;
    EXPECT_FLOAT_EQ(RoundHalfEven(0.125F, 2), 0.12F);
    EXPECT_FLOAT_EQ(RoundHalfEven(2.5F, 0), 2.0F);
}

TEST(Rounding, ToIntegerTiesToEven)
{
    const struct { double x; int value; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {-1.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-7.7, -8}, {1139.0, 1139},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundToInteger(c.x), c.value) << c.x;
    EXPECT_EQ(RoundToInteger(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToInteger(std::nan("")), 0);
    EXPECT_EQ(RoundToInteger16(40000.0), 32767);
    EXPECT_EQ(RoundToInteger16(-32768.4), -32768);
}

TEST(Rounding, FloorGoesDown)
{
    EXPECT_EQ(Floor(-2.5), -3.0);
    EXPECT_EQ(Floor(2.5), 2.0);
    EXPECT_EQ(Floor(3430.2), 3430.0);
}
