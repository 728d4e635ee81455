/*
 * Answers requests about friends, leaderboards and expert feeds from the world's users and
 * contests. Friendship is one-sided: it is an entry in the caller's own map, so adding people
 * changes nothing on their side. Suggesting, searching and adding share one test of who may be
 * found. Only addFriends changes the world, and it saves at once; the other handlers just build a
 * reply from the current state.
 */
#include "demo/routes.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace pikora::demo {
namespace {

constexpr std::size_t leaderboardLength = 50;

Json personJson(const User& user) {
    return {{"uuid", user.id}, {"username", user.name}, {"avatarUploaded", user.hasAvatar()}};
}

// The caller is told apart by address rather than by name, so call.user has to point at the
// world's own record and not at a copy.
bool canBeFound(const User& user, const Call& call) {
    return &user != call.user && !user.isPrivate && !user.expert;
}

Reply friends(Call& call) {
    Json reply{{"friends", Json::array()}};
    for (const Contest& contest : call.world.contests) {
        // A contest that no friend has entered still appears in the reply, with an empty list.
        reply["friendsEntered"][contest.id] = Json::array();
    }
    for (const auto& [name, displayName] : call.user->friends) {
        // Friends are kept by name, not by pointer, so a name that no longer matches a user is
        // passed over.
        if (const User* followed = call.world.user(&User::name, name)) {
            Json row = personJson(*followed);
            row["displayName"] = displayName;
            row["allTimePoints"] = followed->points;
            reply["friends"].push_back(row);
            for (const auto& [contestId, entry] : followed->entries) {
                reply["friendsEntered"][contestId].push_back(row);
            }
        }
    }
    return jsonReply(reply);
}

Reply suggestFriends(Call& call) {
    const Json body = call.body();
    // The set keeps a person from being suggested twice when the address book holds one number in
    // several spellings. Unusable numbers all become one empty text, which matches nobody in the
    // lookup below.
    std::set<std::string> phones;
    for (const Json& number : body.at("phones")) {
        phones.insert(phoneDigits(number.get<std::string>()));
    }
    Json suggested = Json::array();
    for (const std::string& phone : phones) {
        const User* user = call.world.user(&User::phone, phone);
        if (user && canBeFound(*user, call) && !call.user->friends.contains(user->name)) {
            suggested.push_back(personJson(*user));
            suggested.back()["phone"] = "+1" + phone;
        }
    }
    return jsonReply({{"status", "success"}, {"suggestedFriends", suggested}});
}

Reply searchUser(Call& call) {
    const std::string wanted = call.body().at("username");
    // Taking the letter as unsigned char matters: std::tolower is undefined for negative values,
    // which bytes outside ASCII can have as a plain char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const User& user : call.world.users) {
        // The whole name must match, though in any case. Someone who cannot be found gets the same
        // answer as a name that does not exist.
        if (canBeFound(user, call) && std::ranges::equal(user.name, wanted, {}, lower, lower)) {
            const bool already = call.user->friends.contains(user.name);
            Json reply = personJson(user);
            reply["status"] = already ? "error" : "success";
            reply["errors"] = already ? Json::array({"ALREADY_FRIEND"}) : Json::array();
            return jsonReply(reply);
        }
    }
    return jsonReply({{"status", "error"}, {"errors", {"USER_NOT_FOUND"}}});
}

/// The search sends a user name under "phones"; the contact import sends a record under "friends".
Reply addFriends(Call& call) {
    // Both forms are read for their first element only. An empty list or a missing key makes at()
    // throw here, before the friends are touched.
    const Json body = call.body();
    const bool searched = body.contains("phones");
    const std::string name = searched ? body.at("phones").at(0).get<std::string>()
                                      : body.at("friends").at(0).at("username").get<std::string>();
    const auto displayName = searched ? name : body.at("friends").at(0).value("displayName", name);
    // Unlike the search, this lookup minds upper and lower case, so the app has to send the name
    // as the search or the suggestions returned it.
    const User* user = call.world.user(&User::name, name);
    if (!user || !canBeFound(*user, call)) {
        return jsonReply({{"status", "error"}});
    }
    // Adding a friend again just replaces the display name.
    call.user->friends[name] = displayName;
    call.world.save();
    return jsonReply({{"status", "success"}});
}

// The member pointer picks the figure to rank by, so one function serves both boards. Experts and
// users whose figure is zero are left out.
Json leaderboard(const World& world, std::int64_t User::*figure, const char* field) {
    std::vector<const User*> players;
    for (const User& user : world.users) {
        if (!user.expert && user.*figure > 0) {
            players.push_back(&user);
        }
    }
    // Sorting comes before the cut, so that the best players remain; the stable sort leaves equals
    // in the order of the world's users.
    std::ranges::stable_sort(players, std::greater(), figure);
    players.resize(std::min(players.size(), leaderboardLength));

    Json rows = Json::array();
    for (const User* user : players) {
        // The first player with the same figure sets the rank, so ties share it and the next rank
        // is skipped: 900, 700, 700 and 500 rank 1, 2, 2 and 4.
        const auto ahead = std::ranges::find(players, user->*figure, figure) - players.begin();
        rows.push_back({{"userName", user->name},
                        {"urlId", user->id},
                        {"rank", ahead + 1},
                        {"avatarUploaded", user->hasAvatar()},
                        {field, user->*figure}});
    }
    return {{"allTime", rows}};
}

