#include "core/Numbers.h"

#include "core/RuntimeError.h"
#include "core/Text.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zel {

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

double roundHalfEven(double x) {
    double r = std::round(x);  // half away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5)
        r = 2.0 * std::round(x / 2.0);
    return r;
}

int16_t CInt(double x) { return toInteger(x); }
int32_t CLng(double x) { return toLong(x); }

float toSingle(double x) {
    if (!(std::fabs(x) <= static_cast<double>(std::numeric_limits<float>::max())))
        raiseError(ErrorNumber::Overflow);
    return static_cast<float>(x);
}

double decimalOfSingle(float x) {
    if (!std::isfinite(x))
        return x;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, x);  // shortest that reads back as x
    assert(written.ec == std::errc());
    double decimal = x;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

namespace {

constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;

// |x| as decimal digits: |x| = 0.d1d2d3... x 10^point, at most `significant`
// digits, no leading or trailing zeros ("" for zero).
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal decimalOf(double x, int significant) {
    Decimal d;
    if (x == 0.0)
        return d;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(x));
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    d.point = std::atoi(p + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Adds one unit in the last place of a digit string; returns true when the
// string grew by a digit ("99" -> "100").
bool increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// round(|x| x 10^decimals) half away from zero, as a digit string without
// leading zeros ("" for zero).
std::string scaledRounded(const Decimal& d, int decimals) {
    int kept = d.point + decimals;
    if (d.digits.empty() || kept < 0)
        return {};
    std::string m = d.digits.substr(0, static_cast<size_t>(std::min<int>(kept, static_cast<int>(d.digits.size()))));
    bool up = static_cast<int>(d.digits.size()) > kept && d.digits[static_cast<size_t>(kept)] >= '5';
    if (static_cast<int>(m.size()) < kept)
        m.append(static_cast<size_t>(kept) - m.size(), '0');
    if (up)
        increment(m);
    size_t nonZero = m.find_first_not_of('0');
    return nonZero == std::string::npos ? std::string() : m.substr(nonZero);
}

struct Mask {
    int intZeros = 0, intDigits = 0;    // "0" and all placeholders before the point
    int fracZeros = 0, fracDigits = 0;  // the same after the point
    bool point = false;
    bool exponent = false, exponentPlus = false;
    int exponentZeros = 0;
};

Mask parseMask(const std::string& text) {
    Mask m;
    bool afterPoint = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if ((c == 'E' || c == 'e') && i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) {
            m.exponent = true;
            m.exponentPlus = text[i + 1] == '+';
            for (size_t j = i + 2; j < text.size(); ++j)
                if (text[j] == '0' || text[j] == '#')
                    ++m.exponentZeros;
            break;
        }
        if (c == '.' && !afterPoint) {
            afterPoint = m.point = true;
        } else if (c == '0' || c == '#') {
            int& all = afterPoint ? m.fracDigits : m.intDigits;
            int& zeros = afterPoint ? m.fracZeros : m.intZeros;
            ++all;
            if (c == '0')
                ++zeros;
        }
    }
    return m;
}

// Removes the final digits that only "#" placeholders asked for.
void trimOptionalDecimals(std::string& fraction, int zeros) {
    while (static_cast<int>(fraction.size()) > zeros && fraction.back() == '0')
        fraction.pop_back();
}

std::string formatFixed(double value, const Mask& mask, int significant) {
    std::string m = scaledRounded(decimalOf(value, significant), mask.fracDigits);
    size_t fracLength = static_cast<size_t>(mask.fracDigits);
    std::string integer, fraction;
    if (m.size() > fracLength) {
        integer = m.substr(0, m.size() - fracLength);
        fraction = m.substr(m.size() - fracLength);
    } else {
        fraction = std::string(fracLength - m.size(), '0') + m;
    }
    if (static_cast<int>(integer.size()) < mask.intZeros)
        integer.insert(0, static_cast<size_t>(mask.intZeros) - integer.size(), '0');
    trimOptionalDecimals(fraction, mask.fracZeros);
    std::string text = (value < 0 && !m.empty()) ? "-" : "";
    text += integer;
    if (mask.point)
        text += "." + fraction;
    return text;
}

std::string formatExponent(double value, const Mask& mask, int significant) {
    int integerDigits = std::max(mask.intDigits, 1);
    int total = integerDigits + mask.fracDigits;
    Decimal d = decimalOf(value, significant);
    std::string m;
    int exponent = 0;
    if (d.digits.empty()) {
        m.assign(static_cast<size_t>(total), '0');
    } else {
        m = d.digits.substr(0, static_cast<size_t>(std::min<int>(total, static_cast<int>(d.digits.size()))));
        bool up = static_cast<int>(d.digits.size()) > total && d.digits[static_cast<size_t>(total)] >= '5';
        m.append(static_cast<size_t>(total) - m.size(), '0');
        exponent = d.point - integerDigits;
        if (up && increment(m)) {
            m.pop_back();
            ++exponent;
        }
    }
    std::string integer = m.substr(0, static_cast<size_t>(integerDigits));
    std::string fraction = m.substr(static_cast<size_t>(integerDigits));
    trimOptionalDecimals(fraction, mask.fracZeros);
    std::string text = (value < 0 && !d.digits.empty()) ? "-" : "";
    text += integer;
    if (mask.point)
        text += "." + fraction;
    text += 'E';
    if (exponent < 0)
        text += '-';
    else if (mask.exponentPlus)
        text += '+';
    std::string e = std::to_string(std::abs(exponent));
    if (static_cast<int>(e.size()) < mask.exponentZeros)
        e.insert(0, static_cast<size_t>(mask.exponentZeros) - e.size(), '0');
    return text + e;
}

std::string plainTextOf(double value, int significant) {
    checkedFinite(value);
    Decimal d = decimalOf(value, significant);
    if (d.digits.empty())
        return "0";
    std::string sign = value < 0 ? "-" : "";
    int exponent = d.point - 1;
    if (exponent < -4 || exponent >= significant) {
        std::string text = sign + d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            text += "." + d.digits.substr(1);
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2)
            e.insert(0, 1, '0');
        return text + "E" + (exponent < 0 ? "-" : "+") + e;
    }
    std::string text = sign;
    if (d.point <= 0) {
        text += "0." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    } else if (static_cast<int>(d.digits.size()) <= d.point) {
        text += d.digits + std::string(static_cast<size_t>(d.point) - d.digits.size(), '0');
    } else {
        text += d.digits.substr(0, static_cast<size_t>(d.point)) + "." +
                d.digits.substr(static_cast<size_t>(d.point));
    }
    return text;
}

