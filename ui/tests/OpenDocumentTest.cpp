// What the program hands to the desktop to open: web and mail addresses and
// existing files; everything else is refused before it reaches the desktop.

#include "core/tests/TestSupport.h"
#include "ui/main/ProgramPlatform.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace zel;

TEST(OpenDocument, AddressesAndFilesHandedToTheDesktop) {
    test::ScratchFolder folder;
    const std::string help = folder.file("index.html");
    std::ofstream(help) << "<html></html>";

    struct Case {
        std::string path;
        std::string handed;  // "" when refused
    } const cases[] = {
        {"http://www.example.org/page", "http://www.example.org/page"},
        {"https://www.example.org/", "https://www.example.org/"},
        {"mailto:support@example.org", "mailto:support@example.org"},
        {help, "file://" + help},
        {"file:" + help, ""},                      // a scheme of its own is no path
        {"javascript:alert(1)", ""},
        {folder.file("missing.html"), ""},
        {folder.folder(), ""},                     // a folder
        {"", ""},
        {"ftp://example.org/x", ""},
        {"$(touch " + folder.file("x") + ")", ""},  // no shell reads it
    };
    for (const Case& c : cases)
        EXPECT_EQ(adresseDocument(c.path).toString().toStdString(), c.handed) << c.path;
}

TEST(OpenDocument, RefusedPathOpensNothing) {
    ProgramPlatform qt;
    EXPECT_FALSE(qt.openDocument("javascript:alert(1)"));
    EXPECT_FALSE(qt.openDocument("/no/such/file.html"));
}

}  // namespace
