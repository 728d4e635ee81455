#include "drive/monkey.h"

#include "base/lists.h"
#include "core/app.h"
#include "core/contests.h"
#include "drive/rig/failure.h"
#include "drive/rig/headlessInput.h"
#include "engine/stage.h"
#include "model/contest.h"

#include <array>
#include <cmath>

namespace pikora::drive {
namespace {

using Kind = Sighting::Kind;

constexpr int stepsBetweenPaints = 5;
constexpr int longestReplyDelayMs = 8000;
/// Time for the late replies to come and for every poll to go round again.
constexpr int recoveryMs = 70'000;
/// Time for a screen change with its delay and its effect.
constexpr int changeMs = 3000;

// After this many steps in a row the monkey looks into it.
constexpr int mostStepsBusy = 10;
constexpr int mostStepsBlank = 10;
constexpr int mostStepsOnScreen = 150;

/// Often too short for an effect to end, so that the next action lands in the middle of it.
constexpr std::array pausesMs = {0, 0, 20, 100, 300, 600, 600, 1100};
constexpr std::array longPausesMs = {2000, 3000, 5000, 31'000, 61'000};

constexpr std::array linkTargets = {"prizeWheelOnboarding", "prizeWheel",  "spin",    "userAddress", "shareCashPrize",
                                    "sharePhysicalPrize",   "leaderboard", "contest", "nowhere"};
constexpr std::array linkEndings = {"", "", "/", "/ab1-3ab2-1", "/ab9-99ab-3ab2-x", "/../%00"};

/// The row at the foot of every pick screen: an arrow to each side, and a dot for each question, the current one full.
constexpr std::string_view pageArrow = "images/iconArrow@3x.png";
constexpr std::string_view currentPageDot = "images/pageBubbleClosed@3x.png";
constexpr std::string_view pageDot = "images/pageBubbleOpen@3x.png";
/// The share of the height that the header of a pick screen and its strip of experts take.
constexpr float headerShare = 0.25F;

constexpr std::array brokenReplies = {"200 \"\"", "200 {}", "200 []",        "200 null", "200 <html>", "200 {\"a\":",
                                      "401 \"\"", "403 {}", "404 Not-Found", "500 {}",   "502 <html>"};

/// The demo server knows these numbers, and this code.
constexpr std::array phoneNumbers = {"2015550100", "2015550101", "2015550103", "2015550104", "2015550105"};
constexpr std::array numbers = {"123456", "123456", "01021990", "2015550100", "07030", "25"};
constexpr std::array words = {"Jordan", "Blake", "Casey77", "01/02/1990", "12 Main Street", "NJ"};
constexpr std::array oddTexts = {" ",     "0",    "-1",    "%s%n",
                                 "../..", "\"\\", "Zoë 🏈", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

std::string coordinates(Point point) {
    return concat(std::lround(point.x), ' ', std::lround(point.y));
}

} // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, NoteTaker note)
    : driver_(driver), rig_(driver.rig), random_(seed), note_(std::move(note)), screen_(rig_.frontScreen()) {}

void Monkey::act(const auto&... pieces) {
    const std::string line = concat(pieces...);
    note_(line);
    if (const auto error = driver_.run(line)["error"].text())
        fail(line, ": ", *error);

    for (const Request& request : rig_.network().sent())
        requestedPaths_.insert(split(pathOf(request.url), '?').front());
    // Nothing will ask for these, and a long run would pile them up.
    rig_.network().forgetSent();
    driver_.outsideSinceDump.clear();
    driver_.outsideSinceMark.clear();

    if (const std::string front = rig_.frontScreen(); front != screen_) {
        screen_ = front;
        stepsOnScreen_ = 0;
    }
    if (!screen_.empty())
        reached_.insert(screen_);
}

// Arguments are worked out in no fixed order, so a call that drew twice for them would not replay everywhere.
int Monkey::below(std::size_t limit) {
    return static_cast<int>(random_() % limit);
}

const auto& Monkey::oneOf(const auto& choices) {
    return *elementAt(choices, below(std::size(choices)));
}

Point Monkey::anywhere() {
    constexpr int fineness = 1000;
    const Point share{static_cast<float>(below(fineness)) / fineness, static_cast<float>(below(fineness)) / fineness};
    return rig_.host().stage().visible().at(share.x, share.y);
}

std::vector<Rect> Monkey::reachable(Kind kind) const {
    std::vector<Rect> frames;
    for (const Sighting& sighting : rig_.host().alert() ? rig_.onSystemLayer(kind) : rig_.onScreen(kind)) {
        if (const Rect shown = sighting.frame.intersected(rig_.host().stage().visible()); !shown.empty())
            frames.push_back(shown);
    }
    return frames;
}

std::vector<Rect> Monkey::picturesOf(std::string_view name) const {
    std::vector<Rect> frames;
    for (const Sighting& sighting : rig_.onScreen(Kind::Picture)) {
        if (sighting.label == name)
            frames.push_back(sighting.frame);
    }
    return frames;
}

bool Monkey::countsAnswers() const {
    const auto isCount = [](const Sighting& text) { return text.label.ends_with(" answered"); };
    return !rig_.host().alert() && std::ranges::any_of(rig_.onScreen(Kind::Text), isCount);
}

bool Monkey::isFree() const {
    return !rig_.host().alert() && !rig_.host().isBusy() && !rig_.isChanging();
}

bool Monkey::canReach(Kind kind, std::string_view label) const {
    if (rig_.isChanging())
        return false;
    const auto sightings = rig_.host().alert() ? rig_.onSystemLayer(kind) : rig_.onScreen(kind);
    return std::ranges::any_of(sightings, [&](const Sighting& sighting) { return sighting.label == label; });
}

void Monkey::open(const std::string& screen) {
    act("open ", screen);
}

void Monkey::play(int steps) {
    for (int done = 0; done < steps; ++done) {
        step();
        if (const int pauseMs = oneOf(pausesMs); pauseMs > 0)
            act("wait ", pauseMs);
        if (done % stepsBetweenPaints == 0)
            act("paint");
        checkNotStuck();
    }
}

void Monkey::step() {
    struct Habit {
        int perMille;
        void (Monkey::*action)();
    };
    // What is left goes to tapping a control.
    constexpr std::array<Habit, 14> habits = {{{130, &Monkey::drag},
                                               {40, &Monkey::tapAnywhere},
                                               {50, &Monkey::type},
                                               {90, &Monkey::fillFields},
                                               {30, &Monkey::pressBack},
                                               {15, &Monkey::resume},
                                               {15, &Monkey::followLink},
                                               {5, &Monkey::rotate},
                                               {5, &Monkey::choosePhoto},
                                               {3, &Monkey::restart},
                                               {4, &Monkey::signOut},
                                               {25, &Monkey::pause},
                                               {25, &Monkey::breakRequests},
                                               {15, &Monkey::mendRequests}}};
    // A quarter of the steps on a pick screen go to working through it.
    if (countsAnswers() && below(4) == 0)
        return answerQuestions();
    int roll = below(1000);
    const Habit* habit = findIf(habits, [&](const Habit& each) { return (roll -= each.perMille) < 0; });
    habit ? (this->*habit->action)() : tapControl();
}

void Monkey::tapAt(Point position) {
    act("tap-at ", coordinates(position));
}

// Half the time a control that has not been tried on this screen yet: uniform taps would spend a run on the
// crowded screens and seldom finish a form or an entry.
void Monkey::tapControl() {
    const auto controls = reachable(Kind::Control);
    if (controls.empty())
        return tapAt(anywhere());
    const auto triedAs = [this](const Rect& control) {
        const Point center = control.center();
        return std::tuple(screen_, std::lround(center.x), std::lround(center.y));
    };
    std::vector<Rect> untried;
    std::ranges::copy_if(controls, std::back_inserter(untried),
                         [&](const Rect& control) { return !tried_.contains(triedAs(control)); });
    const Rect& control = !untried.empty() && below(2) == 0 ? oneOf(untried) : oneOf(controls);
    tried_.insert(triedAs(control));
    tapAt(control.center());
}

void Monkey::tapAnywhere() {
    tapAt(anywhere());
}

void Monkey::drag() {
    constexpr std::array<Point, 6> moves = {{{0, -500}, {0, -150}, {0, 400}, {-400, 0}, {400, 0}, {130, -90}}};
    constexpr std::array timesMs = {50, 150, 300, 900};
    const auto draggables = reachable(Kind::Draggable);
    const Point from = draggables.empty() ? anywhere() : oneOf(draggables).center();
    const Point to = from + oneOf(moves);
    act("drag ", coordinates(from), ' ', coordinates(to), ' ', oneOf(timesMs));
}

void Monkey::type() {
    if (!rig_.input().editing())
        return tapControl();
    switch (below(3)) {
    case 0: return act("enter");
    case 1: return act("backspace ", 1 + below(4));
    default: return act("type ", inQuotes(oneOf(oddTexts)));
    }
}

// Random keys would never get past a form, so this gives each field something plausible.
void Monkey::fillFields() {
    if (rig_.onScreen(Kind::Field).empty())
        return tapControl();
    for (std::size_t number = 1; isFree() && number <= rig_.onScreen(Kind::Field).size(); ++number) {
        act("field ", number);
        const auto& editing = rig_.input().editing();
        if (editing && !editing->text.empty())
            act("backspace ", characterCount(editing->text));
        if (editing)
            act("type ", inQuotes(textFor(editing->keyboard)));
    }
}

// A pick set can be sent only once every question has an answer, and random taps wander off long before that. So now
// and then the monkey goes through the questions as a player does: a pick on each page, the next page where the pick
// did not turn to it, back to the first from the last, and SUBMIT as soon as it shows.
void Monkey::answerQuestions() {
    constexpr int mostPicks = 24;
    constexpr int pickMs = 700;
    const std::string screen = screen_;
    for (int pick = 0; pick < mostPicks && screen_ == screen && isFree(); ++pick) {
        if (canReach(Kind::Text, "SUBMIT")) {
            act("tap SUBMIT");
            return act("wait ", changeMs);
        }
        const auto page = picturesOf(currentPageDot);
        pickAnswer();
        act("wait ", pickMs);
        if (screen_ == screen && isFree() && picturesOf(currentPageDot) == page)
            turnPage();
    }
}

void Monkey::pickAnswer() {
    constexpr std::array slides = {-392.F, -196.F, 196.F, 392.F};
    constexpr int slideMs = 600;
    const Rect view = rig_.host().stage().visible();
    // What covers most of the screen turns the page; a slider is a band across it.
    std::vector<Rect> sliders;
    std::ranges::copy_if(reachable(Kind::Draggable), std::back_inserter(sliders),
                         [&](const Rect& draggable) { return draggable.height < view.height / 2; });
    if (!sliders.empty()) {
        const Point from = oneOf(sliders).center();
        return act("drag ", coordinates(from), ' ', coordinates(from + Point{oneOf(slides), 0.F}), ' ', slideMs);
    }
    // The answers lie between the header and the row of arrows at the foot.
    const auto arrows = picturesOf(pageArrow);
    const float foot = arrows.empty() ? view.bottom() : arrows.front().top();
    std::vector<Rect> answers;
    std::ranges::copy_if(reachable(Kind::Control), std::back_inserter(answers), [&](const Rect& control) {
        return control.centerY() > view.at(0, headerShare).y && control.centerY() < foot;
    });
    if (!answers.empty())
        tapAt(oneOf(answers).center());
}

// Past the last page the arrow does nothing, and an earlier question may still want its answer.
void Monkey::turnPage() {
    constexpr int turnMs = 400;
    const auto arrows = picturesOf(pageArrow);
    if (arrows.size() != 2)
        return;
    const auto page = picturesOf(currentPageDot);
    tapAt(arrows.back().center());
    act("wait ", turnMs);
    if (picturesOf(currentPageDot) != page)
        return;
    const std::size_t pages = picturesOf(pageDot).size() + 1;
    for (std::size_t turn = 1; turn < pages && isFree(); ++turn) {
        tapAt(arrows.front().center());
        act("wait ", turnMs);
    }
}

std::string Monkey::textFor(Keyboard keyboard) {
    switch (keyboard) {
    case Keyboard::Email: return "jordan@example.com";
    case Keyboard::Phone: return below(3) == 0 ? oneOf(numbers) : oneOf(phoneNumbers);
    case Keyboard::Number: return oneOf(numbers);
    case Keyboard::Default: break;
    }
    return oneOf(words);
}

void Monkey::pressBack() {
    act("back");
}

void Monkey::resume() {
    act("resume");
}

void Monkey::followLink() {
    const auto& contests = rig_.app().contests.listed();
    const std::string target =
        contests.empty() || below(2) == 0 ? oneOf(linkTargets) : "contest/" + oneOf(contests)->id;
    act("link ", inQuotes(concat("pikora://", target, oneOf(linkEndings))));
    // Android reads a link only when the lobby is built.
    below(4) == 0 ? restart() : resume();
}

void Monkey::rotate() {
    constexpr std::array orientations = {"portrait", "landscapeLeft", "landscapeRight", "faceUp"};
    act("rotate ", oneOf(orientations));
}

void Monkey::choosePhoto() {
    // The second is no picture.
    constexpr std::array files = {"images/userImage3.png", "audio/intro.mp3"};
    act("choose-file ", oneOf(files));
}

void Monkey::restart() {
    act("restart");
}

// The way a player leaves: from the lobby to the account screen, its button, and yes to the question. Signed out,
// the monkey finds its way back in through the forms, which know the demo's numbers and code.
void Monkey::signOut() {
    constexpr std::string_view account = "images/playerImageBackground.png";
    if (canReach(Kind::Picture, account)) {
        act("tap-image ", inQuotes(account));
        act("wait ", changeMs);
    }
    if (!canReach(Kind::Text, "LOGOUT"))
        return tapControl();
    act("tap LOGOUT");
    if (canReach(Kind::Text, "Yes"))
        act("tap Yes");
}

void Monkey::pause() {
    act("wait ", oneOf(longPausesMs));
}

void Monkey::breakRequests() {
    constexpr std::array areas = {"/", "/qna/", "/edge/", "/prizewheel/", "/cdn/"};
    const std::string path = inQuotes(requestedPaths_.empty() || below(3) == 0 ? oneOf(areas) : oneOf(requestedPaths_));
    switch (below(5)) {
    case 0: return act("fault ", path, " offline");
    case 1: return act("fault ", path, " reply ", oneOf(brokenReplies));
    case 2: return act("fault ", path, " delay ", below(longestReplyDelayMs));
    case 3: return act("fault ", path, " shuffle ", below(longestReplyDelayMs));
    default: return act("fault ", path, " mutate ", below(1'000'000));
    }
}

void Monkey::mendRequests() {
    act("fault / none");
}

// Being stuck counts only if it lasts once the network is sound again.
void Monkey::checkNotStuck() {
    const bool isBlank = rig_.isBlank() && !rig_.host().alert();
    stepsBusy_ = rig_.host().isBusy() ? stepsBusy_ + 1 : 0;
    stepsBlank_ = isBlank ? stepsBlank_ + 1 : 0;
    if (stepsBusy_ > mostStepsBusy || stepsBlank_ > mostStepsBlank)
        letRecover();
    if (++stepsOnScreen_ <= mostStepsOnScreen)
        return;

    const std::string screen = screen_;
    note_(concat("# Looking for a way out of ", screen));
    if (!findsWayOut())
        act("refute-screen ", screen);
}

void Monkey::checkRecovers() {
    screen_ = rig_.frontScreen();
    stepsOnScreen_ = 1;
    if (!findsWayOut())
        act("refute-screen ", screen_);
}

void Monkey::letRecover() {
    mendRequests();
    act("wait ", recoveryMs);
    act("refute-busy");
    act("refute-blank");
}

void Monkey::answerAlerts() {
    constexpr int mostAlerts = 10;
    for (int count = 0; count < mostAlerts && rig_.host().alert(); ++count) {
        tapControl();
        act("wait ", changeMs);
    }
}

bool Monkey::findsWayOut() {
    constexpr int rounds = 6;
    const auto hasLeft = [this] { return stepsOnScreen_ == 0; };
    letRecover();
    for (int round = 0; round < rounds && !hasLeft(); ++round) {
        answerAlerts();
        fillFields();
        for (const Rect& control : reachable(Kind::Control)) {
            tapAt(control.center());
            act("wait ", changeMs);
            answerAlerts();
            if (hasLeft())
                return true;
        }
        pressBack();
        drag();
        act("wait ", changeMs);
    }
    return hasLeft();
}

} // namespace pikora::drive