std::string formatWith(double value, const std::string& mask, int significant) {
    checkedFinite(value);
    if (mask.empty())
        return plainTextOf(value, significant);
    if (mask.find_first_not_of('@') == std::string::npos) {
        std::string text = plainTextOf(value, significant);
        if (text.size() < mask.size())
            text.insert(0, mask.size() - text.size(), ' ');
        return text;
    }
    Mask m = parseMask(mask);
    return m.exponent ? formatExponent(value, m, significant) : formatFixed(value, m, significant);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The number at the start of the text with Val's grammar, blanks removed:
// sign, integer digits, fraction digits and exponent, and how far it went.
struct Parsed {
    bool negative = false;
    std::string integer, fraction;
    bool hasExponent = false;
    bool exponentNegative = false;
    std::string exponent;
    size_t end = 0;  // characters of the blank-free text that belong to the number
    bool anyDigit() const { return !integer.empty() || !fraction.empty(); }
};

Parsed parseLeading(const std::string& text) {
    std::string s;
    for (char c : text)
        if (!isBlank(c))
            s += c;
    Parsed p;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        p.negative = s[i++] == '-';
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        p.integer += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            p.fraction += s[i++];
    }
    if (!p.anyDigit())
        return p;
    p.end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negative = s[j++] == '-';
        std::string digits;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            digits += s[j++];
        if (!digits.empty()) {
            p.hasExponent = true;
            p.exponentNegative = negative;
            p.exponent = digits;
            p.end = j;
        }
    }
    if (p.end == s.size())
        p.end = std::string::npos;  // the whole text
    return p;
}

}  // namespace

std::string Format(double value, const std::string& mask) {
    return formatWith(value, mask, DoubleDigits);
}

std::string Format(float value, const std::string& mask) {
    return formatWith(static_cast<double>(value), mask, SingleDigits);
}

std::string plainText(double value) { return plainTextOf(value, DoubleDigits); }
std::string plainText(float value) { return plainTextOf(static_cast<double>(value), SingleDigits); }

NumberReading readLeadingNumber(const std::string& text) {
    Parsed p = parseLeading(text);
    NumberReading r;
    if (!p.anyDigit())
        return r;
    std::string normal = (p.integer.empty() ? "0" : p.integer) + "." + p.fraction + "0";
    if (p.hasExponent)
        normal += std::string("e") + (p.exponentNegative ? "-" : "") + p.exponent;
    double value = 0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a Double: an overflow, or an underflow that reads 0.
        if (!(p.hasExponent && p.exponentNegative))
            raiseError(ErrorNumber::Overflow);
        value = 0;
    }
    r.value = p.negative ? -value : value;
    r.whole = p.end == std::string::npos;
    return r;
}

double Val(const std::string& text) { return readLeadingNumber(text).value; }

std::optional<double> readWholeNumber(const std::string& text) {
    const std::string number = TrimField(text);
    if (number.empty())
        return std::nullopt;
    // Val skips blanks anywhere; here a blank inside splits two numbers.
    if (std::any_of(number.begin(), number.end(), isBlank))
        return std::nullopt;
    const Parsed p = parseLeading(number);
    if (!p.anyDigit() || p.end != std::string::npos)
        return std::nullopt;
    try {
        return readLeadingNumber(number).value;
    } catch (const RuntimeError& e) {
        if (e.number() != ErrorNumber::Overflow)
            throw;
        return p.negative ? -HUGE_VAL : HUGE_VAL;
    }
}

int compareVersions(const std::string& a, const std::string& b) {
    auto normal = [](const std::string& text) {
        Parsed p = parseLeading(text);
        size_t nonZero = p.integer.find_first_not_of('0');
        p.integer = nonZero == std::string::npos ? "" : p.integer.substr(nonZero);
        while (!p.fraction.empty() && p.fraction.back() == '0')
            p.fraction.pop_back();
        if (p.integer.empty() && p.fraction.empty())
            p.negative = false;
        return p;
    };
    Parsed x = normal(a), y = normal(b);
    auto magnitude = [](const Parsed& u, const Parsed& v) {
        if (u.integer.size() != v.integer.size())
            return u.integer.size() < v.integer.size() ? -1 : 1;
        if (int c = u.integer.compare(v.integer))
            return c < 0 ? -1 : 1;
        if (int c = u.fraction.compare(v.fraction))
            return c < 0 ? -1 : 1;
        return 0;
    };
    if (x.negative != y.negative)
        return x.negative ? -1 : 1;
    int m = magnitude(x, y);
    return x.negative ? -m : m;
}

}  // namespace zel
