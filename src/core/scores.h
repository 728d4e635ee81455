// Keeps the score feed, `scoreCenterData`, and the display objects that show its games.
//
// A screen registers an object once, and each reply of the feed brings it up to date until the object is removed:
//
//     app().scores.registerScoreCenterElement(game.id, HomeScore{scoreText});
//
// A team's abbreviation never changes, so it needs no registration.
#pragma once

#include "engine/display.h"

#include <variant>

namespace pikora {

class App;
struct Reply;

struct AwayScore {
    Text element;
};

struct HomeScore {
    Text element;
};

/// Opaque while the game is under way and transparent otherwise: hide it by its alpha, not by its visibility.
struct LiveMark {
    Object element;
    /// Its screen pulses it with transitions. They run on until the game is no longer under way.
    bool pulsing = false;
};

struct GameStatusText {
    Text element;
    /// The y that it moves to once the game has begun.
    float activeLocation = 0;
};

using ScoreElement = std::variant<AwayScore, HomeScore, LiveMark, GameStatusText>;

class Scores {
public:
    explicit Scores(App& app) : app_(app) {}

    /// Fetches the feed now and every 25 s. A failure keeps the stored feed.
    void retrieveScoreCenterInitial();
    void registerScoreCenterElement(std::string eventID, ScoreElement element);

private:
    struct Registration {
        std::string eventID;
        ScoreElement element;
    };

    void onReply(const Reply& reply);

    App& app_;
    std::vector<Registration> registry_;
};

} // namespace pikora
