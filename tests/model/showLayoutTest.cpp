/*
 * Checks how a show's questions are laid out, which stored picks survive on the page, and which
 * crowd share the confirmation quotes. showWith makes the share differ by question, so a
 * percentage tells which question it was read from.
 */
#include "model/showLayout.h"

#include "model/picks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pikora {
namespace {

/// Three options to each question. Of the crowd, 10% picked the first of question 1, 20% that of question 2, and so on.
Contest showWith(std::initializer_list<const char*> layouts) {
    Contest contest;
    for (const char* layout : layouts) {
        contest.questions.push_back(
            {.parts = {{.type = partType::options, .options = {{}, {}, {}}, .metaData = {.type = layout}}}});
        // The size is read after the push, so the first question gets 10 and the counts 10, 90 and
        // 0.
        const int share = 10 * static_cast<int>(contest.questions.size());
        contest.lineupsStats.push_back({.optionsCounts = {{share, 100 - share, 0}}, .totalEntries = 100});
    }
    return contest;
}

TEST(ShowLayout, EveryOptionHasOnePlace) {
    for (const ShowLayout layout : {ShowLayout::Panel, ShowLayout::Singers}) {
        std::vector<int> expected;
        // The list grows after each round, so it holds 0 to count - 1 whenever it is compared.
        for (int count = 0; count <= 14; expected.push_back(count++)) {
            std::vector<int> placed;
            for (const std::vector<int>& row : showGridRows(layout, count))
                placed.insert(placed.end(), row.begin(), row.end());
            // Vacant places only fill up a row. With them gone and the rest sorted, an option left
            // out or placed twice breaks the match.
            std::erase(placed, vacantPlace);
            std::ranges::sort(placed);
            EXPECT_EQ(placed, expected);
        }
    }
}

TEST(ShowLayout, AStoredPickThatThePageDoesNotOfferIsDropped) {
    // Option 2 is not on offer in a head-to-head, nor option 0 beside a single image. Such a pick
    // is emptied, but its answer stays under its number.
    const StoredAnswers edited{{1, {optionPick(2)}}, {2, {optionPick(0)}}, {3, {optionPick(2)}}};
    const StoredAnswers answers = showAnswers(showWith({"HEAD_TO_HEAD", "SINGLE_IMAGE", "SINGLE_IMAGE"}), edited);
    EXPECT_EQ(answers, (StoredAnswers{{1, {optionPick({})}}, {2, {optionPick({})}}, {3, {optionPick(2)}}}));
}

TEST(ShowLayout, TheConfirmationPrefersTheFinalSingers) {
    // The singers are question 6, hence 60. As question 2 they are passed over, and the share is
    // the 10 of question 1.
    EXPECT_EQ(confirmationPercentage(showWith({"SINGLE_IMAGE", "", "", "", "", "SINGERS"}), 0), 60);
    EXPECT_EQ(confirmationPercentage(showWith({"SINGLE_IMAGE", "SINGERS"}), 0), 10);
    EXPECT_EQ(confirmationPercentage(showWith({"PANEL", "PANEL"}), 0), 20);
    EXPECT_EQ(confirmationPercentage(showWith({}), 0), 0);
}

} // namespace
} // namespace pikora
