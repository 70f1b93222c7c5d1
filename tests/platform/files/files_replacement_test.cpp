// Replacement files: written whole before they take their name, so that the old file stays as
// it was until the new one is committed, and nothing is left behind either way.
#include "platform/win_files.h"
#include "tests/driver/sandbox.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Sandbox;

class FilesReplacement : public ::testing::Test {
  protected:
    std::string Home(const std::string& name) const { return sandbox.Home() + "/" + name; }

    // The names in the home folder, sorted, space-separated.
    std::string Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(sandbox.Home()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : " ") + name;
        return text;
    }

    static HFILE Written(const char* path, const std::string& bytes) {
        HFILE file = CreateReplacementFile(path);
        EXPECT_NE(file, HFILE_ERROR) << path;
        EXPECT_EQ(_lwrite(file, bytes.data(), static_cast<UINT>(bytes.size())), bytes.size());
        return file;
    }

    Sandbox sandbox;
};

TEST_F(FilesReplacement, TheOldFileStaysUntilTheNewOneIsCommitted) {
    Sandbox::WriteFile(Home("thumb"), "old");
    ASSERT_EQ(chmod(Home("thumb").c_str(), 0640), 0);
    HFILE file = Written("c:\\thumb", "new!");
    EXPECT_EQ(_llseek(file, 0, FILE_BEGIN), 0);
    EXPECT_EQ(_lwrite(file, "N", 1), 1u);
    EXPECT_EQ(Sandbox::ReadFile(Home("thumb")), "old");
    EXPECT_EQ(Listing(), "thumb") << "the new file has no name yet";
    EXPECT_TRUE(CommitReplacementFile(file));
    EXPECT_EQ(Sandbox::ReadFile(Home("thumb")), "New!");
    EXPECT_EQ(Listing(), "thumb");
    struct stat st {};
    ASSERT_EQ(stat(Home("thumb").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the old file's permissions";
    EXPECT_EQ(_lclose(file), HFILE_ERROR) << "committing closed it";
}

TEST_F(FilesReplacement, ClosingWithoutCommitLeavesEverythingAsItWas) {
    Sandbox::WriteFile(Home("thumb"), "old");
    _lclose(Written("c:\\thumb", "new"));
    EXPECT_EQ(Sandbox::ReadFile(Home("thumb")), "old");
    _lclose(Written("c:\\fresh", "new"));
    EXPECT_EQ(Listing(), "thumb");
}

// The last name is taken as written: a file whose name differs only in case is another file.
TEST_F(FilesReplacement, ANameDifferingOnlyInCaseIsAnotherFile) {
    Sandbox::WriteFile(Home("Thumb"), "the user's");
    EXPECT_TRUE(CommitReplacementFile(Written("c:\\thumb", "ours")));
    EXPECT_EQ(Sandbox::ReadFile(Home("Thumb")), "the user's");
    EXPECT_EQ(Sandbox::ReadFile(Home("thumb")), "ours");
}

// A writer killed while its new file had a temporary name left it behind; the next
// replacement of that name clears it, and nothing else.
TEST_F(FilesReplacement, AKilledWritersLeftoverGoesWithTheNextReplacement) {
    for (const char* name : {".thumb.Ab12Cd", ".thumb.toolong1", ".other.Ab12Cd"})
        Sandbox::WriteFile(Home(name), "left");
    _lclose(Written("c:\\thumb", "new"));
    EXPECT_EQ(Listing(), ".other.Ab12Cd .thumb.toolong1");
}

// Where writing the name itself would fail, a replacement is not made either.
TEST_F(FilesReplacement, WhatCannotBeWrittenIsNotReplaced) {
    std::filesystem::create_directory(Home("folder"));
    Sandbox::WriteFile(Home("target"), "kept");
    ASSERT_EQ(symlink("target", Home("link").c_str()), 0);
    Sandbox::WriteFile(Home("locked"), "kept");
    ASSERT_EQ(chmod(Home("locked").c_str(), 0444), 0);
    const bool root = geteuid() == 0; // root writes any file
    for (const char* path : {"c:\\folder", "c:\\link", "c:\\locked", "c:\\missing\\f"}) {
        if (root && std::string(path) == "c:\\locked")
            continue;
        EXPECT_EQ(CreateReplacementFile(path), HFILE_ERROR) << path;
    }
    EXPECT_EQ(Sandbox::ReadFile(Home("target")), "kept");
    EXPECT_EQ(Listing(), "folder link locked target");
    EXPECT_FALSE(CommitReplacementFile(HFILE_ERROR));
}

} // namespace
