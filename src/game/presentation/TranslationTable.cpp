/*
 * Turns an XML file into the table of translations, filling it entry by entry so that a fault
 * leaves what was read before it. Parse handles the text and ReadEntries the elements; both return
 * a description of the fault, which LoadLocalization logs together with failures to read the file.
 */
#include "game/presentation/TranslationTable.h"

#include "engine/scene/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace game {
namespace {

// Joins the text at every depth below the node. An element has no value of its own, so its words
// come from its children.
std::string InnerText(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_comment) {
            text += InnerText(child);
        }
    }
    return text;
}

/// A parse that failed leaves the entry it was in half read. What was read whole has its end tag before the fault.
void DropUnfinishedEntry(pugi::xml_node keys, std::string_view beforeFault) {
    const pugi::xml_node last = keys.last_child();
    // Searches from where the last entry starts up to the fault; without an end tag in that
    // stretch, the entry is removed.
    if (last && beforeFault.find(fmt::format("</{}>", last.name()), last.offset_debug()) == beforeFault.npos) {
        keys.remove_child(last);
    }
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
        // Assigning an empty list makes a repeated Name replace the earlier entry instead of
        // adding to its translations.
        std::vector<std::string>& translations = table[name.value()] = {};
        for (const pugi::xml_node translation : translates.children()) {
            translations.push_back(InnerText(translation));
        }
        ++number;
    }
    return {};
}

/// Returns what is wrong with the text, or nothing.
std::string Parse(std::string_view xml, TranslationTable& table) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments);
    const pugi::xml_node keys = document.child("Keys");
    if (parsed) {
        return ReadEntries(keys, table);
    }
    // The extra 1 takes in the byte at the fault's offset, so an end tag finishing there still
    // counts.
    DropUnfinishedEntry(keys, xml.substr(0, parsed.offset + 1));
    // The result is ignored because the parse fault is the one to report.
    ReadEntries(keys, table);
    return fmt::format("{} at byte {}", parsed.description(), parsed.offset);
}

} // namespace

TranslationTable LoadLocalization(const std::filesystem::path& file) {
    TranslationTable table;
    std::string fault;
    try {
        fault = Parse(engine::ReadFile(file), table);
    } catch (const std::runtime_error& error) {
        fault = error.what();
    }
    if (!fault.empty()) {
        engine::Log::Error("Cannot read all of {}: {}. Missing texts show as their keys.", file.string(), fault);
    }
    return table;
}

} // namespace game
