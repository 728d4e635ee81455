/*
 * Checks the tests for an email address within a text and for a usable id.
 */
#include "model/brandAccount.h"

#include "model/formRules.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(BrandAccount, AnAddressMayStandAnywhereInTheText) {
    for (const char* text : {"a@b.co", "write to a+b@c-d.museum today", "a@b.co.x", "@@a@b.c1"})
        EXPECT_TRUE(holdsEmailAddress(text)) << text;
    for (const char* text : {"", "Email", "a@b.c", "@b.co", "a@.co", "a @b.co", "a@b c.co", "a@"})
        EXPECT_FALSE(holdsEmailAddress(text)) << text;
}

TEST(BrandAccount, AnIdNeedsFourBytesOfItsOwn) {
    // Length counts in bytes: two accented letters take four in UTF-8. The text "Lumio ID" is
    // refused although it is long enough.
    EXPECT_TRUE(isUsableLumioId("éé"));
    EXPECT_FALSE(isUsableLumioId("Sam"));
    EXPECT_FALSE(isUsableLumioId("Lumio ID"));
}

} // namespace
} // namespace pikora
