// The rules of getting in: the form of a phone number, and whether this version of the app may be used.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

/// A US phone number, as far as it has been typed.
class PhoneNumber {
public:
    /// A digit after the tenth is ignored.
    void append(char digit);
    void removeLast();

    bool isEmpty() const { return digits_.empty(); }
    bool isComplete() const;

    std::string areaCode() const;
    /// The hyphen comes with the digit after it.
    std::string localNumber() const;
    /// As the server takes it: "(201) 555-0100".
    std::string text() const;

private:
    std::string digits_;
};

/// A version is one digit, a point and a minor number, so 1.10 is newer than 1.9. An app without a version counts as
/// 1.0. A text that cannot be compared locks nobody out.
bool isVersionTooOld(std::string_view appVersion, std::string_view leastVersion);

} // namespace pikora
