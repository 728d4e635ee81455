/*
 * Builds the demo's world from a saved state or from the tables, moves its clock, pays out ended
 * contests and writes the state back. Time is a count of minutes from an origin on the app's
 * clock, and the origin is reset at each start so that the count goes on where it stopped.
 * Standings and prizes are worked out from the picks when asked for, so the paid flag is what
 * keeps a prize from being paid twice. Entries must belong to a known contest, which restore and
 * populate see to and advance relies on.
 */
#include "demo/world.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace pikora::demo {

// These stand outside the unnamed namespace because the JSON library finds them through the
// namespace of the types. A User may lack fields, which then take their defaults, but a Pick or an
// Entry may not. A new field of User is saved only once it is listed here.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pick, side, choice)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, picks, paid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(User, id, token, name, phone, profile, friends, entries, portrait,
                                                avatarUploaded, expert, isPrivate, wheelSeen, balance, freeBets,
                                                lastWinnings, winnings, points, spins, spinsUsed, promoEntries, streak)

namespace {

constexpr auto stateFile = "world.json";
constexpr double msPerMinute = 60'000;
constexpr int championCount = 60;

/// The strangers who fill the leaderboards.
User champion(int place, const Json& texts) {
    const Json& starts = texts.at("nameStarts");
    const Json& ends = texts.at("nameEnds");
    // The second part shifts by one after each round of the first: with ten starts and ten ends,
    // places 0 and 10 share a start but get ends 0 and 1. The number at the end differs for each
    // place.
    const auto name = starts.at(place % starts.size()).get<std::string>() +
                      ends.at((place + place / starts.size()) % ends.size()).get<std::string>() +
                      std::to_string(10 + place);
    // The linear term keeps the sums strictly falling from place to place: 250,300 dollars for
    // place 0, 62,795 for place 1 and 74 for place 59, each stored in cents.
    return {.id = "player-c0" + std::to_string(100 + place),
            .name = name,
            .winnings = std::int64_t{100} * (250'000 / ((place + 1) * (place + 1)) + 5 * (championCount - place)),
            .points = 900 + roll(name, 4000)};
}

/// `entersContests` is "all", "some" for the contests marked for the demo user, or empty.
bool startsWithEntry(const User& user, std::string_view entersContests, const Contest& contest) {
    // Among the world's inhabitants, experts enter every contest, while the others skip one
    // whenever their roll gives 0.
    if (user.token.empty()) {
        return user.expert || roll(user.name + contest.id, 4) > 0;
    }
    return entersContests == "all" || (entersContests == "some" && contest.demoEntered);
}

} // namespace

World::World(DemoServer::Options given) : options(std::move(given)) {
    if (!restore()) {
        populate();
    }
    // Places the origin in the past by the world's age. A world saved at minute 90 gets an origin
    // 5,400,000 ms ago, so its clock reads 90 again.
    originMs_ = options.now() - std::llround(now_ * msPerMinute);
}

World::~World() {
    // Every change was saved as it was made, so a last save that fails must not stop the server from closing.
    try {
        // This also keeps the minute last reached, since advance saves only when it has paid
        // someone.
        save();
    } catch (const Json::exception& error) {
        std::cerr << "The demo server cannot save its world: " << error.what() << "\n";
    }
}

bool World::restore() {
    const auto text = readFile(options.dataFolder / stateFile);
    if (!text) {
        return false;
    }
    try {
        const Json saved = Json::parse(*text);
        saved.at("users").get_to(users);
        saved.at("usersAdded").get_to(usersAdded_);
        // The minute is read last, so a failure on any of the three leaves the clock at zero for
        // the fresh world.
        saved.at("minute").get_to(now_);
    } catch (const Json::exception&) {
        std::cerr << "The demo server cannot read its " << stateFile << " and starts afresh.\n";
        // Some users may have been read before the failure, and populate would add its own to
        // them.
        users.clear();
        return false;
    }
    // The tables may have changed since the entries were made.
    for (User& user : users) {
        // An entry whose contest is gone would give advance a null pointer, and one with too many
        // picks would make the scoring throw.
        std::erase_if(user.entries, [this](const auto& entry) {
            const Contest* entered = contest(entry.first);
            return !entered || entered->questions.size() != entry.second.picks.size();
        });
    }
    return true;
}

void World::populate() {
    for (const Json& row : dataTable("users.json")) {
        User& user = users.emplace_back(row.get<User>());
        for (const Contest& contest : contests) {
            if (startsWithEntry(user, row.value("entersContests", ""), contest)) {
                // Contests that are over at minute 0 count as paid, so the first advance does not
                // add their prizes to the balances from the table.
                user.entries[contest.id] = {.picks = inventedPicks(contest, user.name), .paid = contest.end <= 0};
            }
        }
    }
    const Json texts = dataTable("texts.json");
    // The champions come after the loop above and so have no entries: they fill the leaderboards
    // without touching any contest's standings.
    for (int place = 0; place < championCount; ++place) {
        users.push_back(champion(place, texts));
    }
}

void World::save() const {
    const Json saved{{"minute", now_}, {"usersAdded", usersAdded_}, {"users", users}};
    if (!writeFile(options.dataFolder / stateFile, saved.dump())) {
        std::cerr << "The demo server cannot write to " << options.dataFolder << ".\n";
    }
}

void World::advance() {
    // Taking the larger value keeps the world from going back in time if the app's clock does. At
    // 90,000 ms after the origin the minute is 1.5.
    now_ = std::max(now_, static_cast<double>(options.now() - originMs_) / msPerMinute);
    bool changed = false;
    for (User& user : users) {
        for (auto& [id, entry] : user.entries) {
            if (!entry.paid && contest(id)->end <= now_) {
                pay(user, *contest(id), entry);
                changed = true;
            }
        }
    }
    if (changed) {
        save();
    }
}

void World::pay(User& user, const Contest& contest, Entry& entry) const {
    // Prize and points are taken at the contest's end, not at the present minute, so a late
    // catch-up pays the same. Paying changes no picks, so the order of users does not matter
    // either.
    const Prize won = prize(contest, entry);
    user.balance += won.cashCents;
    user.winnings += won.cashCents;
    user.lastWinnings += won.cashCents;
    user.freeBets += won.freeBetCents;
    user.points += pointsFor(contest, entry.picks, contest.end);
    entry.paid = true;
}

std::int64_t World::epochMs(Minute minute) const {
    return originMs_ + std::llround(minute * msPerMinute);
}

const Contest* World::contest(std::string_view id) const {
    const auto found = std::ranges::find(contests, id, &Contest::id);
    return found == contests.end() ? nullptr : &*found;
}

User* World::user(std::string User::*field, std::string_view value) {
    const auto found = std::ranges::find(users, value, field);
    // The test for an empty value is needed because many users have no token or phone, and the
    // first of them would match. The pointer stays valid as users are added, since they live in a
    // std::list.
    return value.empty() || found == users.end() ? nullptr : &*found;
}

User& World::addUser(const std::string& phone) {
    // The count is saved with the world, so a serial is not given out again after a restart. The
    // first new user is player-f1001. Nothing is saved here, so that is left to the caller.
    const auto serial = std::to_string(1000 + ++usersAdded_);
    return users.emplace_back(User{.id = "player-f" + serial, .name = "Rookie" + serial, .phone = phone, .spins = 1});
}

std::filesystem::path World::avatarFile(const User& user) const {
    return options.dataFolder / "avatars" / (user.id + ".jpeg");
}

Standings World::standings(const Contest& contest, Minute at) const {
    Standings standings = crowdStandings(contest, at);
    for (const User& user : users) {
        if (const auto entry = user.entries.find(contest.id); entry != user.entries.end()) {
            ++standings[pointsFor(contest, entry->second.picks, at)];
        }
    }
    return standings;
}

int World::entryCount(const Contest& contest) const {
    const auto entered = [&](const User& user) { return user.entries.contains(contest.id); };
    return contest.crowd + static_cast<int>(std::ranges::count_if(users, entered));
}

Prize World::prize(const Contest& contest, const Entry& entry) const {
    // The standings include this very entry, which does no harm, as a rank counts only better
    // scores.
    const int rank = rankOf(pointsFor(contest, entry.picks, contest.end), standings(contest, contest.end));
    return prizeFor(contest, entry.picks, rank);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    // Inserting a stream buffer that yields no bytes sets the fail bit, so an empty file gives
    // nothing, just like a missing one.
    if (!(bytes << file.rdbuf())) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The draft lies in the same folder as the target, so the rename stays within one file system.
    const auto draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the draft
    // may replace the old file.
    file.close();
    if (file) {
        std::filesystem::rename(draft, path, error);
    }
    return file && !error;
}

} // namespace pikora::demo
