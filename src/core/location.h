// Where the user is, by IP address and by the phone's position, and what that allows.
#pragma once

#include "base/lifetime.h"
#include "model/eligibility.h"

#include <list>
#include <optional>
#include <string>
#include <vector>

namespace pikora {

class App;
struct Contest;
struct Position;
struct Reply;

class Location {
public:
    explicit Location(App& app) : app_(app) {}

    void retrieveMaxMindLocation();
    void retrieveMaxMindCountry();
    /// Repeats whichever of those two did not reach the server. Its fallback holds meanwhile.
    void repeatUnansweredLookUps();
    /// Tracks the phone's position until that fails. The first outcome ends the location step, if it is showing.
    void acceptLocation();

    /// Whether the user may enter contests at all.
    bool checkLocationValidity() const;
    /// Whether this contest is open to the user's state.
    bool isUserEligible(const Contest& contest) const;
    /// Whether the IP state is a sportsbook state, or a poker state.
    bool checkXSellValidity() const;
    bool checkPokerXSellValidity() const;

    /// A view of the shared state, for the rules of model/eligibility.h. Not to be kept.
    Whereabouts whereabouts() const;

private:
    /// One call of acceptLocation().
    struct Tracker {
        Lifetime listening;
        Lifetime awaitingFirstEvent;
    };

    void lookUp(const char* path, std::string& field, const char* fallback);
    void onFix(Position position);
    void reverseGeocode();
    void onGeocoded(const Reply& reply);
    void updateUserLocation() const;
    bool onLocationStep() const;
    void endLocationStep() const;

    App& app_;
    std::list<Tracker> trackers_;
    std::vector<Callback<>> unanswered_;
};

} // namespace pikora
