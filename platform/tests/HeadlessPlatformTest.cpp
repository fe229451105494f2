#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

using namespace zel;

TEST(HeadlessPlatform, UnscriptedBoxNeverConfirms) {
    HeadlessPlatform p;
    struct Case { int style; int answer; } cases[] = {
        {MessageStyle::Ok | MessageStyle::Information, Answer::Ok},
        {MessageStyle::OkCancel | MessageStyle::Question, Answer::Cancel},
        {MessageStyle::YesNoCancel | MessageStyle::Question, Answer::Cancel},
        {MessageStyle::YesNo | MessageStyle::Exclamation, Answer::No},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.messageBox("text", c.style, "Orvelle"), c.answer) << c.style;
    ASSERT_EQ(p.messages.size(), 4u);
    EXPECT_EQ(p.messages[1].style, 33);
}

TEST(HeadlessPlatform, ScriptedAnswersAreUsedInOrder) {
    HeadlessPlatform p;
    p.scriptedAnswers = {Answer::Yes, Answer::No};
    EXPECT_EQ(p.messageBox("a", MessageStyle::YesNo, "t"), Answer::Yes);
    EXPECT_EQ(p.messageBox("b", MessageStyle::YesNo, "t"), Answer::No);
    EXPECT_EQ(p.messageBox("c", MessageStyle::YesNo, "t"), Answer::No);
    EXPECT_EQ(p.messages[0].text, "a");
}

TEST(HeadlessPlatform, ValueEntryCancelsWithoutScript) {
    HeadlessPlatform p;
    p.scriptedInputs = {"12.5", std::nullopt, "ANNULER"};
    EXPECT_EQ(p.inputValue("c", "l", "m", "1", 10), "12.5");
    EXPECT_EQ(p.inputValue("c", "l", "m", "1", 10), std::nullopt);
    // A typed word is a typed word.
    EXPECT_EQ(p.inputValue("c", "l", "m", "1", 10), "ANNULER");
    EXPECT_EQ(p.inputValue("c", "l", "m", "1", 10), std::nullopt);
}

TEST(HeadlessPlatform, ScopedInstallRestoresPrevious) {
    HeadlessPlatform outer, inner;
    ScopedPlatform a(outer);
    {
        ScopedPlatform b(inner);
        platform().beep();
    }
    platform().beep();
    EXPECT_EQ(inner.beeps, 1);
    EXPECT_EQ(outer.beeps, 1);
}

TEST(HeadlessPlatform, FirstRunFoldersTakenOnlyWhenTheCheckPasses) {
    HeadlessPlatform p;
    FirstRunFolders folders{"/opt/zel/", "/home/u/w/", "/home/u/c/", "Soc", "Me"};
    int checks = 0;
    EXPECT_TRUE(p.askFirstRunFolders(folders, [&](FirstRunFolders&) { return ++checks > 0; }));
    EXPECT_FALSE(p.askFirstRunFolders(folders, [](FirstRunFolders&) { return false; }));
    p.acceptFirstRunFolders = false;
    EXPECT_FALSE(p.askFirstRunFolders(folders, [&](FirstRunFolders&) { return ++checks > 0; }));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(p.firstRunFoldersShown, 3);
}