Reply leaderboards(Call& call) {
    return jsonReply({{"winningsLeaderboard", leaderboard(call.world, &User::winnings, "amount")},
                      {"pointsLeaderboard", leaderboard(call.world, &User::points, "points")}});
}

std::string sampleText(const char* list, const Question& question) {
    // The table is read on the first call and kept for the life of the process.
    static const Json texts = dataTable("texts.json");
    const Json& choices = texts.at(list);
    // The list's name is part of the key, so a question draws from each list separately.
    return choices.at(roll(question.key + list, static_cast<int>(choices.size())));
}

std::string expertNote(const Question& question) {
    if (question.kind != Question::Kind::Matchup) {
        return sampleText("notes", question);
    }
    // No space is put between the team and the text, so a matchup note has to bring its own.
    return "The " + question.game->teams[Home].value("preferredName", "") + sampleText("matchupNotes", question);
}

/// One expert is featured on each question, and all of them show their picks.
void addCoverage(Json& feed, const Question& question, int number, const std::vector<const User*>& experts,
                 const std::string& cdn) {
    // Numbers start at 1 and the experts take turns: with three of them, question 4 features the
    // first again. The list must not be empty, as the remainder would then divide by zero.
    const User& featured = *experts[(number - 1) % experts.size()];
    const auto add = [&](const char* list, Json item) {
        item["questionNumber"] = number;
        // The priority is the list's length before the item joins it, so it runs on across
        // questions. With three experts, question 1 fills 0 to 3 of gameExperts and question 2
        // starts at 4. A list not yet there is null, has size 0 and becomes an array on push_back.
        item["priority"] = feed[list].size();
        item["isPublic"] = true;
        feed[list].push_back(std::move(item));
    };
    const auto note = [&](const User& expert, const char* label, const std::string& text) {
        add("gameExperts",
            {{"expertUsername", expert.name}, {"expertUuid", expert.id}, {"label", label}, {"text", text}});
    };
    const auto video = [&](const char* label, const std::string& title, const char* thumbnail) {
        add("newsVideos",
            {{"label", label}, {"title", title}, {"link", cdn + "clip.mp4"}, {"thumbnailLink", cdn + thumbnail}});
    };

    note(featured, "FEATURED", expertNote(question));
    // The featured expert is in this loop too, and so gets a second row.
    for (const User* expert : experts) {
        note(*expert, "PICK", "");
    }
    video("FEATURED", featured.name + " breaks it down", "videos/breakdown.png");
    video("CLIP", "Three things to watch", "videos/preview.png");
    add("newsQuotes", {{"text", sampleText("quotes", question)}, {"author", featured.name}});
    add("streamingLinks", {{"link", "https://watch.example.com/" + question.game->id}});
    // Keyed by game, so several questions about one game share a single station.
    feed["tvStations"][question.game->id] = "Orvel Sports";
}

Reply expertFeed(Call& call) {
    const Contest* contest = call.world.contest(call.rest);
    if (!contest) {
        return {.status = status::notFound};
    }
    // Starting from an object makes a contest without experts answer with {} rather than null.
    Json feed = Json::object();
    std::vector<const User*> experts;
    for (const User& user : call.world.users) {
        if (user.expert && user.entries.contains(contest->id)) {
            experts.push_back(&user);
            feed["expertLineupByUsername"][user.name]["answers"] =
                answersJson(*contest, user.entries.at(contest->id).picks, call.world.now());
        }
    }
    // The check for experts protects the remainder in addCoverage.
    for (int number = 1; number <= std::ssize(contest->questions) && !experts.empty(); ++number) {
        addCoverage(feed, contest->questions[number - 1], number, experts, call.request.origin + "/cdn/");
    }
    return jsonReply(feed);
}

} // namespace

// Handlers that use call.user must stand here as SignedIn; the two open to Anyone never touch it.
Routes socialRoutes() {
    using enum Access;
    return {
        {"GET", "/qna/friends", SignedIn, friends},
        {"POST", "/qna/suggestFriends", SignedIn, suggestFriends},
        {"POST", "/qna/searchUser", SignedIn, searchUser},
        {"POST", "/qna/addFriends", SignedIn, addFriends},
        {"GET", "/edge/qna/leaderboard", Anyone, leaderboards},
        {"GET", "/edge/qna/feeds/*", Anyone, expertFeed},
    };
}

} // namespace pikora::demo
