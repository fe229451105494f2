#pragma once
// The run-time errors of the old platform, which the error handling of the
// procedures counts on: a division by zero, the root of a negative number, an
// Integer overflow and an index out of bounds stop the procedure, and its
// handler shows "[Procedure]:" with the error text and returns a neutral value.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zel {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

namespace ErrorNumber {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int InputPastEndOfFile = 62;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidPicture = 481;
}  // namespace ErrorNumber

[[noreturn]] void raiseError(int number);
// The same error with what and where it happened: its text is the error text,
// ": " and the detail ("Path/File access error: /p/x.ZEL: Permission denied").
[[noreturn]] void raiseError(int number, const std::string& detail);
// The old platform's text of an error number.
std::string errorText(int number);

// a / b, raising "Division by zero" where the result would not be finite.
double checkedDivide(double a, double b);
// sqrt(x), raising "Invalid procedure call or argument" for x < 0.
double checkedSqrt(double x);
// x^y, raising for a result that is not a finite number.
double checkedPow(double x, double y);
// Raises "Overflow" unless x is a finite number (a NaN or an infinity never
// reaches a result, a note or a file).
double checkedFinite(double x);
// Narrowing to the 2-byte Integer and 4-byte Long of the old platform, with
// round half to even as its conversion did; raises "Overflow" out of range.
int16_t toInteger(double x);
int32_t toLong(double x);

}  // namespace zel
