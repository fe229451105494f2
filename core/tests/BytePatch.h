#pragma once
// Copies of a binary file with one field changed, for the tests of the
// readers of damaged files.

#include "core/BinaryFile.h"

#include <cstdint>
#include <vector>

namespace zel::test {

inline std::vector<uint8_t> withInteger(const std::vector<uint8_t>& bytes, int64_t position,
                                        int16_t value) {
    BinaryWriter w(bytes);
    w.seek(position);
    w.writeInteger(value);
    return w.bytes();
}

inline std::vector<uint8_t> withLong(const std::vector<uint8_t>& bytes, int64_t position,
                                     int32_t value) {
    BinaryWriter w(bytes);
    w.seek(position);
    w.writeLong(value);
    return w.bytes();
}

}  // namespace zel::test
