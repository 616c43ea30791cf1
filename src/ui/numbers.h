// Number conversions and rounding shared by every window and model. Plain C++, no Qt: the models
// link this too. Every number the user sees or types passes through these functions, so that a
// value is written and read the same way everywhere in the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace num {

// Text of a number as the program shows it in its fields: a leading blank for 0 or more, a minus
// sign otherwise, a full stop as decimal point and no 0 before it (" .5", "-.25"), the shortest
// form with at most 15 significant digits (7 for a float), and the scientific form "1E-05",
// " 2E+16" when the decimal exponent is below -4 or reaches that number of digits.
std::string NumberToText(double value);
std::string NumberToText(float value);

// The same digits as NumberToText, written the French way for captions: no leading blank, a 0
// before the decimal comma ("0,5", "-0,25", "6,67E-11").
std::string NumberToLocalText(double value);
std::string NumberToLocalText(float value);

// NumberToLocalText without the scientific form, for numbers of different sizes read side by side
// in one line: "0,00001", "0,0001", "25", "2500000". Beyond 1E-10 and 1E+20 the scientific form
// stays, so that no text runs to hundreds of digits.
std::string NumberToPlainLocalText(double value);

// Reads the longest prefix of text that forms a decimal number: optional sign, digits, one decimal
// point, an optional exponent written with E or D; blanks, tabs and line feeds are skipped anywhere.
// The decimal point is a full stop, or a comma between two digits ("3,7" and "3.7" both give 3.7);
// any other comma ends the number (",5" gives 0). No digits give 0. Never fails: a number too large
// for a double cannot be read and gives 0 like any other unreadable text; one too small gives 0.
double TextToNumber(std::string_view text);

// TextToNumber for a number in a table: the same reading, but a number too large for a double
// ("1e400", "-1e999", a hundred thousand digits) gives false instead of 0, so that the table can
// name the cell rather than take it for 0. The typed fields keep TextToNumber.
bool TextToNumberInRange(std::string_view text, double &value);

// x rounded to n decimals (n >= 0); an exact tie goes to the even last digit (0.125 gives 0.12).
// The tie is decided on the exact binary value of x, so 2.675 (stored just below) gives 2.67.
double RoundHalfEven(double x, int n);
float RoundHalfEven(float x, int n);

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Every real assigned to an
// integer goes through this, never through truncation. Values beyond the range of the result are
// held at its ends, and NaN gives 0, so that no conversion is undefined.
std::int32_t RoundToInteger(double x);
std::int16_t RoundToInteger16(double x);

// The largest whole number not above x (-2.5 gives -3).
double Floor(double x);

} // namespace num
