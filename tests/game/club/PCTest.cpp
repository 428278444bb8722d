/*
 * Follows a table's PC from its components to the hourly rate, the unlocking of further tables,
 * the choice of a table for a customer and the saved files. Most cases install parts through the
 * hand, as a player does, and then read the panel labels, the table count or the PcData files.
 * Launch starts the game again on what has been stored, which is how the loading cases check a
 * saved state.
 */
#include "engine/storage/Preferences.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;
using enum game::PCComponentConfig::ComponentType;

namespace {

class Pcs : public support::GoodsTest {
protected:
    // Doubled braces are how fmt writes a single one, so this yields one JSON object. It carries
    // no comma; callers put those between entries.
    static std::string Entry(std::string_view type, std::string_view name) {
        return fmt::format(R"({{"typeString":"{}","configName":"{}"}})", type, name);
    }
    static std::string File(const std::string& entries) { return R"({"installedComponents":[)" + entries + "]}"; }

    // Compares only the beginning of a text, and passes over labels that are switched off, since a
    // hidden one may still hold an old rate.
    bool PanelShows(game::Table& table, std::string_view text) {
        return std::ranges::any_of(table.Object().FindAllBelow<Label>(), [&](const Label* label) {
            return label->Object().IsActive() && label->Text().starts_with(text);
        });
    }
    int ShownTables() {
        return static_cast<int>(std::ranges::count_if(
            The<TableManager>()._tables, [](const game::Table* table) { return table->Object().IsActive(); }));
    }
    static int StoredCount() { return Preferences::Current().GetInt("WorkTableCount"); }
};

/// The club read with a translator's slips in the English rate texts: a brace left open, and a second placeholder.
class MistranslatedPcs : public Pcs {
protected:
    // The texts have to be altered before the base SetUp loads the club, or the correct ones would
    // already be in use.
    void SetUp() override {
        Mistranslate([](std::string& xml) {
            for (const auto& [written, slip] : {std::pair{"<en>+{0}$/h</en>", "<en>+{0$/h</en>"},
                                                std::pair{"<en>Total: {0}$/h</en>", "<en>Total: {1}$/h</en>"}}) {
                // If a text is no longer in the file, find returns npos and replace throws, so the
                // fixture fails instead of testing unaltered texts.
                xml.replace(xml.find(written), std::string_view(written).size(), slip);
            }
        });
        Pcs::SetUp();
    }
};

TEST_F(Pcs, TheRateIsRoundedAsItGrowsAndThenSummedAnew) {
    // Completing the first PC brings up the second table, whose PC is still empty, so its sum
    // starts at zero.
    Install(Table(1), Model(Monitor));
    PC& pc = Table(2).PC();
    // The array holds copies, so the rates can be changed without touching the catalogue.
    std::array models{Model(Monitor), Model(Case), Model(Mouse)};
    models[0]._hourlyRate = models[2]._hourlyRate = 0.5f;
    models[1]._hourlyRate = 0.25f;
    std::vector<float> announced;
    pc.OnActiveComponent.Add(&log, [&](const PC::Slots&) { announced.push_back(pc.TotalHourlyRate()); });

    for (const PCComponentConfig& model : models) {
        pc.AddConfig(&model, {});
    }
    EXPECT_EQ(pc.TotalHourlyRate(), 1.2f);
    pc.RemoveConfig(&models[0]);
    // Listeners hear the running figure: 0.5, then 0.75 rounded to 0.8, then 0.8 + 0.5 = 1.3.
    // Summed anew, the three give 1.25, which reads 1.2, and taking off 0.5 announces 0.7.
    EXPECT_EQ(announced, (std::vector{0.5f, 0.8f, 1.3f, 0.7f}));
}

TEST_F(Pcs, TheLastComponentMakesItWorkAndUnlocksTheNextTable) {
    TableManager& tables = The<TableManager>();
    EXPECT_EQ(ShownTables(), 1);
    EXPECT_FALSE(tables.GetWorkingTable());
    EXPECT_FALSE(PanelShows(Table(1), "Total"));

    // The monitor is the one part the first PC lacks at the start, so this single installation
    // makes it work.
    Install(Table(1), Model(Monitor, 2));
    EXPECT_FALSE(Hand().HasBox());
    EXPECT_EQ(tables.GetWorkingTable(), &Table(1));
    EXPECT_TRUE(PanelShows(Table(1), Model(Monitor, 2).Name()));
    EXPECT_TRUE(PanelShows(Table(1), "Total: " + Culture::General(Table(1).PC().TotalHourlyRate()) + "$/h"));
    EXPECT_EQ(ShownTables(), 2);
    EXPECT_EQ(StoredCount(), 2);

    // Rebuilding the first PC unlocks nothing while the second does not work.
    Step();
    // This takes the mouse into the hand, and the Interact on the table below puts it back,
    // completing the PC a second time.
    Variant(Table(1), Model(Mouse)).Interact();
    EXPECT_FALSE(PanelShows(Table(1), "Total"));
    Table(1).Interact();
    EXPECT_EQ(ShownTables(), 2);

    for (int number = 2; number <= 4; ++number) {
        BuildPc(Table(number));
    }
    EXPECT_TRUE(Reported("build_pc_1") && Reported("build_pc_3"));
    EXPECT_FALSE(Reported("build_pc_4"));
}

TEST_F(Pcs, AFilledSlotRefusesAndLeavesTheBoxInTheHand) {
    // The slot already holds the default case, so the box must stay in the hand, still open and
    // ready to be placed elsewhere.
    Install(Table(1), Model(Case, 5));
    EXPECT_EQ(TakeToast(), Text("Text_CaseName_Key") + " " + Text("Text_AlreadyInstalledPC_Key"));
    EXPECT_TRUE(Hand().CanPlace());
    EXPECT_EQ(Table(1).PC().GetConfigFromType(Case), &Model(Case));
}

TEST_F(MistranslatedPcs, ARateWhosePlaceholdersDoNotFitShowsAsWrittenAndIsReportedOnce) {
    BuildPc(Table(1));
    EXPECT_TRUE(PanelShows(Table(1), "+{0$/h"));
    EXPECT_TRUE(PanelShows(Table(1), "Total: {1}$/h"));
    LocalizationManager::SetLanguage(0);
    // Setting the language again and letting time pass gives both texts another chance to be
    // reported; the count must stay at one error for each key.
    Wait(0.5f);
    ASSERT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(log.Count("Text_AddedRate_Key"), 1);
    EXPECT_EQ(log.Count("Text_TotalRate_Key"), 1);

    LocalizationManager::SetLanguage(4);
    EXPECT_TRUE(PanelShows(Table(1), "Gesamt: " + Culture::General(Table(1).PC().TotalHourlyRate()) + "$/Std."));
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(Pcs, CustomersGetOnlyFreeCleanWorkingTables) {
    TableManager& tables = The<TableManager>();
    for (int number = 1; number <= 4; ++number) {
        BuildPc(Table(number));
    }
    Table(1).IsOccupied = true;
    // A customer who leaves makes the table dirty, which rules it out just as being occupied does.
    Table(2).ExitClient(nullptr);

    std::set<game::Table*> offered;
    // If both remaining tables are equally likely, 40 draws miss one of them about twice in 2^40
    // runs, so the set is as good as complete.
    for (int draw = 0; draw < 40; ++draw) {
        offered.insert(tables.GetRandomAvailableTable());
    }
    EXPECT_EQ(offered, (std::set{&Table(3), &Table(4)}));
    Table(3).IsOccupied = Table(4).IsOccupied = true;
    EXPECT_FALSE(tables.GetRandomAvailableTable() || tables.GetAvailableTable());
}

TEST_F(Pcs, TheStoredTableCountIsLoweredAtStartUntilThePcsWork) {
    const int all = The<TableManager>().TableCount();
    const struct {
        // What is shown is the stored number held between 1 and all tables: 1000 shows all, -5
        // shows one. The number kept afterwards is at most one less than all, as the PCs are not
        // yet working.
        int stored, shown, storedAfter;
    } cases[] = {{all, all, all - 1}, {all - 1, all - 1, all - 1}, {1000, all, all - 1}, {-5, 1, 1}};
    for (const auto& [stored, shown, storedAfter] : cases) {
        Preferences::Current().SetInt("WorkTableCount", stored);
        Preferences::Current().Save();
        Launch();
        EXPECT_EQ(ShownTables(), shown) << stored;
        EXPECT_EQ(StoredCount(), storedAfter) << stored;
    }
}

TEST_F(Pcs, EveryShownTableWritesItsOwnFile) {
    Install(Table(1), Model(Monitor));
    Install(Table(2), Model(Case, 4));
    Install(Table(2), Model(Monitor, 2));
    // Table 3 is not shown while the second PC is incomplete, so saving must leave its file
    // untouched.
    folder.Write("PcData3.json", "not yet read");
    Save();

    // The case went in first but is written second: entries follow a fixed order of types, not the
    // order of installation.
    EXPECT_EQ(ReadCompact("PcData2.json"),
              File(Entry("Monitor", Model(Monitor, 2).Name()) + "," + Entry("Case", Model(Case, 4).Name())));
    EXPECT_EQ(folder.Read("PcData3.json"), "not yet read");

    const float rate = Table(2).PC().TotalHourlyRate();
    Launch();
    EXPECT_EQ(ShownTables(), 2);
    EXPECT_EQ(Table(2).PC().TotalHourlyRate(), rate);
    EXPECT_TRUE(Variant(Table(2), Model(Case, 4)).Object().IsActive());
}

TEST_F(Pcs, AFileReplacesTheDefaultsAndOnlyItsSoundEntriesCount) {
    // Four of the six entries are skipped: a type in lower case, an unknown name, a bare number
    // and a keyboard naming a case. Two monitors remain, and the later one wins. Slots without a
    // sound entry end up empty, not at their defaults.
    folder.Write("PcData1.json",
                 File(Entry("mouse", Model(Mouse).Name()) + "," + Entry("Chair", "No such chair") + ",4," +
                      Entry("Keyboard", Model(Case).Name()) + "," + Entry("Monitor", Model(Monitor, 2).Name()) + "," +
                      Entry("Monitor", Model(Monitor, 3).Name())));
    Launch();
    for (const PC::Slot& slot : Table(1).PC().Components()) {
        EXPECT_EQ(slot.installed, slot.type == Monitor ? &Model(Monitor, 3) : nullptr) << ToString(slot.type);
    }
    EXPECT_EQ(log.Count("PcData1.json: skipped 4 components that are not known"), 1);
    EXPECT_EQ(log.Count("skipped"), 1);
}

TEST_F(Pcs, AFileLoadsInEveryOtherLanguage) {
    // The catalogue's brand names read alike everywhere, so this model borrows a name that does not.
    PCComponentConfig chair = Model(Chair, 5);
    chair._name = "Text_ChairName_Key";
    // Loading finds a model through the variants on the table, so this one must point to the
    // renamed copy, which has to outlive its use here.
    Variant(Table(1), Model(Chair, 5))._config = &chair;
    PC& pc = Table(1).PC();
    pc.RemoveConfig(&Model(Chair));

    const int languages = std::ssize(LocalizationManager::LANGUAGE_CODES);
    for (int written = 0; written < languages; ++written) {
        pc.AddConfig(&chair, {});
        LocalizationManager::SetLanguage(written);
        pc.SavePC();
        for (int read = 0; read < languages; ++read) {
            // The chair is taken out before each load, so finding it afterwards proves that it
            // came from the file.
            pc.RemoveConfig(&chair);
            LocalizationManager::SetLanguage(read);
            pc.LoadPC();
            EXPECT_EQ(pc.GetConfigFromType(Chair), &chair) << written << " read in " << read;
        }
        pc.RemoveConfig(&chair);
    }
}

} // namespace
