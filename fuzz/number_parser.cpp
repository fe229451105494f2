// The number reader of the files (Val's rules) and the fixed-width writer of
// every number: what is read and written once reads and writes again to the
// same text; comparing versions is antisymmetric.

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "fuzz/Common.h"

#include <cmath>

using namespace zel;

namespace {

// Written, read and written again: the same text.
void stable(double value, const char* mask) {
    const std::string once = FormaterValeur(value, mask);
    const std::string twice = FormaterValeur(Val(once), mask);
    if (once != twice)
        fuzz::failed("a number written and read back is written differently", once + " / " + twice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::bytesOf(data, size));
    NumberReading reading;
    try {
        reading = readLeadingNumber(text);
    } catch (const RuntimeError& e) {
        if (e.number() != ErrorNumber::Overflow)
            fuzz::failed("reading a number raised another error than Overflow", e.what());
        return 0;
    }
    if (!std::isfinite(reading.value))
        fuzz::failed("a number read is not finite", text);
    if (Val(text) != reading.value)
        fuzz::failed("Val differs from the reading of the same text", text);
    const std::string plain = plainText(reading.value);
    if (plainText(Val(plain)) != plain)
        fuzz::failed("the plain text of a number reads back to another number", plain);
    for (const char* mask : {"#######0.000000", "0.000", "###0", "#######0.00000000", "0.00"})
        stable(reading.value, mask);
    if (compareVersions(text, plain) != -compareVersions(plain, text) ||
        compareVersions(text, text) != 0)
        fuzz::failed("comparing versions is not antisymmetric", text + " / " + plain);
    return 0;
}
