/*
 * Builds the actions that report a viewing and then open a stream. Both functions look up the
 * contest's feed by its id and answer an empty action when no stream is found.
 */
#include "scripts/results/watchLive.h"

#include "base/lists.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/links.h"
#include "model/resultCards.h"

namespace pikora {
namespace {

/// A stream that has a station, even one without a name, is reported under it.
ui::Action watch(App& app, const StreamingLink& stream, const std::optional<std::string>& station = {}) {
    // The link and the station are copied because the action runs later, when the feed may have
    // been replaced; the app is held by reference and must outlive it.
    return [&app, link = stream.link, station] {
        if (station)
            app.analytics.report("watchLive" + *station);
        else
            app.analytics.reportAnalytics("watchLive", "watchLive", app.data.userUrlId, app.loop.epochSeconds());
        app.links.openURL(link);
    };
}

} // namespace

ui::Action watchContest(App& app, const Contest& contest) {
    const StreamingLink* stream = contestStream(contest, valueAt(app.data.punditInfo, contest.id));
    return stream ? watch(app, *stream) : ui::Action();
}

ui::Action watchGame(App& app, const Contest& contest, const EntrySlip& entry, int index) {
    const PunditFeed* feed = valueAt(app.data.punditInfo, contest.id);
    const StreamingLink* stream = gameStream(contest, feed, entry, index);
    if (!stream)
        return {};
    if (feed->tvStations.empty())
        return watch(app, *stream);
    const std::string* station = valueAt(feed->tvStations, contest.question(index).event.providerId);
    // A station that is not found becomes an empty name, not an absent one, so it is reported as
    // plain "watchLive" through the station's branch.
    return watch(app, *stream, station ? *station : "");
}

} // namespace pikora
