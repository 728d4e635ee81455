/*
 * Checks how a user's address and device position together decide whether contests may be entered.
 * A position that names a state outweighs the address.
 */
#include "model/eligibility.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(Eligibility, WhoMayEnterContests) {
    struct Case {
        const char* what;
        Whereabouts user;
        bool allowed;
    };
    // Each user lists the address's state and country, then the position's state and country and
    // whether there is a position. Without a geocoded state the address decides. With a position
    // abroad, a state, territory or home country in the address still admits, unless that state is
    // barred.
    const Case cases[] = {
        {"no position, at home", {"NY", "US"}, true},
        {"no position, barred state", {"WA", "US"}, false},
        {"no position, country still asked for", {"NY", "NONE"}, false},
        {"the position clears a barred address", {"WA", "US", "OR", "US", true}, true},
        {"a barred position outweighs the address", {"NY", "US", "WA", "US", true}, false},
        {"barred address, position not geocoded", {"WA", "US", "", "", true}, false},
        {"abroad by every witness", {"ON", "CA", "ON", "CA", true}, false},
        {"abroad, but the address names a state", {"NY", "CA", "ON", "CA", true}, true},
        {"abroad, but the address names a territory", {"GU", "GU", "GU", "GU", true}, true},
        {"abroad, and the address names the barred state", {"WA", "CA", "ON", "CA", true}, false},
        {"only the position is at home", {"ON", "CA", "NY", "US", true}, true},
        {"only the address's country is home", {"NA", "US", "ON", "CA", true}, true},
    };
    for (const auto& [what, user, allowed] : cases)
        EXPECT_EQ(mayEnterContests(user), allowed) << what;
}

} // namespace
} // namespace pikora
