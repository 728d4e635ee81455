// Texts by key, from a language file of "key = value" lines. The screens do not use it: their texts are in the code.
#pragma once

#include "platform/files.h"

#include <map>
#include <variant>

namespace pikora {

class Localizer {
public:
    using Argument = std::variant<std::string, double>;
    /// Either a text, or the reason why there is none.
    struct Result {
        std::optional<std::string> text;
        std::string error;
    };

    explicit Localizer(const platform::Files& files) : files_(files) {}

    /// Replaces all texts with those of the resource "lang/<locale>.txt". False when that cannot be read.
    bool setLocale(std::string locale);

    /// With arguments the text is a format, which knows %s, %d, %02d, %f, %.2f and %%. A conversion that has no
    /// fitting argument stays as it is written.
    Result str(std::string_view key, const std::vector<Argument>& arguments = {}) const;

private:
    const platform::Files& files_;
    std::string locale_ = "en_US";
    std::map<std::string, std::string, std::less<>> langTbl_;
};

} // namespace pikora
