/*
 * Checks records about players as they are read from, or written to, the server: avatars, birth
 * dates, profile errors and updates, wheel prizes, leaderboards and live contests. The decoders
 * are fed JSON with gaps and wrong types, and the tests expect a usable value or an empty place
 * instead of a failure. Lists must keep their positions, because a place in the list ties an
 * element to its question or rank.
 */
#include "model/leaderboard.h"
#include "model/profile.h"
#include "model/punditFeed.h"
#include "model/user.h"
#include "model/wheel.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

Json parsed(std::string_view text) {
    return Json::parse(text).value();
}

TEST(User, EveryIdHasADefaultAvatar) {
    // The numbers fit the last five characters read as hex, modulo 7, plus 1: d is 13, which
    // leaves 6 and gives avatar 7. The leading 1 of `10000E` therefore plays no part. Text that is
    // not hex, or empty, falls back to 1.
    EXPECT_EQ(defaultAvatarNumber("zz-0000d"), 7);
    EXPECT_EQ(defaultAvatarNumber("10000E"), 1);
    EXPECT_EQ(defaultAvatarNumber("a"), 4);
    EXPECT_EQ(defaultAvatarNumber("12x45"), 1);
    EXPECT_EQ(defaultAvatarNumber(""), 1);
}

TEST(User, ABirthDateCutShortIsNoCrash) {
    // Month and day are missing, so they come out empty and only the slashes remain.
    EXPECT_EQ(displayedBirthDate("1990"), "//1990");
}

TEST(Profile, EachRequestKnowsItsOwnErrorCodes) {
    using enum ProfileRequest;
    const std::string sorry = "Sorry, unable to complete your request. Please try again.";
    // A code is matched as written, including the doubled bracket at its end. The same code can be
    // known to one request and unknown to another, which then gets the general apology, as does an
    // empty list.
    const std::tuple<std::vector<std::string>, ProfileRequest, std::string> cases[] = {
        {{"DUPLICATE_USER_NAME"}, CreateAccount, "This username is unavailable. Please try again."},
        {{"DUPLICATE_USER_NAME"}, UpdateAccount, sorry},
        {{"USERNAME_CHAR_LIMIT_MIN(4)_MAX(15)"},
         CreateFromProfileForm,
         "Username needs to be greater than 4 characters"},
        {{"USERNAME_CHAR_LIMIT_MIN(4)_MAX(15)"}, CreateAccount, sorry},
        {{"FIRST_NAME_MAX_CHAR_LIMIT(50))"}, UpdateAccount, "You have exceeded max character length."},
        {{"LAST_NAME_MAX_CHAR_LIMIT(50))"}, CreateFromProfileForm, "You have exceeded max character limit."},
        {{"OTHER", "FIRST_NAME_CHECK_FAILED"}, CreateAccount, sorry},
        {{}, CreateAccount, sorry},
    };
    for (const auto& [errors, request, message] : cases)
        EXPECT_EQ(profileErrorMessage({.errors = errors}, request), message);
}

TEST(Profile, AnUpdateSendsOneOfThreeBodies) {
    UpdateAccountRequest request{.firstName = "A", .lastName = "B", .email = "e", .dateOfBirth = "1990-03-07"};
    const std::string names = R"({"firstName":"A","lastName":"B","email":"e")";
    // With neither address nor league, the birth date is not sent although it is set.
    EXPECT_EQ(encode(request).dump(), names + "}");
    request.address = {.address = "1", .city = "c", .state = "s", .zipCode = "z"};
    EXPECT_EQ(encode(request).dump(),
              names + R"(,"address":"1","address2":"","city":"c","state":"s","postalCode":"z"})");
    // The address is still set, but the league takes over: the body now carries league and birth
    // date and no address.
    request.favoriteLeague = "NFL";
    EXPECT_EQ(encode(request).dump(), names + R"(,"favoriteLeague":"NFL","dateOfBirth":"1990-03-07"})");
}

TEST(Wheel, APrizeIsKeyedByTypeAndSometimesAmount) {
    // `prizeKey` returns the type, with the amount attached for money and free bets only. An
    // amount of 1000.0 must lose its decimals, and an unknown type gives an empty key, so text
    // from the server like `../x` doesn't get through.
    const auto keyOf = [](const std::string& prize) {
        return prizeKey(decodeSpinReply(parsed(R"({"userPrize": {"prize": )" + prize + "}}")).userPrize.value().prize);
    };
    EXPECT_EQ(keyOf(R"({"type": "MONEY", "amount": 25})"), "MONEY25");
    EXPECT_EQ(keyOf(R"({"type": "FREE_BETS", "amount": 1000.0})"), "FREE_BETS1000");
    EXPECT_EQ(keyOf(R"({"type": "CONTEST_ENTRY", "amount": 3})"), "CONTEST_ENTRY");
    EXPECT_EQ(keyOf(R"({"type": "../x"})"), "");
    EXPECT_FALSE(decodeSpinReply(parsed(R"({"userPrize": {}})")).userPrize);
}

TEST(Leaderboard, ARowWithoutARankTakesItsPlace) {
    // The second row has no rank and takes its position, 2, not the number after the 5 above it.
    const auto boards = decodeLeaderboardData(parsed(R"({"pointsLeaderboard": {"allTime": [{"rank": 5}, {}]}})"));
    ASSERT_EQ(boards.pointsLeaderboard.allTime.size(), 2U);
    EXPECT_EQ(boards.pointsLeaderboard.allTime[0].rank, 5);
    EXPECT_EQ(boards.pointsLeaderboard.allTime[1].rank, 2);
}

TEST(LiveContest, BrokenElementsKeepTheOthersAtTheirQuestions) {
    // Broken parts are put in on purpose: a number as uuid, a null verdict and a 7 where an answer
    // should be.
    const LiveContest live = decodeLiveContest(parsed(R"({
        "countByPoints": {"10": 4},
        "friendsLeaderboard": [{"uuid": 12, "correct": [null, true],
                                "answers": [7, {"parts": [{"selection": 1, "options": [3]}]}]}],
        "qnaAnswers": [{}, {"parts": [{"metaData": {"currentPosition": 3, "currentLap": 57}}]}]})"));

    EXPECT_EQ(live.entriesWithPoints(10), 4);
    EXPECT_EQ(live.entriesWithPoints(20), 0);
    const LiveParticipant& player = live.friendsLeaderboard.value().at(0);
    EXPECT_EQ(player.uuid, "12");
    EXPECT_EQ(player.correct, (std::vector<std::optional<bool>>{std::nullopt, true}));
    // The 7 becomes an empty answer instead of being skipped. Otherwise the next answer would
    // slide to question 0.
    EXPECT_FALSE(player.answers.at(0).selection);
    EXPECT_EQ(player.answers.at(1).option, 3);
    EXPECT_EQ(live.qnaAnswers.at(1).currentPosition, 3);
    // The lap is kept as text though it arrives as a number, while the position stays a number.
    EXPECT_EQ(live.qnaAnswers.at(1).currentLap, "57");
}

} // namespace
} // namespace pikora
