#include "core/RuntimeError.h"

#include <cmath>
#include <limits>

namespace zel {

namespace {

const char* textOf(int number) {
    switch (number) {
    case ErrorNumber::InvalidCall: return "Invalid procedure call or argument";
    case ErrorNumber::Overflow: return "Overflow";
    case ErrorNumber::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorNumber::DivisionByZero: return "Division by zero";
    case ErrorNumber::TypeMismatch: return "Type mismatch";
    case ErrorNumber::FileNotFound: return "File not found";
    case ErrorNumber::InputPastEndOfFile: return "Input past end of file";
    case ErrorNumber::PathFileAccessError: return "Path/File access error";
    case ErrorNumber::PathNotFound: return "Path not found";
    case ErrorNumber::InvalidPicture: return "Invalid picture";
    default: return "Application-defined or object-defined error";
    }
}

template <class Int>
Int narrow(double x) {
    if (!std::isfinite(x))
        raiseError(ErrorNumber::Overflow);
    double r = std::nearbyint(x);  // default rounding mode: half to even
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        raiseError(ErrorNumber::Overflow);
    return static_cast<Int>(r);
}

}  // namespace

void raiseError(int number) { throw RuntimeError(number, textOf(number)); }

void raiseError(int number, const std::string& detail) {
    throw RuntimeError(number, std::string(textOf(number)) + ": " + detail);
}

std::string errorText(int number) { return textOf(number); }

double checkedDivide(double a, double b) {
    if (b == 0.0)
        raiseError(ErrorNumber::DivisionByZero);
    return checkedFinite(a / b);
}

double checkedSqrt(double x) {
    if (x < 0.0 || std::isnan(x))
        raiseError(ErrorNumber::InvalidCall);
    return std::sqrt(x);
}

double checkedPow(double x, double y) {
    double r = std::pow(x, y);
    if (std::isnan(r))
        raiseError(ErrorNumber::InvalidCall);
    return checkedFinite(r);
}

double checkedFinite(double x) {
    if (!std::isfinite(x))
        raiseError(ErrorNumber::Overflow);
    return x;
}

int16_t toInteger(double x) { return narrow<int16_t>(x); }
int32_t toLong(double x) { return narrow<int32_t>(x); }

}  // namespace zel
