/*
 * Fetches the signed-in user's entries and keeps polling for them. retrieveUserData() waits for
 * the contest list, respects the throttle and sends the request; onReply() stores the result
 * before it redraws, then stamps the time and arms the next poll. findUserEntry() reads
 * myHistoricalGames, while restoreEntry() reads userEntryJSON.
 */
#include "core/entries.h"

#include "base/lists.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contests.h"
#include "core/screenCalls.h"
#include "platform/dialogs.h"

namespace pikora {
namespace {

constexpr Duration pollDelay = 60s;
constexpr Duration contestListWait = 100ms;

} // namespace

void Entries::retrieveUserData(EntriesFetch fetch) {
    // A missing token counts as an empty one. Returning here arms no timer, which ends the polling
    // after a sign-out.
    if (app_.data.userToken.value_or("").empty())
        return;
    const Owner signIn = app_.api.signIn();
    const bool redraw = fetch.redraw;
    // The entries take their start times from the contest list.
    if (!app_.data.contestJSON) {
        // Tries again every 100 ms until the list is set.
        app_.loop.after(contestListWait, {signIn, [this, redraw] { retrieveUserData({.redraw = redraw}); }});
    } else if (fetch.force || !isThrottled()) {
        app_.api.get("/qna/userEntries", HeaderSet::StandardWithToken,
                     {signIn, [this, redraw](const Reply& reply) { onReply(reply, redraw); }});
    }
}

const EntrySlip* Entries::findUserEntry(std::string_view contestId) const {
    // The qualifier picks the free function; the bare name would find this member.
    return pikora::findUserEntry(app_.data.myHistoricalGames, contestId);
}

void Entries::restoreEntry(ContestPtr contest) {
    ApplicationData& data = app_.data;
    const UserEntry* entry =
        findIf(data.userEntryJSON, [&](const UserEntry& candidate) { return candidate.contestUrl == contest->id; });
    const EntrySlip* slip = entry ? entry->firstSlip() : nullptr;
    // The pointer is moved only now, because the search above reads contest->id.
    data.currentContest = std::move(contest);
    data.storedAnswers = slip ? std::optional(entryToStoredAnswers(*slip)) : std::nullopt;
    data.betSlipID = slip ? std::optional(slip->slipUrlId) : std::nullopt;
}

bool Entries::isThrottled() const {
    // With a refreshRate of 30, a call 20 s after the last reply is throttled and one after 30 s
    // is not. Before the first reply nothing is.
    return userDataTimeStamp_ && app_.loop.epochSeconds() - *userDataTimeStamp_ < app_.data.refreshRate;
}

void Entries::onReply(const Reply& reply, bool redraw) {
    store(reply);
    if (redraw) {
        app_.screenCalls.createUserGamesArea();
        app_.screenCalls.createGameArea();
        app_.dialogs.setActivityIndicator(false);
    }
    // Failed replies are stamped as well, so they throttle too.
    userDataTimeStamp_ = app_.loop.epochSeconds();
    // Drops the timer of an earlier reply, so that overlapping requests do not multiply the polls.
    userDataTimer_.renew();
    // A throttled call arms no timer, so a poll that came before a long refreshRate was over would be the last.
    const Duration delay = std::max<Duration>(pollDelay, std::chrono::seconds(app_.data.refreshRate));
    // A refreshRate of 20 gives a delay of 60 s, one of 90 gives 90 s.
    app_.loop.after(delay, {userDataTimer_, [this] { retrieveUserData(); }});
}

void Entries::store(const Reply& reply) {
    ApplicationData& data = app_.data;
    data.myHistoricalGames.clear();
    if (reply.isError) {
        data.userEntryJSON.clear();
    } else if (const auto body = Json::parse(reply.response)) {
        data.userEntryJSON = decodeUserEntries(*body, app_.contests.listed());
        data.myHistoricalGames = data.userEntryJSON;
        data.userContestsRetrieved = true;
    }
}

} // namespace pikora
