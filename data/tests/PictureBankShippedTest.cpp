// The picture bank the build lays out: every picture a bitmap file whole, and
// every picture name written in the program's sources found in it.

#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/PictureBank.h"
#include "core/Text.h"
#include "core/tests/SourceScan.h"

#include <gtest/gtest.h>

#include <map>

namespace zel {
namespace {

const std::string Bank = std::string(ZEL_TEST_SHARE_DIR) + PictureBankName;

// The picture names given as literals to LireBMP, or to imageBanque which
// calls it, in a source, with the place of each.
std::map<std::string, std::string> namesGivenToLireBMP(const std::string& file,
                                                       const std::string& text) {
    std::map<std::string, std::string> names;
    const std::string code = test::withoutComments(text);
    for (const char* reader : {"LireBMP", "imageBanque"})
        for (const test::Call& call : test::callsOf(reader, code, file))
            for (const std::string& argument : call.arguments)
                if (auto name = test::stringLiteral(argument))
                    names.emplace(*name, call.where);
    return names;
}

TEST(ShippedPictureBank, EveryEntryIsAWholeBitmapFileInsideTheBank) {
    std::vector<uint8_t> bytes = readAllBytes(Bank);
    BinaryReader directory(bytes);
    int pictures = 0;
    for (int entry = 0; entry < PictureBankEntries; ++entry) {
        directory.seek(16 * entry + 1);
        const std::string name = Trim(directory.readString(PictureNameLength));
        const int64_t start = directory.readLong(), length = directory.readLong();
        if (name.empty())
            continue;
        ++pictures;
        ASSERT_GE(start, 1601) << name;
        ASSERT_LE(start - 1 + length, static_cast<int64_t>(bytes.size())) << name;
        BinaryReader picture(readBankPicture(Bank, name).value());
        EXPECT_EQ(picture.readString(2), "BM") << name;
        EXPECT_EQ(picture.readLong(), length) << name << ": the size in the bitmap header";
    }
    EXPECT_GE(pictures, 38);
}

TEST(ShippedPictureBank, HoldsEveryNameTheSourcesGiveToLireBMP) {
    std::map<std::string, std::string> wanted;
    test::forEachProgramSource(ZEL_SOURCE_DIR, [&](const std::string& file, const std::string& text) {
        wanted.merge(namesGivenToLireBMP(file, text));
    });
    for (const auto& [name, where] : wanted)
        EXPECT_TRUE(readBankPicture(Bank, name)) << "\"" << name << "\", asked at " << where
                                                 << ", is not in the picture bank";
}

TEST(ShippedPictureBank, TheScanSeesLiteralNamesOnlyOutsideComments) {
    auto names = namesGivenToLireBMP("x.cpp", "LireBMP(image, \"ZEL\");\n"
                                              "// LireBMP(image, \"COMMENT\");\n"
                                              "LireBMP(label,\n  \"PACIER\");\n"
                                              "LireBMP(image, nom);\n"
                                              "reduite(imageBanque(\"LOGO_QJ\"), 1, 2);\n");
    EXPECT_EQ(names, (std::map<std::string, std::string>{
                         {"ZEL", "x.cpp:1"}, {"PACIER", "x.cpp:3"}, {"LOGO_QJ", "x.cpp:6"}}));
}

}  // namespace
}  // namespace zel
