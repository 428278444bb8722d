/*
 * Saves a club that has something in every kind of save file, then makes storage fail in two ways.
 * First the saves themselves fail while play goes on, and the files must stay as they were until a
 * later save succeeds. Then one file at a time is replaced by something unreadable before a
 * launch, and only that file's contents may be lost. Both tests compare against the copies that
 * SetUp reads into the shared map after its save.
 */
#include "tests/game/goods/GoodsTest.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace game;

constexpr std::array FILES{"preferences.json", "PcData1.json", "rackSaver.json", "BoxProduct.json",
                           "BoxPcComponent.json"};

/// A club that has something in each kind of file.
class StorageFault : public support::GoodsTest {
protected:
    void SetUp() override {
        Launch();
        Stock(Shelf(0), Cola(), 3);
        Drop(Snack(), FREE_FLOOR + engine::RIGHT);
        Drop(Model(ComponentType::Monitor));
        The<MoneyManager>().IncreaseMonney(50);
        Save();
        for (const char* name : FILES) {
            saved[name] = folder.Read(name);
        }
    }

    std::map<std::string, std::string> saved;
};

TEST_F(StorageFault, OnAFullDiskTheGamePlaysOnAndKeepsEveryOldFile) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to zero. The hard limit stays, because without privileges a
    // process can't raise that one again and the later reset would fail.
    const rlimit fullDisk{0, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    LooseBoxes().back()->Interact();
    Hand().Open();
    Table(1).Interact();
    Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(log.errors.empty());
    for (const char* name : FILES) {
        EXPECT_EQ(folder.Read(name), saved[name]) << name;
    }
    // The monitor was fitted while nothing could be written, so it existed in memory alone. This
    // save has to carry it over the next launch: a working PC, and one loose box instead of two.
    Save();
    Launch();
    EXPECT_TRUE(Table(1).PC().IsWorking());
    EXPECT_EQ(LooseBoxes().size(), 1U);
}

TEST_F(StorageFault, AnUnreadableFileIsSetAsideAndCostsOnlyWhatWasInIt) {
    // The third text begins with a zero byte, so its length is given; as a plain literal it would
    // end up empty.
    const std::string damages[] = {"",       R"({"Money": 12)",         std::string("\0\xff\x7f{", 4),
                                   "[1, 2]", std::string(100'000, '['), "a folder"};
    for (std::size_t turn = 0; turn < std::size(damages); ++turn) {
        // There are six damages for five files, so the last wraps round: 5 % 5 = 0 puts the folder
        // in the place of the first file again.
        const std::string name = FILES[turn % FILES.size()];
        SCOPED_TRACE(name);
        // Rebuilding the whole folder keeps the saves and the set-aside files of earlier turns out
        // of this one.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        for (const auto& [each, text] : saved) {
            if (each != name) {
                folder.Write(each, text);
            }
        }
        if (damages[turn] == "a folder") {
            std::filesystem::create_directories(folder.Path() / name / "inside");
        } else {
            folder.Write(name, damages[turn]);
        }
        Launch();
        Save();

        EXPECT_TRUE(folder.Has(name + ".damaged"));
        // The log is not cleared between turns, so exactly one new error per launch gives 1, 2, 3
        // and so on.
        EXPECT_EQ(log.errors.size(), turn + 1);
        // Comparing two truth values checks both directions: the value is lost with its own file
        // and kept with every other.
        EXPECT_EQ(Money() == 200, name != "preferences.json");
        EXPECT_EQ(Shelf(0).productQuantity == 3, name != "rackSaver.json");
        EXPECT_EQ(LooseBoxes().size(), name.starts_with("Box") ? 1U : 2U);
    }
}

} // namespace
