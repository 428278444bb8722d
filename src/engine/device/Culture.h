#pragma once

#include "engine/scene/Ambient.h"

#include <optional>
#include <string>

namespace engine {

enum class SystemLanguage { English, German, Portuguese, Russian, Spanish, Turkish, Other };

/// The device's language and its way of writing numbers. No number is grouped, and none prints as a negative zero.
class Culture : public Ambient<Culture> {
public:
    /// As the environment has it: `LC_ALL`, then `LC_MESSAGES` or `LC_NUMERIC`, then `LANG`.
    Culture();
    /// From a locale's name, such as "ru_RU.UTF-8". "C" counts as American English.
    explicit Culture(std::string_view locale);

    /// In lower case, such as "ru".
    const std::string& Language() const { return _language; }
    /// In upper case, such as "RU"; empty when the locale names none.
    const std::string& Country() const { return _country; }
    SystemLanguage GetSystemLanguage() const;

    /// The shortest text that reads back as the same number: 12.3, 150.
    static std::string General(float value);
    static std::string Fixed(float value, int decimals);

    /// With a point, whatever the culture.
    static std::string InvariantFixed(float value, int decimals);
    /// Takes white space around the number, a sign, a point and an exponent.
    static std::optional<float> ParseInvariant(std::string_view text);

private:
    Culture(std::string_view messageLocale, std::string_view numberLocale);

    static std::string Localized(std::string number);

    std::string _language;
    std::string _country;
    char _decimalSeparator;
};

} // namespace engine
