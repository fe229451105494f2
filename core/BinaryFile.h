#pragma once
// The one reader and writer of the program's binary files: little-endian
// 2-byte Integer, 4-byte Long and Single, 8-byte Double, and fixed-length
// strings, at byte positions counted from 1 as the old platform counted them.
// Strings are stored as their bytes (UTF-8 text stays UTF-8), padded with
// blanks, or with the character the file layout gives, to their length.
// A read past the end of the data raises "Input past end of file".

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class BinaryReader {
public:
    explicit BinaryReader(std::vector<uint8_t> bytes);
    // Reads the whole file; raises "File not found".
    static BinaryReader fromFile(const std::string& path);

    // Moves to a byte position (1 = first byte); raises "Invalid procedure
    // call or argument" below 1.
    void seek(int64_t position);
    int64_t position() const { return static_cast<int64_t>(next_) + 1; }
    int64_t size() const { return static_cast<int64_t>(bytes_.size()); }
    bool atEnd() const { return next_ >= bytes_.size(); }

    uint8_t readByte();
    int16_t readInteger();
    int32_t readLong();
    float readSingle();
    double readDouble();
    // A fixed-length string: exactly `length` bytes, padding included.
    std::string readString(size_t length);
    std::vector<uint8_t> readBytes(size_t length);

private:
    const uint8_t* take(size_t length);

    std::vector<uint8_t> bytes_;
    size_t next_ = 0;
};

class BinaryWriter {
public:
    BinaryWriter() = default;
    // Starts from existing contents (to rewrite some fields in place, or to append).
    explicit BinaryWriter(std::vector<uint8_t> bytes);

    // Moves to a byte position (1 = first byte); writing beyond the end fills
    // the gap with zero bytes.
    void seek(int64_t position);
    void seekEnd() { next_ = bytes_.size(); }
    int64_t position() const { return static_cast<int64_t>(next_) + 1; }

    void writeByte(uint8_t value);
    void writeInteger(int16_t value);
    void writeLong(int32_t value);
    void writeSingle(float value);
    void writeDouble(double value);
    // A fixed-length string: cut to `length` bytes or padded with `pad`.
    void writeString(const std::string& text, size_t length, char pad = ' ');
    // The bytes of a text, without padding.
    void writeString(const std::string& text);
    void writeBytes(const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Replaces the file with the contents (see core/Files.h).
    void save(const std::string& path) const;
    // Replaces a scratch file with the contents (writeScratchBytes).
    void saveScratch(const std::string& path) const;

private:
    void put(const uint8_t* data, size_t length);
    template <class U>
    void putLittleEndian(U bits) {
        uint8_t b[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i)
            b[i] = static_cast<uint8_t>(bits >> (8 * i));
        put(b, sizeof(U));
    }

    std::vector<uint8_t> bytes_;
    size_t next_ = 0;
};

// Appends bytes to a file (created when missing) without ever leaving it
// half-written: the old contents and the new bytes replace the file together.
void appendToBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace zel
