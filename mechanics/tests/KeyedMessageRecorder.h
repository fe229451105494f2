#pragma once
// A language file in a folder of its own whose every key reads "KEY|$", and a
// headless platform that records the boxes: a test sees which key a check
// showed and with which detail.

#include "core/Messages.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace zel {

class KeyedMessageRecorder {
public:
    explicit KeyedMessageRecorder(const std::vector<std::string>& cles)
        : dossier_(std::filesystem::path(::testing::TempDir()) /
                   (std::string("zel_cles_") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                    "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                    std::to_string(::getpid()))),
          fichiers_(dossier_.string() + "/", "F"),
          portee_(plateforme_) {
        std::filesystem::create_directories(dossier_);
        std::ofstream fichier(dossier_ / "ZEL_F.MSG", std::ios::binary);
        for (const std::string& cle : cles)
            fichier << cle << " : " << cle << "|$\r\n";
    }
    ~KeyedMessageRecorder() {
        std::error_code ignoree;
        std::filesystem::remove_all(dossier_, ignoree);
    }

    // "KEY|detail" of every box shown since the last call, in order; every box
    // is a warning with the OK button alone.
    std::vector<std::string> vus() {
        std::vector<std::string> textes;
        for (const RecordedMessage& m : plateforme_.messages) {
            EXPECT_EQ(m.style, 48) << m.text;
            textes.push_back(m.text);
        }
        plateforme_.messages.clear();
        return textes;
    }

private:
    std::filesystem::path dossier_;
    ScopedLanguageFiles fichiers_;
    HeadlessPlatform plateforme_;
    ScopedPlatform portee_;
};

}  // namespace zel
