/*
 * Copies a user record into ApplicationData field by field, and wipes the personal fields again
 * for the next user. Some fields are written only when the record carries them, so a partial
 * record leaves the earlier value standing. That is why clearUserRecord has to reset them:
 * otherwise the next user could inherit them.
 */
#include "core/userRecord.h"

#include "core/applicationData.h"
#include "model/format.h"

namespace pikora {
namespace {

void storeWallet(ApplicationData& data, const UserInfo& user) {
    // A missing balance is shown as zero, but rawUserBalance then keeps its last known number.
    data.userBalance = amountText(user.balance.value_or(0));
    if (user.balance)
        data.rawUserBalance = dollars(*user.balance);
    data.freeBetBalance = user.freeBetBalance;
    data.userWin = user.lastWinnings != 0;
    // Without a new win the old amount stays, so lastWinnings has to be read together with
    // userWin.
    if (data.userWin)
        data.lastWinnings = user.lastWinnings;
    data.ssnRequired = user.cashoutInfo.ssnRequired.value_or(data.ssnRequired);
    if (user.leaderBoardInfo)
        data.leaderBoardInfo = user.leaderBoardInfo;
}

void storeAppAccount(ApplicationData& data, const UserInfo& user) {
    data.userEmail = user.qnaEmail;
    if (user.dateOfBirth)
        data.dateOfBirth = displayedBirthDate(*user.dateOfBirth);
    if (user.favoriteLeague)
        data.favoriteLeague = user.favoriteLeague;
    // Built after the two checks above, so a birth date or league that this record lacks comes
    // from an earlier one.
    data.userInfoTable = UserInfoTable{.qnaFirstName = user.qnaFirstName.value_or(data.firstName.value_or("")),
                                       .qnaLastName = user.qnaLastName.value_or(data.lastName.value_or("")),
                                       .qnaUsername = user.userName,
                                       .qnaUserEmail = user.qnaEmail,
                                       .dateOfBirth = data.dateOfBirth.value_or(""),
                                       .favoriteLeague = data.favoriteLeague.value_or("")};
}

void storeIdentity(ApplicationData& data, const UserInfo& user) {
    // A linked account uses lumioEmail. Otherwise the address starts out empty and storeAppAccount
    // fills in qnaEmail if there is an app account; with the two steps swapped, that address would
    // be wiped.
    data.userEmail = user.linkedLumioAccount ? user.lumioEmail : "";
    if (!user.linkedLumioAccount && user.qnaAccount)
        storeAppAccount(data, user);

    data.userName = user.userName;
    data.firstName = user.firstName;
    data.lastName = user.lastName;
    data.qnaEmail = user.qnaEmail;
    data.qnaAccount = user.qnaAccount;
    data.isPrivate = user.isPrivate;
    data.userID = defaultAvatarNumber(user.urlId.value_or(""));
    if (user.urlId)
        data.userUrlId = user.urlId;
}

} // namespace

void storeUserRecord(ApplicationData& data, const UserInfo& user) {
    storeWallet(data, user);
    storeIdentity(data, user);
    data.linkedLumioAccount = user.linkedLumioAccount;
    data.lumioRealMoney = user.lumioRealMoney;
    data.lumioRealMoneyOk = user.lumioRealMoneyOk;
    data.viewPrivateContests = user.viewPrivateContests;
    // This flag and the refresh rate keep their value if the record omits them, and
    // clearUserRecord leaves both alone.
    data.hideLobbyVideos = user.hideLobbyVideos.value_or(data.hideLobbyVideos);
    data.refreshRate = user.refreshRate.value_or(data.refreshRate);
}

void clearUserRecord(ApplicationData& data) {
    data.userUrlId.reset();
    data.userID.reset();
    data.userName.reset();
    data.firstName.reset();
    data.lastName.reset();
    data.dateOfBirth.reset();
    data.favoriteLeague.reset();
    data.userInfoTable.reset();
    data.qnaAccount = false;
    data.qnaEmail.reset();
    data.userEmail.clear();
    data.isPrivate.reset();

    data.userBalance = amountText(0);
    data.rawUserBalance = 0;
    data.freeBetBalance = 0;
    // storeWallet never writes a zero here, so without this line the old winnings would outlive
    // the user.
    data.lastWinnings = 0;
    data.userWin = false;
    data.ssnRequired = false;
    data.leaderBoardInfo.reset();

    data.linkedLumioAccount = false;
    data.lumioRealMoney = false;
    data.lumioRealMoneyOk = false;
    data.viewPrivateContests = false;
}

} // namespace pikora
