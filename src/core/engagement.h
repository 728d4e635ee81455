// Events for the engagement and the attribution service.
//
// Each goes out a moment after its call, with the user's figures as they are then. The simulator and a build
// without the native bridge send none.
#pragma once

#include "base/json.h"

#include <functional>

namespace pikora {

class App;
struct Contest;

class Engagement {
public:
    explicit Engagement(App& app) : app_(app) {}

    void contestStart(const Contest& contest) const;
    void contestEntered(const Contest& contest) const;

    void sharePicksBraze() const;
    void inviteFriendsBraze() const;
    void leaderBoardRankBraze() const;
    void postEntryEngagementBraze() const;
    void editProfileBraze() const;
    void privateContestWinBraze() const;
    void useSpinBraze() const;
    void sharePrizeBraze() const;
    void physicalPrizeWinBraze() const;
    void contactImportBraze() const;
    void addEmailBraze(const std::string& email) const;
    /// Tells the engagement service who the user is now.
    void setCustomUserAttributeBraze() const;

    /// Any other call that only the two services hear: notify("appsflyer", {"added friend"}).
    void notify(const std::string& method, const Json::Array& arguments = {}) const;

private:
    void notifyWith(const std::string& method, std::function<Json::Array()> arguments) const;
    void logEvent(const std::string& event, std::function<Json::Object()> attributes) const;
    void logStanding(const std::string& event, const Json::Object& extra = {}) const;
    void logProfile(const std::string& event) const;

    App& app_;
};

} // namespace pikora
