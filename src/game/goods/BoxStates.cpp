/*
 * Turns the box states into JSON entries and back, with templates for the members that both kinds
 * share. Writing goes through `ToEntry` and `WriteEntries`, reading through `ReadEntries` and
 * `FromEntry`. Each `Read` passes a callback that either adds a state to its list or rejects the
 * entry, so one bad entry does not cost the others. Poses are not judged here, but left to the
 * code that places the boxes.
 */
#include "game/goods/BoxStates.h"

#include "engine/storage/Files.h"
#include "game/data/AssetReference.h"
#include "game/data/PCComponentConfig.h"
#include "game/data/ProductData.h"

#include <algorithm>
#include <functional>

namespace game {

using engine::Json;
using engine::Member;
using engine::Vec3;

namespace {

Json ToJson(Vec3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

Vec3 ToVector(const Json& json) {
    // An axis without a usable number becomes NaN instead of 0, which would pass for a real place.
    // An entry with only x and z gives a vector whose y is NaN, and `BoxSaveSystem` then uses a
    // delivery spot.
    const auto axis = [&](std::string_view name) { return engine::AsFloat(Member(json, name)).value_or(NAN); };
    return {axis("x"), axis("y"), axis("z")};
}

// These two see to the members that both kinds of box have.

template <class State>
Json ToEntry(const State& state) {
    return {{"BoxPosition", ToJson(state.BoxPosition)},
            {"BoxRotation", ToJson(state.BoxRotation)},
            {"Data", AssetReference(state.Data)}};
}

template <class State, class Catalogue>
State FromEntry(const Json& entry, const Catalogue& catalogue) {
    // `Data` is null when the reference matches nothing in the catalogue, so the callers must
    // check it before use.
    return {.BoxPosition = ToVector(Member(entry, "BoxPosition")),
            .BoxRotation = ToVector(Member(entry, "BoxRotation")),
            .Data = ReferencedAsset(Member(entry, "Data"), catalogue)};
}

void WriteEntries(const std::filesystem::path& path, const Json& entries) {
    std::error_code ignored;
    // With no boxes and no file there is nothing to clear, so no file is made. The error code
    // keeps `exists` from throwing.
    if (entries.empty() && !std::filesystem::exists(path, ignored)) {
        return;
    }
    // A full disk still lets a file be deleted, but the boxes must stay if the PC that they went into cannot be saved.
    if (engine::WriteJsonFile(path, {{"boxStates", entries}}, engine::JsonStyle::Indented) && entries.empty()) {
        // Runs only after the empty list has been written, so a file that cannot be removed still
        // brings no boxes back.
        engine::RemoveFile(path);
    }
}

/// `accept` tells whether the entry is of any use.
void ReadEntries(const std::filesystem::path& path, const std::function<bool(const Json& entry)>& accept) {
    engine::ReadJsonFile(path, [&](const Json& root) {
        // `accept` does the real work while the entries are counted: it stores the good ones and
        // returns false for the rest. Of five entries with two unknown products, three land in the
        // list and `skipped` is 2.
        const auto skipped = std::ranges::count_if(engine::ArrayMember(root, "boxStates"), std::not_fn(accept));
        engine::WarnOfSkippedEntries(path, skipped, "a box that holds nothing known", "boxes that hold nothing known");
    });
}

} // namespace

BoxProductStateList BoxProductStateList::Read(const std::filesystem::path& path,
                                              const std::vector<const ProductData*>& catalogue) {
    BoxProductStateList list;
    ReadEntries(path, [&](const Json& entry) {
        auto state = FromEntry<BoxProductState>(entry, catalogue);
        // A missing or unreadable quantity counts as 0, so the entry is rejected below.
        const int quantity = engine::AsInt(Member(entry, "ProductQuantity")).value_or(0);
        // A box that counts no products would fill itself like a new one.
        if (!state.Data || quantity <= 0) {
            return false;
        }
        // Keeps the count within what a box holds now: 20 in the file with a capacity of 12
        // becomes 12.
        state.ProductQuantity = std::min(quantity, state.Data->Capacity(ContainerType::Box));
        list.boxStates.push_back(state);
        return true;
    });
    return list;
}

void BoxProductStateList::Write(const std::filesystem::path& path) const {
    Json entries = Json::array();
    for (const BoxProductState& state : boxStates) {
        entries.push_back(ToEntry(state));
        // Added to the entry just pushed, because `ToEntry` writes only the shared members.
        entries.back()["ProductQuantity"] = state.ProductQuantity;
    }
    WriteEntries(path, entries);
}

BoxPcComponentStateList BoxPcComponentStateList::Read(const std::filesystem::path& path,
                                                      const std::vector<const PCComponentConfig*>& catalogue) {
    BoxPcComponentStateList list;
    ReadEntries(path, [&](const Json& entry) {
        const auto state = FromEntry<BoxPcComponentState>(entry, catalogue);
        // `BoxPcComponent::CreateBoxChild` uses the config without a check, so a box with an
        // unknown one must not get through.
        if (!state.Data) {
            return false;
        }
        list.boxStates.push_back(state);
        return true;
    });
    return list;
}

void BoxPcComponentStateList::Write(const std::filesystem::path& path) const {
    Json entries = Json::array();
    for (const BoxPcComponentState& state : boxStates) {
        entries.push_back(ToEntry(state));
    }
    WriteEntries(path, entries);
}

} // namespace game
