/*
 * Answers the requests about a player's sign-in, profile, avatar, money and prize wheel, and lists
 * their routes for the server. Handlers routed as SignedIn use call.user unchecked, because the
 * server's run refuses such a request when it has no user. A handler that changes something reads
 * the JSON body, refuses bad input, alters the user in memory and saves the world before it
 * replies. A field read with at throws when it is missing, and run turns that into a bad request.
 */
#include "demo/routes.h"

#include <algorithm>
#include <cctype>

namespace pikora::demo {
namespace {

constexpr std::string_view smsCode = "123456";
constexpr std::size_t phoneLength = 10;
constexpr std::size_t longestName = 50;
// In cents, like the winnings it is compared with: 600 dollars.
constexpr std::int64_t taxThresholdCents = 60'000;
// In minutes: 14 days make 20,160.
constexpr Minute spinLifetime = 14 * 24 * 60;

struct WheelPrize {
    /// Empty for a spin that wins nothing.
    std::string_view type;
    // Stays 0 for a prize without a sum, so that spin can add it to a balance without a special
    // case.
    int dollars = 0;
};

/// Every user's spins win these in turn.
constexpr std::array<WheelPrize, 8> wheelPrizes{
    {{"MONEY", 25}, {}, {"PHYSICAL"}, {"FREE_BETS", 10}, {"CONTEST_ENTRY"}, {"NFT"}, {"LIVE_EVENT"}, {}}};

// A refusal differs from a success in the body, not in the status: an error is sent as success
// false with that one error in the list, and no argument as success true with an empty list.
Reply outcome(std::string_view error = {}) {
    return jsonReply({{"success", error.empty()}, {"errors", error.empty() ? Json::array() : Json::array({error})}});
}

// Call it after the last change to the world: whatever a handler alters later misses this save.
Reply saved(const Call& call) {
    call.world.save();
    return outcome();
}

/// For the requests whose content the demo has no use for.
Reply acknowledge(Call& call) {
    return call.body().is_object() ? outcome() : Reply{.status = status::badRequest};
}

Reply requestSmsCode(Call& call) {
    const std::string number = call.body().at("phoneNumber");
    // No US area code starts with 0 or 1.
    if (const auto digits = phoneDigits(number); digits.empty() || digits.front() < '2') {
        return {.status = status::forbidden};
    }
    // Calling an empty std::function would throw. The callback runs while the server holds its
    // lock, so it must not wait for another reply from the same server.
    if (call.world.options.onSms) {
        call.world.options.onSms(number, std::string(smsCode));
    }
    return outcome();
}

Reply confirmSmsCode(Call& call) {
    const Json body = call.body();
    const auto phone = phoneDigits(body.value("phoneNumber", ""));
    // Missing fields read as empty strings and are refused here, before any user is looked up or
    // added.
    if (phone.empty() || body.value("smsCode", "") != smsCode) {
        return {.status = status::unauthorized};
    }
    User* known = call.world.user(&User::phone, phone);
    User& user = known ? *known : call.world.addUser(phone);
    // Made once and then kept, so a second sign-in returns the same token and the earlier session
    // goes on working.
    if (user.token.empty()) {
        user.token = "session-" + std::to_string(roll(user.id + phone, 1'000'000'000));
    }
    call.world.save();
    return jsonReply({{"access_token", user.token}, {"newUser", !known}});
}

// The rank is one more than the number of non-expert users with a strictly larger amount, so
// equals share a rank: 500, 300 and 300 rank 1, 2 and 2. An amount of 0 gets rank 0, meaning
// unranked. Needs a signed-in user.
Json standing(const Call& call, std::int64_t User::*figure) {
    const std::int64_t amount = call.user->*figure;
    const auto ahead = std::ranges::count_if(
        call.world.users, [&](const User& other) { return !other.expert && other.*figure > amount; });
    return {{"allTime", {{"rank", amount > 0 ? ahead + 1 : 0}, {"amount", amount}}}};
}

Reply userInfo(Call& call) {
    // This status, unlike a plain refusal, sends the app back to its sign-in.
    if (!call.user) {
        return {.status = status::notAcceptable};
    }
    const User& user = *call.user;
    Json info{
        {"urlId", user.id},
        {"userName", user.name},
        {"qnaAccount", !user.profile.empty()},
        {"balance", user.balance},
        {"freeBetBalance", user.freeBets},
        {"lastWinnings", user.lastWinnings},
        {"leaderBoardInfo", {{"money", standing(call, &User::winnings)}, {"points", standing(call, &User::points)}}},
        {"cashoutInfo", {{"ssnRequired", user.winnings >= taxThresholdCents}}},
        {"avatarUploaded", user.hasAvatar()},
        {"isPrivate", user.isPrivate},
        {"prizewheelTutorial", user.wheelSeen}};
    // Pairs the name a field is sent under with the key it is kept under; the first and last names
    // go out twice. Only the first pair spells out its type, which the others convert to. A field
    // the profile lacks is left out of the reply.
    for (const auto& [sent, kept] : {std::pair{"firstName", "firstName"},
                                     {"qnaFirstName", "firstName"},
                                     {"lastName", "lastName"},
                                     {"qnaLastName", "lastName"},
                                     {"qnaEmail", "email"},
                                     {"dateOfBirth", "dateOfBirth"},
                                     {"favoriteLeague", "favoriteLeague"}}) {
        if (user.profile.contains(kept)) {
            info[sent] = user.profile.at(kept);
        }
    }
    return jsonReply(info);
}

/// Takes over the profile fields that the request has, or names the reason for refusing them all.
std::string_view changeProfile(User& user, const Json& body) {
    // Works on a copy, so a refusal leaves the user's profile untouched. The checks below see the
    // merged result: a request with just an email passes for a user who already has both names,
    // and fails for one who has none.
    auto profile = user.profile;
    for (const char* field : {"firstName", "lastName", "email", "dateOfBirth", "favoriteLeague", "address", "address2",
                              "city", "state", "postalCode"}) {
        if (body.contains(field) && body.at(field).is_string()) {
            profile[field] = body.at(field);
        }
    }
    if (profile["firstName"].size() > longestName) {
        return "FIRST_NAME_MAX_CHAR_LIMIT(50))";
    }
    if (profile["lastName"].size() > longestName) {
        return "LAST_NAME_MAX_CHAR_LIMIT(50))";
    }
    if (profile["firstName"].empty()) {
        return "FIRST_NAME_CHECK_FAILED";
    }
    if (profile["lastName"].empty()) {
        return "LAST_NAME_CHECK_FAILED";
    }
    user.profile = std::move(profile);
    return {};
}

Reply updateAccount(Call& call) {
    const Json body = call.body();
    // An address without the birth date is a prize's shipping label: its names are the parcel's, and it neither
    // renames the player nor makes an account of one who has none. The demo ships nothing, so it only checks it.
    if (body.contains("postalCode") && !body.contains("dateOfBirth")) {
        // A fresh user has no names to fall back on, so both must be in this request.
        User label;
        return outcome(changeProfile(label, body));
    }
    const auto error = changeProfile(*call.user, body);
    return error.empty() ? saved(call) : outcome(error);
}

Reply createAccount(Call& call) {
    const Json body = call.body();
    const auto name = body.value("newUserName", "");
    if (name.empty()) {
        return outcome("USERNAME_CHECK_FAILED");
    }
    // Finding the caller under this name is no conflict, so a request may repeat the player's
    // present name.
    if (const User* holder = call.world.user(&User::name, name); holder && holder != call.user) {
        return outcome("DUPLICATE_USER_NAME");
    }
    // The last step that can refuse, because on success it has already replaced the profile.
    if (const auto error = changeProfile(*call.user, body); !error.empty()) {
        return outcome(error);
    }
    // Friends are keyed by user name, so each follower's entry moves to the new key with its value
    // intact. This must come before the user is renamed, as the entry is found by the old name.
    for (User& follower : call.world.users) {
        if (auto followed = follower.friends.extract(call.user->name)) {
            followed.key() = name;
            follower.friends.insert(std::move(followed));
        }
    }
    call.user->name = name;
    return saved(call);
}

/// Stops at the first character that is not of the alphabet, such as the padding.
std::string fromBase64(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char character : text.substr(0, text.find_first_not_of(alphabet))) {
        // Each character adds six bits, and a byte is taken off the top once eight are waiting.
        // "/9j" has the values 63, 61 and 35, which give the bytes FF and D8 with two bits left
        // over. Used bits are never cleared: they move out at the high end, and the cast to char
        // keeps only the low eight.
        bits = bits << 6 | alphabet.find(character);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

Reply uploadAvatar(Call& call) {
    const auto picture = fromBase64(call.body().value("image", ""));
    // A JPEG file begins with the bytes FF D8. A missing or undecodable image gives too few bytes
    // and is refused here too.
    if (!picture.starts_with("\xFF\xD8")) {
        return outcome("REKOGNITION_FAILURE");
    }
    // The flag is set only once the file is written, so a failed write does not announce a
    // picture.
    if (!writeFile(call.world.avatarFile(*call.user), picture)) {
        return outcome("STORAGE_FAILURE");
    }
    call.user->avatarUploaded = true;
    return saved(call);
}

Reply changeAccountStatus(Call& call) {
    // A missing or non-boolean value throws before the assignment, so the setting stays as it was.
    call.user->isPrivate = call.body().at("isPrivate");
    return saved(call);
}

Reply resetWinnerNotification(Call& call) {
    call.user->lastWinnings = 0;
    return saved(call);
}

Reply requestCashout(Call& call) {
    if (call.body().value("payPalEmail", "").find('@') == std::string::npos) {
        return outcome("INVALID_EMAIL");
    }
    if (call.user->balance == 0) {
        return outcome("INSUFFICIENT_FUNDS");
    }
    // Winnings are left alone, so cashing out changes neither the rank nor whether a tax number is
    // required.
    call.user->balance = 0;
    return saved(call);
}

Reply deleteUser(Call& call) {
    std::error_code ignored;
    // With the error code, a file that cannot be removed does not throw and stop the deletion.
    std::filesystem::remove(call.world.avatarFile(*call.user), ignored);
    for (User& follower : call.world.users) {
        follower.friends.erase(call.user->name);
    }
    // Comes after the steps that need the user's name and avatar path. From here on call.user
    // points to a removed user, so nothing may read through it; saved touches only the world.
    call.world.users.remove_if([leaver = call.user](const User& user) { return &user == leaver; });
    return saved(call);
}

// Only checks that the contest exists and an email is given; no entry is kept. The answer is plain
// text, not JSON.
Reply enterGiveaway(Call& call) {
    const Json body = call.body();
    const bool complete = call.world.contest(body.value("contestUrlId", "")) && !body.value("email", "").empty();
    return {.body = complete ? "success" : "error"};
}

/// The sponsor's gateway takes one entry for each contest, as its sweepstakes' rules allow.
Reply promoEntry(Call& call) {
    const Json body = call.body();
    if (!body.is_object()) {
        return {.status = status::badRequest};
    }
    const std::string contest = body.value("contestUrl", "");
    std::vector<std::string>& entered = call.user->promoEntries;
    if (std::ranges::find(entered, contest) != entered.end()) {
        return {.status = status::badRequest};
    }
    entered.push_back(contest);
    call.world.save();
    return {.body = ""};
}

Reply spin(Call& call) {
    User& user = *call.user;
    if (user.spins == 0) {
        return jsonReply({{"errors", {"NO_SPIN_TOKENS"}}}, status::forbidden);
    }
    --user.spins;
    // The count of spins used picks the prize and starts over after eight. The first spin adds
    // 2,500 cents to the balance and the fourth 1,000 to the free bets; the prizes without a sum
    // add 0 to the free bets.
    const WheelPrize prize = wheelPrizes[user.spinsUsed++ % wheelPrizes.size()];
    (prize.type == "MONEY" ? user.balance : user.freeBets) += std::int64_t{100} * prize.dollars;
    call.world.save();
    if (prize.type.empty()) {
        return jsonReply({{"userPrize", nullptr}});
    }
    return jsonReply({{"userPrize", {{"prize", {{"type", prize.type}, {"amount", prize.dollars}}}}}});
}

Reply spinTokens(Call& call) {
    Json tokens{{"count", call.user->spins}};
    if (call.user->spins > 0) {
        // Counted from the present moment, so it lies two weeks ahead at every request.
        tokens["expireDate"] = call.world.epochMs(call.world.now() + spinLifetime);
    }
    return jsonReply(tokens);
}

Reply markOnboarded(Call& call) {
    call.user->wheelSeen = true;
    return saved(call);
}

} // namespace

std::string phoneDigits(std::string_view number) {
    std::string digits(number);
    // The parameter is unsigned because std::isdigit is undefined for negative values, which a
    // plain char can hold.
    std::erase_if(digits, [](unsigned char character) { return !std::isdigit(character); });
    // Drops the US country code: "+1 (212) 555-0100" has eleven digits and becomes "2125550100".
    // Any other length ends as an empty string, which callers take as invalid.
    if (digits.size() == phoneLength + 1 && digits.starts_with('1')) {
        digits.erase(0, 1);
    }
    return digits.size() == phoneLength ? digits : "";
}

// userInfo is open to anyone because it answers a missing user with a status of its own, which run
// would otherwise forestall.
Routes accountRoutes() {
    using enum Access;
    return {
        {"POST", "/requestSmsCode", Anyone, requestSmsCode},
        {"POST", "/confirmSmsCode", Anyone, confirmSmsCode},
        {"GET", "/qna/userInfo", Anyone, userInfo},
        {"POST", "/qna/createAccount", SignedIn, createAccount},
        {"POST", "/qna/updateAccount", SignedIn, updateAccount},
        {"POST", "/qna/avatar/upload", SignedIn, uploadAvatar},
        {"POST", "/qna/changeAccountStatus", SignedIn, changeAccountStatus},
        {"GET", "/qna/resetWinnerNotification", SignedIn, resetWinnerNotification},
        {"POST", "/qna/requestCashout", SignedIn, requestCashout},
        {"POST", "/qna/deleteUser", SignedIn, deleteUser},
        {"POST", "/qna/enterGiveaway", SignedIn, enterGiveaway},
        {"POST", "/qna/updateUserLocation", SignedIn, acknowledge},
        {"POST", "/qna/feedback", SignedIn, acknowledge},
        {"POST", "/qna/linkLumioAccount", SignedIn, acknowledge},
        {"POST", "/promo/prod/pikoraPromoEntry", SignedIn, promoEntry},
        {"POST", "/promo/dev/pikoraPromoEntry", SignedIn, promoEntry},
        {"GET", "/prizewheel/spin", SignedIn, spin},
        {"GET", "/prizewheel/spin-tokens", SignedIn, spinTokens},
        {"POST", "/prizewheel/mark-onboarded", SignedIn, markOnboarded},
        {"GET", "/prizewheel/can-spin", SignedIn,
         [](Call& call) {
             return jsonReply({{"canSpin", call.user->spins > 0}});
         }},
        {"GET", "/prizewheel/get-days", SignedIn,
         [](Call& call) {
             return jsonReply({{"streak", call.user->streak}});
         }},
        {"GET", "/prizewheel/is-user-profile-completed", SignedIn,
         [](Call& call) {
             // A shipping address alone does not count, since updateAccount stores nothing from a
             // request that has a postal code but no birth date.
             return jsonReply({{"userProfileCompleted", call.user->profile.contains("dateOfBirth")}});
         }},
    };
}

} // namespace pikora::demo
