/*
 * Works out language, country and decimal separator from locale names, and converts numbers to and
 * from text. Formatting first produces text with a point; the localized variants then swap in the
 * separator of the current culture, while the invariant ones and parsing never consult it.
 */
#include "engine/device/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

namespace engine {
namespace {

constexpr std::string_view NEUTRAL_LOCALE = "en_US";

// The C library knows only the locales that were generated on this machine, so the separators are listed here.
constexpr std::string_view COMMA_LANGUAGES =
    "af az be bg bs ca cs da de el es et eu fi fo fr gl hr hu hy id is it ka kk ky lt lv mk nb nl nn no pl pt ro ru "
    "sk sl sq sr sv tr uk uz vi";
constexpr std::string_view POINT_LOCALES =
    "de_CH de_LI it_CH es_DO es_GT es_HN es_MX es_NI es_PA es_PE es_PR es_SV es_US";
constexpr std::string_view COMMA_LOCALES = "en_DK en_ZA";

// Spaces around both list and word make whole words match, including the first and last, so "s" is
// not found in "es".
bool IsListed(std::string_view list, std::string_view word) {
    return fmt::format(" {} ", list).find(fmt::format(" {} ", word)) != std::string::npos;
}

std::string_view LocaleFor(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return NEUTRAL_LOCALE;
}

/// The language and the country of "ll_CC.encoding@modifier".
std::pair<std::string, std::string> Split(std::string_view locale) {
    // The encoding goes first, so that "C.UTF-8" is recognized as "C" below and becomes "en_US".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        locale = NEUTRAL_LOCALE;
    }
    const std::size_t gap = locale.find_first_of("_-");
    // Without a gap this takes the whole name, so "ru" gives the language "ru" and no country.
    std::string language(locale.substr(0, gap));
    std::string country(gap == std::string_view::npos ? "" : locale.substr(gap + 1));
    std::ranges::transform(language, language.begin(), [](unsigned char letter) { return std::tolower(letter); });
    std::ranges::transform(country, country.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return {language, country};
}

char SeparatorOf(std::string_view locale) {
    const auto [language, country] = Split(locale);
    const std::string pair = language + "_" + country;
    // The language decides, and the country can overturn it either way: "de_DE" has a comma but
    // "de_CH" a point, "en_US" a point but "en_ZA" a comma.
    const bool comma =
        IsListed(COMMA_LANGUAGES, language) ? !IsListed(POINT_LOCALES, pair) : IsListed(COMMA_LOCALES, pair);
    return comma ? ',' : '.';
}

std::string WithoutNegativeZero(std::string number) {
    // Drops the sign when nothing but zeros and a point follow it: "-0.00" becomes "0.00", while
    // "-0.05" keeps its sign. It looks for a point, so it has to run before the separator is
    // localized.
    if (number.front() == '-' && number.find_first_not_of("-0.") == std::string::npos) {
        number.erase(0, 1);
    }
    return number;
}

} // namespace

Culture::Culture() : Culture(LocaleFor("LC_MESSAGES"), LocaleFor("LC_NUMERIC")) {}

Culture::Culture(std::string_view locale) : Culture(locale, locale) {}

Culture::Culture(std::string_view messageLocale, std::string_view numberLocale)
    : _decimalSeparator(SeparatorOf(numberLocale)) {
    std::tie(_language, _country) = Split(messageLocale);
}

SystemLanguage Culture::GetSystemLanguage() const {
    static const std::map<std::string, SystemLanguage> LANGUAGES{
        {"en", SystemLanguage::English}, {"de", SystemLanguage::German},  {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian}, {"es", SystemLanguage::Spanish}, {"tr", SystemLanguage::Turkish}};
    const auto found = LANGUAGES.find(_language);
    return found == LANGUAGES.end() ? SystemLanguage::Other : found->second;
}

std::string Culture::General(float value) {
    return Localized(WithoutNegativeZero(fmt::format("{}", value)));
}

std::string Culture::Fixed(float value, int decimals) {
    return Localized(InvariantFixed(value, decimals));
}

std::string Culture::InvariantFixed(float value, int decimals) {
    return WithoutNegativeZero(fmt::format("{:.{}f}", value, decimals));
}

std::optional<float> Culture::ParseInvariant(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    // For text that is all white space the search gives `npos`, which is capped to the size. The
    // text is then empty and `from_chars` rejects it.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
    // `from_chars` takes a minus but no plus, so a plus is removed here. "+-5" keeps its plus and
    // fails, where otherwise it would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end refuses trailing text such as "12abc", and the last test refuses
    // "inf" and "nan", which `from_chars` accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Culture::Localized(std::string number) {
    std::ranges::replace(number, '.', Current()._decimalSeparator);
    return number;
}

} // namespace engine
