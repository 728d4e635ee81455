/*
 * Decodes the user's record and the server's version reply, and derives two things for display:
 * the birth date in the forms' order and the default avatar. Neither derivation fails on short or
 * malformed text; each gives a result for whatever it receives.
 */
#include "model/user.h"

#include "base/text.h"
#include "model/wire.h"

#include <algorithm>
#include <charconv>

namespace pikora {
namespace {

LeaderBoardInfo::Periods decodePeriods(const Json& json) {
    const Json& allTime = json["allTime"];
    // A missing rank or amount becomes 0, which for the rank means that the user has none.
    return {
        .allTime = {.rank = allTime["rank"].integer().value_or(0), .amount = allTime["amount"].integer().value_or(0)}};
}

LeaderBoardInfo decodeLeaderBoardInfo(const Json& json) {
    return {.money = decodePeriods(json["money"]), .points = decodePeriods(json["points"])};
}

} // namespace

UserInfo decodeUserInfo(const Json& json) {
    // Fields read into an optional keep absence apart from a value, so a missing balance is not
    // taken for 0. The isTrue flags and the amounts with value_or have no such state: when missing
    // they become false or 0, and that replaces the earlier value.
    return {.urlId = json["urlId"].id(),
            .userName = textOf(json["userName"]),
            .firstName = textOf(json["firstName"]),
            .lastName = textOf(json["lastName"]),
            .qnaAccount = json["qnaAccount"].isTrue(),
            .qnaFirstName = json["qnaFirstName"].text(),
            .qnaLastName = json["qnaLastName"].text(),
            .qnaEmail = textOf(json["qnaEmail"]),
            .dateOfBirth = json["dateOfBirth"].text(),
            .favoriteLeague = json["favoriteLeague"].text(),
            .linkedLumioAccount = json["linkedLumioAccount"].isTrue(),
            .lumioRealMoney = json["lumioRealMoney"].isTrue(),
            .lumioRealMoneyOk = json["lumioRealMoneyOk"].isTrue(),
            .lumioEmail = textOf(json["lumioEmail"]),
            .balance = json["balance"].integer(),
            .freeBetBalance = json["freeBetBalance"].integer().value_or(0),
            .lastWinnings = json["lastWinnings"].integer().value_or(0),
            .leaderBoardInfo = decodeIfObject(json["leaderBoardInfo"], decodeLeaderBoardInfo),
            .cashoutInfo = {.ssnRequired = json["cashoutInfo"]["ssnRequired"].boolean()},
            .avatarUploaded = json["avatarUploaded"].isTrue(),
            .refreshRate = json["refreshRate"].smallInteger(),
            .hideLobbyVideos = json["hideLobbyVideos"].boolean(),
            .viewPrivateContests = json["viewPrivateContests"].isTrue(),
            .isPrivate = json["isPrivate"].isTrue(),
            .prizewheelTutorial = json["prizewheelTutorial"].boolean()};
}

VersionInfo decodeVersionInfo(const Json& json) {
    return {.version = json["version"].id()};
}

std::string displayedBirthDate(std::string_view yearMonthDay) {
    const auto piece = [yearMonthDay](std::size_t from, std::size_t length) {
        // substr throws when it starts past the end, so the start is clamped. Too short a date
        // only loses pieces: "1990" gives "//1990".
        return yearMonthDay.substr(std::min(from, yearMonthDay.size()), length);
    };
    return concat(piece(5, 2), "/", piece(8, 2), "/", piece(0, 4));
}

int defaultAvatarNumber(std::string_view userId) {
    constexpr std::size_t digitsRead = 5;
    constexpr unsigned avatarCount = 7;
    // The min keeps the subtraction from wrapping around for ids shorter than five characters,
    // which are then read whole.
    const std::string_view tail = userId.substr(userId.size() - std::min(digitsRead, userId.size()));
    const char* end = tail.data() + tail.size();
    unsigned number = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, and such a tail gets
    // avatar 1. An empty id passes this test with number 0 and also ends at 1. Five hexadecimal
    // digits cannot overflow the number.
    if (std::from_chars(tail.data(), end, number, 16).ptr != end)
        return 1;
    // A tail of "0001f" is 31, which leaves 3 when divided by 7 and so gives avatar 4.
    return static_cast<int>(number % avatarCount) + 1;
}

} // namespace pikora
