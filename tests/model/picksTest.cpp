/*
 * Checks the way picks travel: from slider, link or earlier entry into stored answers, and from
 * the server's reply back to the app, along with the contest theme and the matchup screen. The
 * helpers `contestOf` and `stored` wrap one question part and one answer part, so most cases turn
 * on a single question. Presets are checked against the contest they are meant for, and one that
 * doesn't fit leaves the question unanswered.
 */
#include "model/picks.h"

#include "model/contestTheme.h"
#include "model/lineupSubmission.h"
#include "model/matchup.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

// Text that isn't JSON becomes an empty value instead of failing, which lets the reply test pass
// an HTML body to the decoder.
Json parsed(std::string_view text) {
    return Json::parse(text).value_or(Json());
}

Contest contestOf(QuestionPart part) {
    return {.questions = {{.parts = {std::move(part)}}}};
}

StoredAnswers stored(LineupAnswerPart part) {
    return {{.questionNumber = 1, .parts = {std::move(part)}}};
}

TEST(Picks, SliderPositionsMirrorWithNaturalScroll) {
    // The sign picks the side and the distance from the middle, less one, picks the range: 3 is
    // side 1, range 2. Natural scroll swaps the sides, and 0 means no pick.
    EXPECT_EQ(winByAt(-1, false), (WinBy{0, 0}));
    EXPECT_EQ(winByAt(3, false), (WinBy{1, 2}));
    EXPECT_EQ(winByAt(3, true), (WinBy{0, 2}));
    EXPECT_EQ(winByAt(0, true), std::nullopt);
    for (const bool natural : {false, true}) {
        // Converting there and back must return the same position, the middle included, or the
        // slider would jump when it is drawn from a stored pick.
        for (int position = -3; position <= 3; ++position)
            EXPECT_EQ(positionOf(winByAt(position, natural), natural), position);
    }
}

TEST(Picks, StandardPresetsComeFromTheLinkFirstAndMustFit) {
    const Contest contest = contestOf({.selections = {{}, {}}, .ranges = {{1, 3}, {4}}});
    const StoredAnswers edited = stored({.selection = 1, .rangeSelection = 0});
    // Link numbers start at 1 and stored ones at 0: `q11-2` is question 1, first side, second
    // range, or {0, 1}. Once the link names the question it wins, so the misfit `q11-3` leaves no
    // answer rather than bringing back the entry's.
    const std::pair<const char*, std::optional<WinBy>> cases[] = {
        {"", WinBy{1, 0}}, {"q11-2", WinBy{0, 1}}, {"q17-1", WinBy{1, 0}}, {"q11-3", {}}, {"q11-0", {}}, {"q12", {}}};
    for (const auto& [link, expected] : cases) {
        const StoredAnswers answers = standardAnswers(contest, edited, parseDeepLinkAnswers(link));
        EXPECT_EQ(winByOf(answers.at(0).firstPart()), expected) << link;
        EXPECT_EQ(isAnswered(answers.at(0)), expected.has_value()) << link;
    }
    // With two ranges the last valid index is 1, so 2 doesn't fit.
    EXPECT_EQ(answeredCount(standardAnswers(contest, stored({.selection = 0, .rangeSelection = 2}), {})), 0);
    // A contest without ranges can't take a range pick at all.
    EXPECT_EQ(answeredCount(standardAnswers(contestOf({.selections = {{}, {}}}), edited, {})), 0);
}

TEST(Picks, MarginPresetsComeFromTheEntryFirstAndMustFit) {
    const Contest withTie = contestOf({.selections = {{}, {}, {}}, .options = {{}, {}}});
    // The third selection is the tie, so `q13-` needs no margin to be complete. `q12-` keeps the
    // side and leaves the margin open, while a number that is out of range or unreadable discards
    // the whole pick.
    const std::pair<const char*, LineupAnswerPart> cases[] = {
        {"q12-2", marginPick(1, 1)}, {"q13-1", marginPick(2, 0)}, {"q13-2", marginPick(2, 1)}, {"q11-3", marginPick()},
        {"q13-9", marginPick()},     {"q14-1", marginPick()},     {"q11", marginPick()},       {"q12-", marginPick(1)},
        {"q13-", tiePick()},         {"q14-", marginPick()},      {"q12-x", marginPick()}};
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(freeFormAnswers(withTie, {}, parseDeepLinkAnswers(link)), stored(expected)) << link;

    // Here the entry beats the link, the reverse of the standard questions.
    const StoredAnswers edited = stored(marginPick(0, 1));
    EXPECT_EQ(freeFormAnswers(withTie, edited, parseDeepLinkAnswers("q12-1")), edited);
    // An entry's tie goes back to the server with the cell that it was sent with.
    EXPECT_EQ(freeFormAnswers(withTie, stored(marginPick(2, 1)), {}), stored(marginPick(2, 1)));
    const Contest withoutTie = contestOf({.selections = {{}, {}}, .options = {{}}});
    // Two selections leave no place for a tie, so one from an entry is dropped, and so is one from
    // a link.
    EXPECT_EQ(freeFormAnswers(withoutTie, stored(tiePick()), {}), stored(marginPick()));
    EXPECT_EQ(freeFormAnswers(withoutTie, {}, parseDeepLinkAnswers("q13-")), stored(marginPick()));
    // The entry's margin index 1 needs a second option, and this contest has just one.
    EXPECT_EQ(freeFormAnswers(withoutTie, edited, {}), stored(marginPick()));
}

