/*
 * Covers two pieces of the sign-in: a phone number that formats itself as keys arrive, and the
 * check whether the app is older than the least version allowed. Both run on tables of text, with
 * no screen involved.
 */
#include "model/signIn.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(SignIn, APhoneNumberFollowsTheKeys) {
    // "<" is the delete key.
    const struct {
        // Digits past the tenth are dropped and not stored, so one delete after twelve digits
        // leaves nine. In the last case two deletes cut 2015 to 20, and the 9 makes 209.
        std::string_view keys;
        std::string_view text;
        bool complete;
    } cases[] = {
        {"<20", "(20) ", false},
        {"201555", "(201) 555", false},
        {"2015550", "(201) 555-0", false},
        {"2015550<", "(201) 555", false},
        {"2015550100", "(201) 555-0100", true},
        {"201555010099", "(201) 555-0100", true},
        {"201555010099<", "(201) 555-010", false},
        {"2015<<9", "(209) ", false},
    };
    for (const auto& [keys, text, complete] : cases) {
        PhoneNumber number;
        for (const char key : keys)
            key == '<' ? number.removeLast() : number.append(key);
        EXPECT_EQ(number.text(), text) << keys;
        EXPECT_EQ(number.isComplete(), complete) << keys;
    }
}

TEST(SignIn, OnlyAVersionKnownToBeOlderIsTooOld) {
    const struct {
        std::string_view app;
        std::string_view least;
        bool tooOld;
    } cases[] = {
        {"1.5", "1.5", false},   {"1.9", "2.0", true},     {"2.0", "1.9", false},  {"1.9", "1.12", true},
        {"1.10", "1.9", false},  {"", "1.0", false},       {"", "1.1", true},      {"1.0", "v9.0", false},
        {"1.0", "9", false},     {"1.0", "9.beta", false}, {"beta", "9.0", false}, {"1.0", "999999999", false},
        {"1.0", "9.5e3", false}, {"1.0", "9-5", false},
    };
    // The parts compare as numbers, so 1.9 is older than 1.12. An empty app version counts as 1.0.
    // A least version that is not two plain numbers around a dot blocks nobody, since a bad
    // setting would otherwise lock users out.
    for (const auto& [app, least, tooOld] : cases)
        EXPECT_EQ(isVersionTooOld(app, least), tooOld) << app << " against " << least;
}

} // namespace
} // namespace pikora
