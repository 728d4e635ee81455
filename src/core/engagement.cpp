/*
 * Builds events and sends them over the native bridge. Contest events are put together at once,
 * from the contest that is passed in. Events about the user run through logEvent() with a function
 * that builds the attributes, and that function is called inside the delayed bridge call. Both
 * ways end in notifyWith(), which drops the event when there is no marketing bridge.
 */
#include "core/engagement.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/bridge.h"
#include "model/contest.h"
#include "model/format.h"

namespace pikora {
namespace {

using Attributes = Json::Object;

/// An attribute that the app does not know yet is left out.
Json record(Attributes attributes) {
    // Only null is removed: a balance of 0 or a false flag is still sent.
    std::erase_if(attributes, [](const Json::Member& attribute) { return attribute.second.isNull(); });
    return Json::object(std::move(attributes));
}

// Null, not 0, stands for a missing leader board, so that record() drops the attribute instead of
// sending a false rank.
Json myRank(const ApplicationData& data) {
    return data.leaderBoardInfo ? Json(data.leaderBoardInfo->money.allTime.rank) : Json();
}

Attributes standing(const ApplicationData& data, const Attributes& extra) {
    // The engagement service knows an empty wallet as the number 0 and any other as its display text.
    const Json balance = data.userBalance == "0" ? Json(0) : Json(data.userBalance);
    Attributes attributes = {
        {"account_balance", balance}, {"private_account", data.isPrivate}, {"my_rank", myRank(data)}};
    // Names are not checked for duplicates, so `extra` must not repeat one of the three above.
    attributes.insert(attributes.end(), extra.begin(), extra.end());
    return attributes;
}

// Copies what it needs out of the contest, which may therefore change or go before the delayed
// call.
Attributes describe(const Contest& contest) {
    return {{"contest_id", contest.id},
            {"competition", contest.league},
            {"event_name", contest.displayName},
            {"prize", contestPrize(contest).prize},
            {"contest_date", contest.startTime}};
}

} // namespace

void Engagement::contestStart(const Contest& contest) const {
    notify("logCustomEventBraze", {"contest_start", record(describe(contest))});
}

void Engagement::contestEntered(const Contest& contest) const {
    notify("logCustomEventBraze", {"entered_contest", record(describe(contest))});
    notify("appsflyer", {"entered contest"});
}

void Engagement::sharePicksBraze() const {
    logStanding("share_picks", {{"picks_shared", true}});
}

void Engagement::inviteFriendsBraze() const {
    logStanding("share_picks", {{"friends_invited", true}});
}

void Engagement::leaderBoardRankBraze() const {
    // No extra attribute is needed, since standing() already contributes my_rank.
    logStanding("my_rank");
}

void Engagement::postEntryEngagementBraze() const {
    logStanding("post_entry_engagement", {{"post_entry_engagement", true}});
}

void Engagement::editProfileBraze() const {
    logProfile("edit_profile");
}

void Engagement::privateContestWinBraze() const {
    logProfile("private_contest_win");
}

void Engagement::useSpinBraze() const {
    logProfile("freespin_used");
}

void Engagement::sharePrizeBraze() const {
    logProfile("share_spin_win");
}

void Engagement::physicalPrizeWinBraze() const {
    logProfile("prize_won_physical");
}

void Engagement::contactImportBraze() const {
    notify("logCustomEventBraze", {"contact_import", Json::object()});
}

void Engagement::addEmailBraze(const std::string& email) const {
    // The new address is captured now, but the other values are read when the event goes out.
    // Until userInfoTable is there, email_added is null and record() leaves it out.
    logEvent("email_added", [&data = app_.data, email] {
        const Json added = data.userInfoTable ? Json(data.userInfoTable->qnaUserEmail) : Json();
        return Attributes{{"email_added", added},
                          {"private_account", data.isPrivate},
                          {"my_email", email},
                          {"my_rank", myRank(data)}};
    });
}

void Engagement::setCustomUserAttributeBraze() const {
    // This method takes the record alone, without an event name before it, and so bypasses
    // logEvent().
    notifyWith("setCustomUserAttributeBraze", [&data = app_.data] {
        return Json::Array{record(standing(data, {{"state", data.maxMindState},
                                                  {"natural_scroll", data.defaultScroller},
                                                  {"free_bet", amountText(data.freeBetBalance)},
                                                  {"username", data.userName}}))};
    });
}

void Engagement::notify(const std::string& method, const Json::Array& arguments) const {
    // The arguments are copied now and sent unchanged, unlike those of the events that read the
    // user's figures late.
    notifyWith(method, [arguments] { return arguments; });
}

void Engagement::notifyWith(const std::string& method, std::function<Json::Array()> arguments) const {
    // The simulator is ruled out only by this test; callBridge() by itself looks just for a
    // bridge.
    if (marketingBridge(app_))
        callBridge(app_, [method, arguments = std::move(arguments)](auto& bridge) {
            // arguments() must be called here and not before callBridge(), or the figures would be
            // those from before the delay.
            bridge.notifyNativeMethod(method, arguments(), {});
        });
}

void Engagement::logEvent(const std::string& event, std::function<Attributes()> attributes) const {
    notifyWith("logCustomEventBraze", [event, attributes = std::move(attributes)] {
        return Json::Array{event, record(attributes())};
    });
}

void Engagement::logStanding(const std::string& event, const Attributes& extra) const {
    // `extra` is captured by copy because the caller's temporary is gone when the event is built.
    logEvent(event, [&data = app_.data, extra] { return standing(data, extra); });
}

void Engagement::logProfile(const std::string& event) const {
    // The scroll setting is read inside the lambda. Passed to logStanding() as `extra`, it would
    // be fixed at the time of the call.
    logEvent(event, [&data = app_.data] { return standing(data, {{"natural_scroll", data.defaultScroller}}); });
}

} // namespace pikora
