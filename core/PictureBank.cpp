#include "core/PictureBank.h"

#include "core/BinaryFile.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/Text.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace zel {

namespace {

constexpr int EntrySize = 16;
constexpr int DirectorySize = PictureBankEntries * EntrySize;

// The name as the bank compares it: cut after 8 characters, trimmed.
std::string keyOf(const std::string& name) { return Trim(name.substr(0, PictureNameLength)); }

std::vector<uint8_t> readAt(std::ifstream& bank, int64_t offset, int64_t length) {
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    bank.seekg(offset);
    if (!bank.read(reinterpret_cast<char*>(bytes.data()), length))
        raiseError(ErrorNumber::InputPastEndOfFile);
    return bytes;
}

}  // namespace

std::string pictureBankPath() { return languageFiles().RepInstallation + PictureBankName; }

std::optional<std::vector<uint8_t>> readBankPicture(const std::string& bankPath,
                                                    const std::string& name) {
    std::ifstream bank(bankPath, std::ios::binary | std::ios::ate);
    if (!bank)
        raiseError(ErrorNumber::FileNotFound);
    const int64_t size = bank.tellg();
    if (size < DirectorySize)
        raiseError(ErrorNumber::InputPastEndOfFile);
    BinaryReader directory(readAt(bank, 0, DirectorySize));

    const std::string key = keyOf(name);
    for (int entry = 1; entry <= PictureBankEntries; ++entry) {
        const std::string entryName = Trim(directory.readString(PictureNameLength));
        const int64_t start = directory.readLong();
        const int64_t length = directory.readLong();
        if (entryName.empty() || entryName != key)
            continue;
        if (start < 1 || length < 0)
            raiseError(ErrorNumber::InvalidCall);
        if (start - 1 + length > size)
            raiseError(ErrorNumber::InputPastEndOfFile);
        return readAt(bank, start - 1, length);
    }
    return std::nullopt;
}

std::vector<uint8_t> buildPictureBank(const std::vector<BankPicture>& pictures) {
    if (pictures.size() > PictureBankEntries)
        throw std::invalid_argument("the picture bank holds at most 100 pictures, not " +
                                    std::to_string(pictures.size()));
    BinaryWriter bank;
    bank.writeString("", DirectorySize);  // every slot empty until filled
    std::set<std::string> names;
    int entry = 0;
    for (const BankPicture& picture : pictures) {
        const std::string& name = picture.name;
        if (name.empty() || name.size() > PictureNameLength || Trim(name) != name)
            throw std::invalid_argument("picture name \"" + name +
                                        "\": 1 to 8 characters without outer blanks");
        if (!names.insert(name).second)
            throw std::invalid_argument("picture name \"" + name + "\" given twice");
        bank.seekEnd();
        const int64_t start = bank.position();
        bank.writeBytes(picture.bytes);
        bank.seek(int64_t{EntrySize} * entry + 1);
        bank.writeString(name, PictureNameLength);
        bank.writeLong(toLong(static_cast<double>(start)));
        bank.writeLong(toLong(static_cast<double>(picture.bytes.size())));
        ++entry;
    }
    return bank.bytes();
}

}  // namespace zel
