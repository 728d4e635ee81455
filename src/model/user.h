// The signed-in user's record: identity, balances and standing.
#pragma once

#include "base/json.h"
#include "model/money.h"

namespace pikora {

struct Standing {
    /// 0 for a user without a rank.
    std::int64_t rank = 0;
    /// Cents in the money standing, points in the points standing.
    std::int64_t amount = 0;
};

struct LeaderBoardInfo {
    struct Periods {
        Standing allTime;
    };

    Periods money;
    Periods points;
};

struct CashoutInfo {
    std::optional<bool> ssnRequired;
};

/// An absent field leaves what the app knew before; the others replace it.
struct UserInfo {
    std::optional<std::string> urlId;
    std::string userName;
    std::string firstName;
    std::string lastName;

    bool qnaAccount = false;
    std::optional<std::string> qnaFirstName;
    std::optional<std::string> qnaLastName;
    std::string qnaEmail;
    /// Year-month-day.
    std::optional<std::string> dateOfBirth;
    std::optional<std::string> favoriteLeague;

    bool linkedLumioAccount = false;
    bool lumioRealMoney = false;
    bool lumioRealMoneyOk = false;
    std::string lumioEmail;

    std::optional<Cents> balance;
    Cents freeBetBalance = 0;
    Cents lastWinnings = 0;
    std::optional<LeaderBoardInfo> leaderBoardInfo;
    CashoutInfo cashoutInfo;

    bool avatarUploaded = false;
    /// In seconds.
    std::optional<int> refreshRate;
    std::optional<bool> hideLobbyVideos;
    bool viewPrivateContests = false;
    bool isPrivate = false;
    std::optional<bool> prizewheelTutorial;
};

UserInfo decodeUserInfo(const Json& json);

/// The oldest version of the app that the server still serves, such as "1.978".
struct VersionInfo {
    std::optional<std::string> version;
};

VersionInfo decodeVersionInfo(const Json& json);

/// The profile as it prefills the forms. It holds a birth date and league, or an address, or neither.
struct UserInfoTable {
    std::string qnaFirstName;
    std::string qnaLastName;
    std::string qnaUsername;
    std::string qnaUserEmail;

    /// Month/day/year.
    std::string dateOfBirth;
    std::string favoriteLeague;

    std::string qnaAddress;
    std::string qnaAddress2;
    std::string qnaCity;
    std::string qnaState;
    std::string qnaZipCode;
};

/// "1990-03-07" as the forms show it: "03/07/1990".
std::string displayedBirthDate(std::string_view yearMonthDay);

/// Which of the seven default avatars belongs to a user, from 1. It follows from the id, so every phone agrees.
int defaultAvatarNumber(std::string_view userId);

} // namespace pikora
