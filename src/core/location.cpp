/*
 * Works out where the user is from two sources and keeps the result in app_.data. Look-ups by IP
 * address write a placeholder first, then the server's answer or a fallback. The phone's position
 * arrives through acceptLocation() and onFix(), which store it as text and have it reverse
 * geocoded once. The first position event or a timeout moves the location step on. The eligibility
 * checks read the shared state afresh on each call, so their answers can change as replies come
 * in.
 */
#include "core/location.h"

#include "core/account.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/navigation.h"
#include "core/screens.h"
#include "core/settings.h"
#include "model/contest.h"
#include "platform/dialogs.h"
#include "platform/phone.h"

namespace pikora {
namespace {

// A service that fails must not lock the user out, so the place then taken is one that allows entries.
constexpr const char* fallbackState = "TX";
constexpr const char* fallbackCountry = "US";

constexpr int coordinateDecimals = 4;
/// A phone may never report a position, and the location step does not wait longer for one.
constexpr Duration androidFixWait = 2s;
/// Elsewhere a refusal is reported too, so there is time for the user to read the system's question.
constexpr Duration fixWait = 20s;

} // namespace

void Location::retrieveMaxMindLocation() {
    app_.data.maxMindState = "NA";
    app_.data.geocodioState.clear();
    app_.data.geocodioCountry.clear();
    lookUp("/state", app_.data.maxMindState, fallbackState);
}

void Location::retrieveMaxMindCountry() {
    app_.data.maxMindCountry = "NONE";
    lookUp("/country", app_.data.maxMindCountry, fallbackCountry);
}

// The exchange empties the member before anything is repeated. A repeat that fails again then
// joins the fresh list, for the next call, and not the one being walked.
void Location::repeatUnansweredLookUps() {
    for (const Callback<>& repeat : std::exchange(unanswered_, {}))
        repeat();
}

// The reply comes later, so `field` must outlive the request, and so must the characters behind
// `path` and `fallback`; the callers here pass members of app_.data and constants. Any reply that
// is not OK yields the fallback, but only one with isError is queued for a repeat.
void Location::lookUp(const char* path, std::string& field, const char* fallback) {
    const auto onReply = [=, this, &field](const Reply& reply) {
        field = reply.isOk() ? reply.response : fallback;
        if (reply.isError)
            unanswered_.emplace_back(app_, [=, this, &field] { lookUp(path, field, fallback); });
    };
    app_.api.get(path, HeaderSet::Standard, {app_, onReply});
}

void Location::acceptLocation() {
    // The callbacks keep a reference to this element. A std::list does not move its elements when
    // another is added, so a second call leaves the first tracker's reference valid.
    Tracker& tracker = trackers_.emplace_back();
    const auto onEvent = [this, &tracker](std::optional<Position> position) {
        tracker.awaitingFirstEvent.end();
        app_.data.locationAccepted = position.has_value();
        if (position)
            onFix(*position);
        else
            tracker.listening.end();
        // This comes after onFix(), which posts the position only while the location step still
        // shows.
        endLocationStep();
    };
    app_.loop.after(app_.device.isAndroid() ? androidFixWait : fixWait,
                    {tracker.awaitingFirstEvent, [this] { endLocationStep(); }});
    app_.phone.trackLocation({tracker.listening, onEvent});
    // Runs at once, without waiting for a position or a refusal.
    app_.account.onboardingCompleted();
}

// Coordinates are kept with four decimals, so a latitude of 40.71284 becomes "40.7128". They must
// be stored before reverseGeocode() and updateUserLocation(), which read them from the shared
// state.
void Location::onFix(Position position) {
    app_.data.lat = fixedText(position.latitude, coordinateDecimals);
    app_.data.lon = fixedText(position.longitude, coordinateDecimals);
    // The exchange returns the old flag, so later fixes refresh the coordinates but send no
    // further geocoding request while the flag stays set.
    if (!std::exchange(app_.data.reverseGeocoded, true))
        reverseGeocode();
    if (onLocationStep())
        updateUserLocation();
}

void Location::reverseGeocode() {
    const Settings& settings = app_.settings;
    const std::string url =
        concat(settings.geocodeServer, "/v1.4/reverse?q=", app_.data.lat.value_or(""), ",", app_.data.lon.value_or(""),
               "&api_key=", urlEncode(settings.geocodeApiKey), "&limit=1");
    app_.api.send({.url = url}, {app_, [this](const Reply& reply) { onGeocoded(reply); }});
}

void Location::onGeocoded(const Reply& reply) {
    ApplicationData& data = app_.data;
    if (reply.isError)
        return;
    // The outcomes differ: an error leaves the geocoded place as it was, an answer that is not OK
    // sets the fallback place, and a decoded reply without a state changes nothing. Only a real
    // place can lead to the alert.
    if (!reply.isOk()) {
        data.geocodioState = fallbackState;
        data.geocodioCountry = fallbackCountry;
        return;
    }

    ReverseGeocodeReply place = decodeReverseGeocodeReply(reply.json());
    if (!place.state)
        return;
    data.geocodioState = std::move(*place.state);
    data.geocodioCountry = std::move(place.country);
    if (!checkLocationValidity())
        app_.dialogs.showAlert(
            {.title = "Invalid Location",
             .message = "Sorry, looks like you aren't in a valid location. You will be able to view contests, "
                        "but legal restrictions will prevent you from entering."});
}

void Location::updateUserLocation() const {
    app_.api.post("/qna/updateUserLocation", HeaderSet::StandardWithToken,
                  Json::object({{"lat", app_.data.lat}, {"lon", app_.data.lon}}));
}

bool Location::onLocationStep() const {
    return app_.navigation.currentScene() == screens::confirmLocation;
}

// The timeout and every later position event end up here too. The check keeps them from pulling
// the user off another screen.
void Location::endLocationStep() const {
    if (onLocationStep())
        app_.navigation.gotoScene(screens::confirmNotification, {Effect::SlideLeft});
}

bool Location::checkLocationValidity() const {
    return mayEnterContests(whereabouts());
}

bool Location::isUserEligible(const Contest& contest) const {
    return isEligible(whereabouts(), contest.restricted);
}

// The two cross-sell checks go by the IP state alone; a geocoded state does not count.
bool Location::checkXSellValidity() const {
    return isSportsbookState(app_.data.maxMindState);
}

bool Location::checkPokerXSellValidity() const {
    return isPokerState(app_.data.maxMindState);
}

Whereabouts Location::whereabouts() const {
    const ApplicationData& data = app_.data;
    return {.maxMindState = data.maxMindState,
            .maxMindCountry = data.maxMindCountry,
            .geocodioState = data.geocodioState,
            .geocodioCountry = data.geocodioCountry,
            .locationAccepted = data.locationAccepted};
}

} // namespace pikora
