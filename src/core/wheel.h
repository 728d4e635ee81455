// What the server and this phone know about the user and the prize wheel: spins, streak and introduction.
#pragma once

#include "base/json.h"
#include "base/lifetime.h"

#include <functional>

namespace pikora {

class App;
struct SpinReply;

class Wheel {
public:
    explicit Wheel(App& app) : app_(app) {}

    /// These three keep their figure after a network error, and drop it to nothing when the server refuses.
    void getUserStreak();
    void getUserTokens();
    void getCanSpin();

    /// Spends a spin. A refusal or a network error is answered like a spin that won nothing.
    void spin(Callback<const SpinReply&> onResult) const;

    void getPrizeWheelSeen();
    void didUserCompleteProfile();
    /// Whether the server has answered that: until then `userProfileCompleted` is false for want of knowing.
    bool isProfileStateKnown() const { return profileStateKnown_; }
    /// Tells the server that the introduction is done, behind the activity indicator, then leaves the introduction.
    void markOnboardedAsSeen();

    /// Whether the introduction was seen on this phone since the last sign-out.
    bool checkUserOnboarded() const;
    void markLocalOnbardingAsSeen() const;
    /// Ends the introduction without a profile: on this phone at once, whatever the server answers.
    void skipOnboarding();

    /// Drops the spins, the streak and the progress of a user who has signed out.
    void forgetUser();

private:
    /// `store` gets null for any status but 200.
    void fetchFigure(std::string_view path, std::function<void(const Json&)> store);
    void leaveOnboarding() const;

    App& app_;
    bool profileStateKnown_ = false;
};

} // namespace pikora
