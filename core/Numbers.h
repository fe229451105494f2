#pragma once
// Numbers as the old platform computed them, written once for the whole
// program: Int floors, CInt and every rounding "to the even" round half to
// even, Format masks round half away from zero, Val reads the leading number
// with "." alone as decimal mark. Format and Val never depend on the locale.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace zel {

// Int: the largest whole number not above x (Int(-2.5) = -3).
double Int(double x);
// Fix: x without its fraction (Fix(-2.5) = -2).
double Fix(double x);
// Rounding to the nearest whole number, half to the even one (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);
// CInt and CLng: rounding half to even, "Overflow" out of the Integer or Long range.
int16_t CInt(double x);
int32_t CLng(double x);
// A Double kept as a Single (nearest value); "Overflow" beyond the Single range.
float toSingle(double x);
// The decimal a Single stands for, as a Double: the shortest decimal that
// reads back as that Single (12.7f, which is 12.69999980926..., is 12.7). Six
// decimals of the Single itself can miss it: 29.7f is 29.70000076.., written
// 29.700001.
double decimalOfSingle(float x);

// Format with a numeric mask, "." as decimal mark whatever the locale:
//   "0", "0.00", "00.000000"  fixed point; each "0" is a digit always written,
//   "#0", "###0", "0.#"       "#" is a digit written only when significant
//                             (the point of the mask is always written: 20 with
//                             "0.#" gives "20."),
//   "0.000000E+00"            exponent; "E+" always signs the exponent, "E-"
//                             only when negative, its "0"s give the least digits,
//   "@@@@@@@@"                the value's plain text right-aligned in as many
//                             characters as the mask has "@" (a longer text whole).
// Digits are rounded half away from zero on the decimal value of the number
// (its 15 significant digits, 7 for a Single), so 2.675 gives "2.68" with
// "0.00". A value that rounds to zero is written without sign. A NaN or an
// infinity raises "Overflow": it never reaches a file.
std::string Format(double value, const std::string& mask);
std::string Format(float value, const std::string& mask);
template <std::integral T>
std::string Format(T value, const std::string& mask) {
    return Format(static_cast<double>(value), mask);
}

// The plain text of a number as the old platform's conversion to text gave it:
// up to 15 significant digits (7 for a Single), no trailing zeros, "." as
// decimal mark, exponent form below 1E-4 and from 1E15 (1E7 for a Single):
// 0.5 -> "0.5", -3 -> "-3", 0.00001 -> "1E-05".
std::string plainText(double value);
std::string plainText(float value);

// The reading of a number at the start of a text, with Val's rules: blanks,
// tabs and line feeds are skipped anywhere; then an optional sign, digits, one
// ".", digits, and an exponent (E or D, optional sign, digits).
struct NumberReading {
    double value = 0;
    bool whole = false;  // a number, and nothing after it
};
// Raises "Overflow" for a number beyond the range of a Double.
NumberReading readLeadingNumber(const std::string& text);

// Val: the number at the start of the text, 0 when there is none ("12abc" -> 12).
double Val(const std::string& text);

// The number a text holds whole: the blanks around it (TrimField's), nothing
// else. No blank inside ("1 000", "1.4 2"), no second number, no decimal comma
// ("0,03"), nothing after it ("12abc", "0x4"), and an empty text, give none.
// The number itself has Val's grammar (sign, digits, ".", exponent E or D);
// one beyond a Double gives the infinity of its sign, for the caller's range
// to refuse with its line, never a bare "Overflow".
std::optional<double> readWholeNumber(const std::string& text);

// Compares two version texts such as "3.65" and "3.205" as exact decimals
// (the leading number of each, as Val reads it): negative when a < b, 0 when
// equal ("3.650" equals "3.65"), positive when a > b. No binary rounding
// enters the comparison.
int compareVersions(const std::string& a, const std::string& b);

}  // namespace zel
