// The picture bank: lookup by name and the checks of every entry it reads.

#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/PictureBank.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zel {
namespace {

using test::errorNumberOf;

struct Entry {
    std::string name;  // written as it stands, cut or padded to 8 bytes
    int32_t start;
    int32_t length;
};

// A bank written entry by entry, so that it can hold what the builder refuses.
std::vector<uint8_t> bankOf(const std::vector<Entry>& entries, const std::vector<uint8_t>& tail) {
    BinaryWriter bank;
    bank.writeString("", 1600);
    for (size_t i = 0; i < entries.size(); ++i) {
        bank.seek(static_cast<int64_t>(16 * i + 1));
        bank.writeString(entries[i].name, 8);
        bank.writeLong(entries[i].start);
        bank.writeLong(entries[i].length);
    }
    bank.seekEnd();
    bank.writeBytes(tail);
    return bank.bytes();
}

class PictureBank : public ::testing::Test {
protected:
    std::optional<std::vector<uint8_t>> find(const std::vector<uint8_t>& bank,
                                             const std::string& name) {
        writeAllBytes(path, bank);
        return readBankPicture(path, name);
    }
    int faultOf(const std::vector<uint8_t>& bank, const std::string& name) {
        writeAllBytes(path, bank);
        return errorNumberOf([&] { readBankPicture(path, name); });
    }

    test::ScratchFolder scratch;
    std::string path = scratch.file("ZEL.BBL");
};

// Bytes 1601.. hold "AAABBBCCCDDD": one three-byte picture per letter.
const std::vector<uint8_t> Tail = {'A', 'A', 'A', 'B', 'B', 'B', 'C', 'C', 'C', 'D', 'D', 'D'};
const std::vector<Entry> Directory = {
    {"        ", 1601, 3},  // an empty slot never matches, even a blank name
    {"ZEL", 1604, 3},
    {"PAGEPREM", 1607, 3},
    {"ZEL", 1610, 3},      // a second "ZEL": the first one wins
    {" LOGO", 1601, 3},    // a name with a leading blank is found trimmed
};

TEST_F(PictureBank, FindsANameByItsFirstEightCharactersTrimmedWithCaseCounting) {
    const struct {
        const char* name;
        const char* found;  // nullptr: not in the bank
    } cases[] = {
        {"ZEL", "BBB"},          {"  ZEL  ", "BBB"},  {"zel", nullptr},
        {"PAGEPREMIER", "CCC"},  {"PAGEPRE", nullptr}, {"LOGO", "AAA"},
        {"", nullptr},           {"        ", nullptr}, {"ICON01", nullptr},
    };
    const std::vector<uint8_t> bank = bankOf(Directory, Tail);
    for (const auto& c : cases) {
        auto picture = find(bank, c.name);
        const std::string got = picture ? std::string(picture->begin(), picture->end()) : "none";
        EXPECT_EQ(got, c.found ? c.found : "none") << c.name;
    }
}

TEST_F(PictureBank, ABadBankOrABadMatchingEntryRaisesWithoutReadingOutsideTheFile) {
    const struct {
        const char* what;
        std::vector<uint8_t> bank;
        int error;
    } cases[] = {
        {"empty file", {}, ErrorNumber::InputPastEndOfFile},
        {"directory cut short", std::vector<uint8_t>(1599, ' '), ErrorNumber::InputPastEndOfFile},
        {"start 0", bankOf({{"ZEL", 0, 3}}, Tail), ErrorNumber::InvalidCall},
        {"negative start", bankOf({{"ZEL", -5, 3}}, Tail), ErrorNumber::InvalidCall},
        {"negative length", bankOf({{"ZEL", 1601, -1}}, Tail), ErrorNumber::InvalidCall},
        {"one byte past the end", bankOf({{"ZEL", 1610, 4}}, Tail),
         ErrorNumber::InputPastEndOfFile},
        {"start past the end", bankOf({{"ZEL", 2000000000, 1}}, Tail),
         ErrorNumber::InputPastEndOfFile},
        {"huge length", bankOf({{"ZEL", 1601, 2147483647}}, Tail),
         ErrorNumber::InputPastEndOfFile},
        {"last byte exactly", bankOf({{"ZEL", 1610, 3}}, Tail), 0},
        {"empty picture", bankOf({{"ZEL", 1613, 0}}, Tail), 0},
        {"bad entry of another name", bankOf({{"X", -1, -1}, {"ZEL", 1601, 3}}, Tail), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(faultOf(c.bank, "ZEL"), c.error) << c.what;
    EXPECT_EQ(errorNumberOf([&] { readBankPicture(scratch.file("none.BBL"), "ZEL"); }),
              ErrorNumber::FileNotFound);
}

TEST_F(PictureBank, BuiltBankGivesBackEveryPictureAndLeavesTheOtherSlotsEmpty) {
    std::vector<BankPicture> pictures = {{"ZEL", {1, 2, 3}}, {"LOGO_QJ", {}}, {"ICON16", {9}}};
    std::vector<uint8_t> bank = buildPictureBank(pictures);
    EXPECT_EQ(bank.size(), 1600u + 4u);
    for (const BankPicture& p : pictures)
        EXPECT_EQ(find(bank, p.name), p.bytes) << p.name;
    BinaryReader directory(bank);
    directory.seek(16 * 3 + 1);
    EXPECT_EQ(directory.readString(8), "        ");
}

TEST_F(PictureBank, BuilderRefusesWhatTheReaderCouldNotFind) {
    const std::vector<std::vector<BankPicture>> refused = {
        {{"ICON0001X", {}}},          // nine characters
        {{"", {}}},                   // no name
        {{" ZEL", {}}},               // an outer blank
        {{"ZEL", {}}, {"ZEL", {1}}},  // twice
        std::vector<BankPicture>(101),
    };
    for (size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(buildPictureBank(refused[i]), std::invalid_argument) << i;
    std::vector<BankPicture> hundred(100);
    for (size_t i = 0; i < hundred.size(); ++i)
        hundred[i].name = "P" + std::to_string(i);
    EXPECT_EQ(find(buildPictureBank(hundred), "P99"), std::vector<uint8_t>{});
}

}  // namespace
}  // namespace zel
