#pragma once
// The picture bank "ZEL.BBL" of the installation folder: every bitmap the
// windows show (logos, toolbar pictures, section sketches, buttons of the note
// viewer), found by name. The bank begins with a directory of 100 entries of
// 16 bytes: an 8-byte name padded with blanks (all blanks: an empty slot),
// then the 1-based byte position and the length of the picture, two signed
// little-endian 4-byte integers. Each picture is a whole bitmap file, stored
// byte for byte at its position.
//
// The program only reads the bank; the data generator (data/pictures/) builds
// it with buildPictureBank.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

constexpr const char* PictureBankName = "ZEL.BBL";
constexpr int PictureBankEntries = 100;
constexpr int PictureNameLength = 8;

// The bank of the installation folder named in the language-file location
// (core/Messages.h), which is the installation folder of the process.
std::string pictureBankPath();

// The bytes of the named picture. The key is the name cut after 8 characters
// and trimmed of blanks; an entry matches when its name, trimmed, is not
// empty and equals the key exactly, case counting; the first match wins.
// Nothing when no entry matches. A missing or unreadable bank, a directory cut
// short, and a matching entry whose position or length lies outside the file
// raise the old platform's run-time error; nothing is read before its entry
// has been checked against the size of the file.
std::optional<std::vector<uint8_t>> readBankPicture(const std::string& bankPath,
                                                    const std::string& name);

struct BankPicture {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The bytes of a bank holding the pictures in this order, each stored after
// the directory. Raises std::invalid_argument for more than 100 pictures, and
// for a name that is empty, longer than 8 characters, begins or ends with a
// blank, or is given twice (a later one could never be found).
std::vector<uint8_t> buildPictureBank(const std::vector<BankPicture>& pictures);

}  // namespace zel
