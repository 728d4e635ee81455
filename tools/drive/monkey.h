// Plays at random. All that it does is a command of the flow language, so its notes are a flow that replays it.
#pragma once

#include "drive/driver.h"
#include "drive/supervisor.h"
#include "platform/textInput.h"

#include <random>
#include <tuple>

namespace pikora::drive {

class Monkey {
public:
    /// `note` gets each command before it runs.
    Monkey(Driver& driver, std::uint64_t seed, NoteTaker note);

    /// Shows the screen that a flow's `open` would, with its arguments, as the place that the play starts from.
    void open(const std::string& screen);
    void play(int steps);
    /// Follows every step. Throws a Failure once the app has stayed too long on an activity indicator, on a blank
    /// screen, or on one with no way out.
    void checkNotStuck();
    /// Mends the network, and throws a Failure unless the app then comes to rest on a screen that it can leave.
    void checkRecovers();
    const std::set<std::string>& screensReached() const { return reached_; }

private:
    void act(const auto&... pieces);
    int below(std::size_t limit);
    const auto& oneOf(const auto& choices);
    Point anywhere();
    /// Whether a finger can reach a text or picture of that label now.
    bool canReach(Sighting::Kind kind, std::string_view label) const;
    /// Those that a finger can reach now: the phone's own while it shows a dialog.
    std::vector<Rect> reachable(Sighting::Kind kind) const;
    std::vector<Rect> picturesOf(std::string_view name) const;
    /// Whether a pick screen shows, with its count of the questions answered.
    bool countsAnswers() const;
    /// Whether a touch would reach the app now.
    bool isFree() const;

    void step();
    void tapAt(Point position);
    void tapControl();
    void tapAnywhere();
    void drag();
    void type();
    void fillFields();
    void answerQuestions();
    void pickAnswer();
    void turnPage();
    std::string textFor(Keyboard keyboard);
    void pressBack();
    void resume();
    void followLink();
    void rotate();
    void choosePhoto();
    void restart();
    void signOut();
    void pause();
    void breakRequests();
    void mendRequests();

    void letRecover();
    void answerAlerts();
    bool findsWayOut();

    Driver& driver_;
    Rig& rig_;
    std::mt19937_64 random_;
    NoteTaker note_;
    std::set<std::string> reached_;
    std::set<std::string> requestedPaths_;
    /// The screen and the centre of each control that has been tapped.
    std::set<std::tuple<std::string, long, long>> tried_;
    std::string screen_;
    int stepsOnScreen_ = 0;
    int stepsBusy_ = 0;
    int stepsBlank_ = 0;
};

} // namespace pikora::drive
