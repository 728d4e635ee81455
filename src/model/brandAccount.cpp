#include "model/brandAccount.h"

#include "base/text.h"

namespace pikora {
namespace {

constexpr std::size_t shortestLumioId = 4;

bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

bool isAddressCharacter(char c) {
    return isLetterOrDigit(c) || c == '.' || c == '%' || c == '+' || c == '-';
}

bool startsWithDomain(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size() && isAddressCharacter(text[i]); ++i) {
        if (i > 0 && text[i] == '.' && isLetterOrDigit(text[i + 1]) && isLetterOrDigit(text[i + 2]))
            return true;
    }
    return false;
}

} // namespace

bool containsEmailAddress(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '@' && isAddressCharacter(text[i - 1]) && startsWithDomain(text.substr(i + 1)))
            return true;
    }
    return false;
}

bool isUsableLumioId(std::string_view id) {
    return id.size() >= shortestLumioId && id != lumioIdPrompt;
}

} // namespace pikora
