// What the forms share: their fields, the outcome of their checks, and the rules for e-mail addresses and birth dates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

enum class FormField {
    FirstName,
    LastName,
    Username,
    Email,
    DateOfBirth,
    FavoriteLeague,
    Address,
    Apartment,
    City,
    State,
    ZipCode,
    Month,
    Day,
    Year,
};

struct FormAlert {
    std::string title = "Error";
    std::string message;
};

/// The outcome of a form's checks, which run in order and stop at the first that fails. That one either marks its
/// field or raises an alert; the fields after it keep the look that they had.
struct FormCheck {
    std::vector<FormField> cleared;
    std::optional<FormField> marked;
    std::optional<FormAlert> alert;

    bool passed() const { return !marked && !alert; }

    /// Each adds a check, which counts only if all before it have passed.
    FormCheck& require(bool holds, FormField field);
    FormCheck& require(bool holds, FormAlert otherwise);
};

/// Whether some stretch of the text has the form of an address. The text around that stretch is not examined.
bool holdsEmailAddress(std::string_view text);

struct TypedDate {
    std::string text;
    /// The last digit has been typed.
    bool complete = false;

    bool operator==(const TypedDate&) const = default;
};

/// What a month/day/year field shows after an edit. The number pad has no slash, so the slashes come and go by
/// themselves.
TypedDate typeDate(std::string_view before, std::string_view after);

/// A typed "03/07/1990" as the server wants it, "1990-03-07". Nothing for a text of another form, a day that is not
/// on the calendar, or someone who is not yet 18 at `nowSeconds`.
std::optional<std::string> adultBirthDate(std::string_view typed, std::int64_t nowSeconds);

} // namespace pikora
