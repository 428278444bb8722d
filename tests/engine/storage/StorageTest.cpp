/*
 * Checks that stored data survives failures: writes cut short, damaged or unreadable files,
 * folders in the wrong place and values out of range. The tests work in the fixture's folder and
 * read the captured log, since each failure has to be reported as well as survived. Some change
 * state of the whole process, such as a file size limit or the effective user, and put it back
 * before they check results.
 */
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace {

using namespace engine;

class StorageTest : public support::EngineTest {
protected:
    const std::filesystem::path file = folder.Path() / "club.json";

    // Demands an array called "list", so that valid JSON of another shape counts as damaged too.
    ReadResult ReadList() {
        return ReadJsonFile(file, [](const Json& root) { ArrayMember(root, "list"); });
    }
};

TEST_F(StorageTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    ASSERT_TRUE(WriteFile(file, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because a process without privileges could not raise it
    // again.
    const rlimit fullDisk{100, usual.rlim_max};
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error, here after at most 100 of the 1000 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = WriteFile(file, std::string(1000, 'x'));
    // Lifted before the checks, which may have to write output of their own.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.Read("club.json"), "old");
    EXPECT_FALSE(folder.Has("club.json.tmp"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(StorageTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    std::string manyMembers = R"({"list":[])";
    for (int i = 0; i < 200'000; ++i) {
        manyMembers += fmt::format(R"(,"{}":0)", i);
    }
    // The first five are empty, cut off, not text, or of the wrong shape. The last three are
    // well-formed but beyond what the reader accepts: nested 500,000 deep, 200,001 members in one
    // object, and more than 9 MiB long.
    const std::vector<std::string> damaged{"",
                                           R"({"list":[1,)",
                                           std::string("\xff\0\x01", 3),
                                           "[]",
                                           R"({"list":7})",
                                           R"({"list":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}",
                                           manyMembers + "}",
                                           R"({"list":[]})" + std::string(9 << 20, ' ')};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        folder.Write("club.json", damaged[i]);
        EXPECT_EQ(ReadList(), ReadResult::Damaged) << i;
        // The first read moved the file away, so the second finds nothing and does not report it
        // again.
        EXPECT_EQ(ReadList(), ReadResult::Missing) << i;
    }
    // Asserted, because the loop below indexes the errors by case.
    ASSERT_EQ(log.errors.size(), damaged.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // The first file gets no number and the second gets ".2", so an earlier one is never
        // overwritten.
        const std::string aside = "club.json.damaged" + (i ? fmt::format(".{}", i + 1) : "");
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print megabytes on a mismatch.
        EXPECT_TRUE(folder.Read(aside) == damaged[i]) << i;
        // One line says what is wrong and where the file went.
        EXPECT_TRUE(log.errors[i].ends_with(". It is kept as " + aside)) << log.errors[i];
    }
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(StorageTest, AFolderInAFilesPlaceIsSetAside) {
    std::filesystem::create_directories(file / "first");
    EXPECT_EQ(ReadList(), ReadResult::Damaged);
    std::filesystem::create_directories(file / "second");
    // Writing clears the way as well, moving the folder aside first. The brackets in the text are
    // unbalanced and follow an escaped quote, yet they belong to a string and must not count as
    // nesting.
    EXPECT_TRUE(WriteFile(file, R"({"list":["[[\"[{"]})"));

    EXPECT_EQ(ReadList(), ReadResult::Read);
    EXPECT_TRUE(folder.Has("club.json.damaged/first"));
    EXPECT_TRUE(folder.Has("club.json.damaged.2/second"));
}

TEST_F(StorageTest, WhatCannotBeOpenedIsSetAsideWithoutWaitingForIt) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, which would
    // hang the test here.
    ASSERT_EQ(mkfifo(file.c_str(), 0666), 0);
    EXPECT_EQ(ReadList(), ReadResult::Damaged);

    // The content is valid, so only the missing permissions can spoil the read.
    folder.Write("club.json", R"({"list":[]})");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Root may read anything, so the test plays someone else then.
    const bool asRoot = geteuid() == 0;
    // The folder changes owner too, because setting a file aside needs write access to the folder
    // around it.
    ASSERT_TRUE(!asRoot || (chown(folder.Path().c_str(), 65534, 65534) == 0 && seteuid(65534) == 0));
    const ReadResult unreadable = ReadList();
    // Only the effective user was changed, so the process may return to root.
    ASSERT_TRUE(!asRoot || seteuid(0) == 0);

    EXPECT_EQ(unreadable, ReadResult::Damaged);
    EXPECT_TRUE(folder.Has("club.json.damaged") && folder.Has("club.json.damaged.2"));
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(StorageTest, AWildNumberSpoilsOnlyItself) {
    folder.Write("club.json", R"({"z":1e999,"count":99999999999999999999999,"half":1.5,"a":0.1})");
    const ReadResult result = ReadJsonFile(file, [](const Json& root) {
        EXPECT_EQ(AsFloat(Member(root, "z")), std::nullopt);
        // Whole numbers beyond the range are clamped, while a fraction gives no integer at all.
        EXPECT_EQ(AsInt(Member(root, "count")), INT_MAX);
        EXPECT_EQ(AsInt(Member(root, "half")), std::nullopt);
        // Looking for a member inside a number yields nothing instead of failing.
        EXPECT_EQ(AsInt(Member(Member(root, "half"), "deeper")), std::nullopt);
        // Numbers are written in their short form: 0.1 does not grow into a long row of digits.
        EXPECT_TRUE(ToText(root, JsonStyle::Compact).ends_with(R"("half":1.5,"a":0.1})"));
    });
    EXPECT_EQ(result, ReadResult::Read);
}

TEST_F(StorageTest, PreferencesLastOnlyOnceSaved) {
    Preferences::Current().SetFloat("Money", 12.3f);
    Preferences::Current().SetInt("Music", 0);
    Preferences::Current().Save();
    Preferences::Current().SetInt("Music", 1);
    // German writes a decimal comma, so a number read by the locale's rules would break at the
    // point of 12.3.
    Relaunch("de_DE.UTF-8");

    EXPECT_EQ(Preferences::Current().GetFloat("Money"), 12.3f);
    // The default is 1, so a 0 proves that the saved value was read and the later, unsaved 1 was
    // lost.
    EXPECT_EQ(Preferences::Current().GetInt("Music", 1), 0);
}

TEST_F(StorageTest, AnUnusablePreferenceReadsAsItsDefaultWithOneWarning) {
    folder.Write("preferences.json", R"({"text":"9","fraction":0.5,"huge":1e99,"long":5000000000,"whole":7})");
    Relaunch();
    const Preferences& preferences = Preferences::Current();

    // A string, a fraction and a number too large for an int. "text" comes twice to show that its
    // warning does not.
    for (const char* key : {"text", "fraction", "long", "text"}) {
        EXPECT_EQ(preferences.GetInt(key, 3), 3) << key;
    }
    EXPECT_EQ(preferences.GetFloat("huge", 150), 150);
    EXPECT_EQ(preferences.GetFloat("whole"), 7);
    // One each for text, fraction, long and huge; reading the whole number 7 as a float is no
    // cause for one.
    EXPECT_EQ(log.warnings.size(), 4u);
}

TEST_F(StorageTest, AFolderIsLockedByOneAtATime) {
    const std::filesystem::path nested = folder.Path() / "new" / "club";
    {
        const DataFolderLock first(nested);
        // The braces matter: with parentheses this would declare a variable named nested. The lock
        // refuses a second holder even within one process.
        EXPECT_THROW(DataFolderLock{nested}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock{nested});

    folder.Write("club.json", "");
    EXPECT_THROW(DataFolderLock{file}, std::runtime_error);
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsLoggedAndPlayedOn) {
    namespace fs = std::filesystem;
    const fs::path readOnly = folder.Path() / "read-only";
    fs::create_directory(readOnly);
    // Others may still enter and list the folder, so that the user played below can reach the one
    // inside it.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root may write anywhere, so the test plays someone else then.
    const bool asRoot = geteuid() == 0;
    ASSERT_TRUE(!asRoot || seteuid(65534) == 0);
    // True if the constructor did not throw. The lock itself is released at once.
    const auto lock = [](const fs::path& path) {
        try {
            DataFolderLock{path};
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    const bool existing = lock(readOnly);
    // A folder that does not exist and cannot be made, as its parent is read-only.
    const bool unmade = lock(readOnly / "new");
    ASSERT_TRUE(!asRoot || seteuid(0) == 0);

    EXPECT_TRUE(existing);
    EXPECT_TRUE(unmade);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.errors[1].starts_with("Cannot write to the data folder")) << log.errors[1];
}

} // namespace
