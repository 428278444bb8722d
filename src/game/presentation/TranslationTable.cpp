#include "game/presentation/TranslationTable.h"

#include "engine/scene/Log.h"

#include <pugixml.hpp>

namespace game {
namespace {

std::string InnerText(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_comment) {
            text += InnerText(child);
        }
    }
    return text;
}

/// Returns what is wrong with the first bad entry, or nothing.
std::string ReadEntries(pugi::xml_node keys, TranslationTable& table) {
    if (!keys) {
        return "its root is not <Keys>";
    }
    int number = 1;
    for (const pugi::xml_node entry : keys.children()) {
        const pugi::xml_attribute name = entry.attribute("Name");
        const pugi::xml_node translates = entry.child("Translates");
        if (!name || !translates) {
            return fmt::format("entry {} is not an element with a Name and <Translates>", number);
        }
        std::vector<std::string>& translations = table[name.value()] = {};
        for (const pugi::xml_node translation : translates.children()) {
            translations.push_back(InnerText(translation));
        }
        ++number;
    }
    return {};
}

} // namespace

TranslationTable LoadLocalization(const std::filesystem::path& file) {
    pugi::xml_document document;
    // A document that is not well-formed still holds what came before the fault.
    const pugi::xml_parse_result parsed = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_comments);
    TranslationTable table;
    std::string fault = ReadEntries(document.child("Keys"), table);
    if (!parsed) {
        fault = fmt::format("{} at byte {}", parsed.description(), parsed.offset);
    }
    if (!fault.empty()) {
        engine::Log::Error("Cannot read all of {}: {}. Missing texts show as their keys.", file.string(), fault);
    }
    return table;
}

} // namespace game
