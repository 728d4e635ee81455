// The running game: its state, its services and the phone that it runs on.
//
// The services are only declared here, so a file includes the headers of just those that it calls. They are made
// in the order of the members below and destroyed in reverse: a service's constructor may use only what stands
// above it, and starts nothing.
#pragma once

#include "base/eventLoop.h"
#include "base/log.h"
#include "platform/platform.h"

namespace pikora {

class Api;
struct ApplicationData;
class LoadSave;
class Navigation;
struct ScreenCalls;
struct Settings;
class Stage;

// Contests and what surrounds them.
class Campaigns;
class Contests;
class Entries;
class Odds;
class Packs;
class PostEntry;
class Scores;

// The user.
class Account;
class Experts;
class Friends;
class Images;
class Location;
class Standings;
class Wheel;

// What leaves the app.
class Analytics;
class AppRatingStorage;
class Engagement;
class Links;
class Sharing;

class App {
public:
    /// The loop, the log, the stage and all that the platform names must outlive the app.
    App(EventLoop& loop, const Log& log, const platform::Platform& platform, Stage& stage, Settings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Starts the fetches and polls and opens the first screen. The host registers the screens first.
    void start();

    /// The owner of work that goes on whichever screen shows.
    operator Owner() const { return lifetime_; }

private:
    template <class Part, class... Args>
    Part& own(Args&&... args);

    Lifetime lifetime_;
    std::vector<std::shared_ptr<void>> parts_;

public:
    EventLoop& loop;
    const Log& log;
    const Settings& settings;
    Stage& stage;

    const platform::Device device;
    platform::Files& files;
    platform::Preferences& preferences;
    platform::Keychain& keychain;
    platform::Dialogs& dialogs;
    platform::Phone& phone;
    platform::Media& media;
    /// Null in a build without the bridge; on Android it is always there.
    platform::QrxLibrary* const qrxlibrary;

    ApplicationData& data;
    ScreenCalls& screenCalls;
    LoadSave& tables;
    Api& api;
    Navigation& navigation;

    // Contests and what surrounds them.
    Campaigns& campaigns;
    Contests& contests;
    Entries& entries;
    Odds& odds;
    Packs& packs;
    PostEntry& postEntry;
    Scores& scores;

    // The user.
    Account& account;
    Experts& experts;
    Friends& friends;
    Images& images;
    Location& location;
    Standings& standings;
    Wheel& wheel;

    // What leaves the app.
    Analytics& analytics;
    Engagement& engagement;
    Links& links;
    Sharing& sharing;
    AppRatingStorage& rating;
};

} // namespace pikora
