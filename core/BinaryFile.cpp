#include "core/BinaryFile.h"

#include "core/Files.h"
#include "core/RuntimeError.h"

#include <bit>
#include <cstring>

namespace zel {

namespace {

template <class U>
U fromLittleEndian(const uint8_t* p) {
    U value = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        value |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
    return value;
}

size_t offsetOf(int64_t position) {
    if (position < 1)
        raiseError(ErrorNumber::InvalidCall);
    return static_cast<size_t>(position - 1);
}

}  // namespace

BinaryReader::BinaryReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

BinaryReader BinaryReader::fromFile(const std::string& path) {
    return BinaryReader(readAllBytes(path));
}

void BinaryReader::seek(int64_t position) { next_ = offsetOf(position); }

const uint8_t* BinaryReader::take(size_t length) {
    if (next_ > bytes_.size() || length > bytes_.size() - next_)
        raiseError(ErrorNumber::InputPastEndOfFile);
    const uint8_t* p = bytes_.data() + next_;
    next_ += length;
    return p;
}

uint8_t BinaryReader::readByte() { return *take(1); }
int16_t BinaryReader::readInteger() { return std::bit_cast<int16_t>(fromLittleEndian<uint16_t>(take(2))); }
int32_t BinaryReader::readLong() { return std::bit_cast<int32_t>(fromLittleEndian<uint32_t>(take(4))); }
float BinaryReader::readSingle() { return std::bit_cast<float>(fromLittleEndian<uint32_t>(take(4))); }
double BinaryReader::readDouble() { return std::bit_cast<double>(fromLittleEndian<uint64_t>(take(8))); }

std::string BinaryReader::readString(size_t length) {
    const uint8_t* p = take(length);
    return std::string(reinterpret_cast<const char*>(p), length);
}

std::vector<uint8_t> BinaryReader::readBytes(size_t length) {
    const uint8_t* p = take(length);
    return std::vector<uint8_t>(p, p + length);
}

BinaryWriter::BinaryWriter(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

void BinaryWriter::seek(int64_t position) { next_ = offsetOf(position); }

void BinaryWriter::put(const uint8_t* data, size_t length) {
    if (length == 0)
        return;
    if (next_ + length > bytes_.size())
        bytes_.resize(next_ + length, 0);
    std::memcpy(bytes_.data() + next_, data, length);
    next_ += length;
}

void BinaryWriter::writeByte(uint8_t value) { put(&value, 1); }

void BinaryWriter::writeInteger(int16_t value) { putLittleEndian(std::bit_cast<uint16_t>(value)); }
void BinaryWriter::writeLong(int32_t value) { putLittleEndian(std::bit_cast<uint32_t>(value)); }
void BinaryWriter::writeSingle(float value) { putLittleEndian(std::bit_cast<uint32_t>(value)); }
void BinaryWriter::writeDouble(double value) { putLittleEndian(std::bit_cast<uint64_t>(value)); }

void BinaryWriter::writeString(const std::string& text, size_t length, char pad) {
    std::string fixed = text.substr(0, length);
    fixed.resize(length, pad);
    put(reinterpret_cast<const uint8_t*>(fixed.data()), fixed.size());
}

void BinaryWriter::writeString(const std::string& text) {
    put(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void BinaryWriter::writeBytes(const std::vector<uint8_t>& bytes) { put(bytes.data(), bytes.size()); }

void BinaryWriter::save(const std::string& path) const { writeAllBytes(path, bytes_); }
void BinaryWriter::saveScratch(const std::string& path) const { writeScratchBytes(path, bytes_); }

void appendToBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> all;
    if (FichierExiste(path))
        all = readAllBytes(path);
    all.insert(all.end(), bytes.begin(), bytes.end());
    writeAllBytes(path, all);
}

}  // namespace zel
