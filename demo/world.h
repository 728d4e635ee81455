// Everything that the demo server knows. The users and the world's age are kept in the data folder; the rest follows
// from the tables. Not thread-safe: the server lets one request in at a time.
#pragma once

#include "demo/demoServer.h"
#include "demo/scoring.h"

#include <list>

namespace pikora::demo {

struct Entry {
    Picks picks;
    bool paid = false;
};

/// Money is in cents. Someone without a token is one of the world's own inhabitants.
struct User {
    std::string id;
    std::string token;
    std::string name;
    /// Ten digits.
    std::string phone;
    /// Empty until an account has been created.
    std::map<std::string, std::string> profile;
    /// From a friend's user name to the name in the address book.
    std::map<std::string, std::string> friends;
    /// By contest id.
    std::map<std::string, Entry> entries;
    /// The name of a picture among the assets.
    std::string portrait;
    bool avatarUploaded = false;
    bool expert = false;
    bool isPrivate = false;
    bool wheelSeen = false;
    std::int64_t balance = 0;
    std::int64_t freeBets = 0;
    std::int64_t lastWinnings = 0;
    std::int64_t winnings = 0;
    std::int64_t points = 0;
    int spins = 0;
    int spinsUsed = 0;
    /// The contests through which the user has entered the sponsor's sweepstakes.
    std::vector<std::string> promoEntries;
    int streak = 1;

    bool hasAvatar() const { return avatarUploaded || !portrait.empty(); }
};

class World {
public:
    /// Goes on from the moment at which the last run ended: the world's clock stands still in between.
    explicit World(DemoServer::Options options);
    World(const World&) = delete;
    ~World();

    /// Catches up with the app's clock, and pays for the contests that have ended.
    void advance();
    void save() const;

    Minute now() const { return now_; }
    std::int64_t epochMs(Minute minute) const;

    const Contest* contest(std::string_view id) const;
    /// The user whose `field` has this value. An empty value matches nobody.
    User* user(std::string User::*field, std::string_view value);
    User& addUser(const std::string& phone);
    std::filesystem::path avatarFile(const User& user) const;

    /// The scores of the crowd and of every known user with an entry.
    Standings standings(const Contest& contest, Minute at) const;
    int entryCount(const Contest& contest) const;
    Prize prize(const Contest& contest, const Entry& entry) const;

    const DemoServer::Options options;
    const std::vector<Game> games = loadGames();
    const std::vector<Contest> contests = loadContests(games);
    std::list<User> users;

private:
    bool restore();
    void populate();
    void pay(User& user, const Contest& contest, Entry& entry) const;

    Minute now_ = 0;
    std::int64_t originMs_ = 0;
    int usersAdded_ = 0;
};

/// Nothing when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Replaces the file in one step, so that a crash leaves the old one whole.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace pikora::demo