TEST(LineupReply, IsAcceptedOnlyWithASlip) {
    using enum LineupReply::Outcome;
    const char* const slip = R"({"results":[{"slipUrlId":"s1"}]})";
    // The status is judged before the body: a 404 is a fault even with a slip in it. An error in
    // the body outweighs a slip, and a JSON array is as unusable as HTML.
    const std::tuple<int, const char*, LineupReply::Outcome> cases[] = {
        {200, slip, Accepted},
        {401, "<html>", InvalidToken},
        {404, slip, ServerFault},
        {200, "<html>", ServerFault},
        {200, "[]", ServerFault},
        {200, R"({"results":[]})", NoSlip},
        {200, R"({"error":"no","results":[{"slipUrlId":"s1"}]})", Refused}};
    for (const auto& [status, body, outcome] : cases)
        EXPECT_EQ(decodeLineupReply(status, parsed(body)).outcome, outcome) << status << body;
    // No odds in the reply must stay distinct from odds that were sent.
    EXPECT_FALSE(decodeLineupReply(200, parsed(slip)).odds);
    EXPECT_EQ(decodeLineupReply(200, parsed(R"({"results":[{"slipUrlId":"s"}],"odds":{"DRAW":{"odds":3.5}}})")).odds,
              (ParlayOdds{{"DRAW", 3.5}}));
}

TEST(ContestTheme, ColoursItsBackgroundOnlyWhenToldToShowIt) {
    // The contest's color needs `hideBackground` to be false in so many words. If the flag is
    // absent or the color unreadable, the default is used, and true means no background at all.
    const std::pair<const char*, std::optional<Color>> cases[] = {
        {R"({"global":{"backgroundColor":"ff0000"}})", Color::hex(0xFCFCFD)},
        {R"({"global":{"backgroundColor":"ff0000","hideBackground":false}})", Color::hex(0xFF0000)},
        {R"({"global":{"backgroundColor":"red","hideBackground":false}})", Color::hex(0xFCFCFD)},
        {R"({"global":{"backgroundColor":"ff0000","hideBackground":true}})", {}}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(decodeContestTheme(parsed(text)).backgroundColor, color) << text;
}

TEST(ContestTheme, IgnoresPlacesThatMakeNoSense) {
    // Theme keys count questions from 1, so "2" is reached as `question(1)`. Each value is judged
    // alone: x is kept while y and the zero width are dropped.
    const auto theme = decodeContestTheme(parsed(R"({"questions":{"2":{"options":[{"x":0.25,"y":7,"width":0}]}}})"));
    const OptionPlacement placement = theme.question(1).options.at(0);
    EXPECT_EQ(placement.x, 0.25F);
    EXPECT_FALSE(placement.y || placement.width);
    EXPECT_TRUE(theme.question(0).options.empty());
    // Questions must be an object keyed by number. An array is ignored.
    EXPECT_TRUE(decodeContestTheme(parsed(R"({"questions":[{"imageX":0}]})")).questions.empty());
}

TEST(Matchup, RecordsInsightsAndTheIntro) {
    const TeamStanding tied{.wins = 10, .losses = 6, .ties = 2};
    EXPECT_EQ(recordText(&tied, " - "), "10 - 6 - 2");
    // Without a standing the record is 0-0, with no third number for ties.
    EXPECT_EQ(recordText(nullptr, "-"), "0-0");

    Contest contest{.league = "NBA",
                    .criteriaPayouts = {{.payoutAmount = 25'000'000}},
                    .questions = {{.event = {.providerId = "game", .homeTeamProviderId = "home"}}}};
    const ContestOdds odds{.teams = {{"home", {}}}};
    const ContestOdds otherOdds{.teams = {{"other", {}}}};
    // The odds must hold the question's home team, and the league counts too: the same odds give
    // nothing once it is the NFL.
    EXPECT_TRUE(hasInsights(contest, 0, &odds));
    EXPECT_FALSE(hasInsights(contest, 0, &otherOdds));
    EXPECT_FALSE(hasIntroSound(contest));
    contest.league = "NFL";
    EXPECT_FALSE(hasInsights(contest, 0, &odds));
    EXPECT_TRUE(hasIntroSound(contest));
    // The intro needs the NFL and a payout of at least 25,000,000 hundredths among the values
    // tried. Taking off 100 is enough to silence it.
    contest.criteriaPayouts[0].payoutAmount -= 100;
    EXPECT_FALSE(hasIntroSound(contest));
}

} // namespace
} // namespace pikora
