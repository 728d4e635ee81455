/*
 * Stands in for the outside services that the app talks to: the picture and data host, the odds
 * and score feeds, the place lookup, the site's pages and the brand's account service.
 * outsideRoutes pairs a method and a path with a handler, which reads the request and the world
 * from its Call and returns a Reply. Pictures pass through asset, which vets the name, and
 * fileReply, which sets type and tag. The odds file and the score feed both draw on linesOf and
 * lineJson, so a game has the same prices in either.
 */
#include "demo/routes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pikora::demo {
namespace {

// American odds, dealt out by titleMarket in the order of the contest's games: the first host gets
// 350, the second 475. Six prices serve six games; at a seventh, at() throws.
constexpr std::array titlePrices{350, 475, 600, 850, 1200, 1800};

Reply fileReply(const Call& call, const std::filesystem::path& path) {
    static const std::map<std::filesystem::path, std::string> types{
        {".png", "image/png"}, {".jpeg", "image/jpeg"}, {".mp4", "video/mp4"}, {".zip", "application/zip"}};
    const auto type = types.find(path.extension());
    // An extension outside the table leaves this empty without opening the file, so a new kind of
    // asset needs a line in the table above.
    auto bytes = type == types.end() ? std::nullopt : readFile(path);
    if (!bytes) {
        return {.status = status::notFound};
    }
    // The tag is a hash of the contents, so it changes when the file is replaced. The quotes
    // belong to the tag and come back in If-None-Match, which is compared as one whole string.
    const auto etag = '"' + std::to_string(std::hash<std::string>()(*bytes)) + '"';
    if (call.request.ifNoneMatch == etag) {
        return {.status = status::notModified, .etag = etag};
    }
    return {.contentType = type->second, .body = std::move(*bytes), .etag = etag};
}

Reply asset(const Call& call, const std::string& name) {
    // An absolute name would replace the asset folder in the "/" below instead of extending it.
    // Two dots are refused wherever they stand, even in "a..b.png".
    if (name.starts_with('/') || name.find("..") != std::string::npos) {
        return {.status = status::notFound};
    }
    return fileReply(call, call.world.options.assetFolder / name);
}

/// One picture serves every league, size and side: "nfl/team/otters-L-100x100.png" is "team/otters.png".
Reply leaguePicture(Call& call) {
    // Drops the league. Without a slash, find gives npos, and npos + 1 is 0, so the whole name
    // stays.
    const auto name = call.rest.substr(call.rest.find('/') + 1);
    if (name.find('/') == std::string::npos) {
        // Here the name keeps its extension: "cup/7.png" becomes "racing/7.png".
        return asset(call, "racing/" + name);
    }
    // Cuts at the first dash or dot, so the team files themselves can have neither in their names.
    return asset(call, name.substr(0, name.find_first_of("-.")) + ".png");
}

Reply avatar(Call& call) {
    const User* user = call.world.user(&User::id, call.rest);
    if (!user || !user->hasAvatar()) {
        return {.status = status::notFound};
    }
    // An uploaded picture lies outside the asset folder and so skips asset, but its extension must
    // still be one that fileReply knows.
    return user->avatarUploaded ? fileReply(call, call.world.avatarFile(*user))
                                : asset(call, "people/" + user->portrait + ".png");
}

std::string campaignArt(const Call& call, const std::string& id) {
    return call.request.origin + "/cdn/campaigns/" + id + ".png";
}

Reply campaigns(Call& call) {
    Json campaigns = dataTable("campaigns.json");
    for (Json& campaign : campaigns) {
        // The table is a local copy, so an address made for one client's host doesn't reach
        // another's reply.
        campaign["imageUrl"] = campaignArt(call, campaign.at("urlId"));
    }
    return jsonReply(campaigns);
}

Reply wheelCampaigns(Call& call) {
    const Json campaign{{"urlId", "wheel"},
                        {"imageUrl", campaignArt(call, "wheel")},
                        {"buttonUrl", "https://rewards.example.com/prizes"},
                        {"states", Json::array({call.world.options.state})},
                        {"priority", 1},
                        {"active", true},
                        {"expired", false}};
    return jsonReply(Json::array({campaign}));
}

/// The odds file and the score feed spell the team's id differently.
Json lineJson(const Line& line, const char* teamField) {
    // Lines that belong to no team go out without both the id and the abbreviation.
    Json json{{"type", line.type}, {"subType", line.line}, {"americanOdds", line.price}, {"name", line.name}};
    if (!line.teamId.empty()) {
        json[teamField] = line.teamId;
        json["abbr"] = line.abbr;
    }
    return json;
}

/// The hosts of the contest's games are the contenders for its league's title.
Json titleMarket(const Contest& contest) {
    Json prices = Json::array();
    for (const Game* game : contest.games) {
        // The size is read before the row is added, so it is the index of the row being built. All
        // rows share the contest's first outright id, which the record must therefore have.
        prices.push_back({{"ovkEventId", contest.record.at("oddsInfo").at("outrightIds").at(0)},
                          {"pkoTeamId", game->teamId(Home)},
                          {"name", game->teams[Home].at("name")},
                          {"americanOdds", titlePrices.at(prices.size())},
                          {"market", "Championship Winner"}});
    }
    return prices;
}

Reply odds(Call& call) {
    Json file{{"events", Json::array()}, {"outrights", Json::array()}};
    for (const Game& game : call.world.games) {
        // Odds are for games still to come: one that starts this very minute is already left out,
        // as are events without teams.
        if (!game.teams.empty() && call.world.now() < game.start) {
            Json& markets = file["events"].emplace_back();
            for (const Line& line : linesOf(game)) {
                markets.emplace_back(lineJson(line, "pkoTeamId"))["pkoEventId"] = game.id;
            }
        }
    }
    for (const Contest& contest : call.world.contests) {
        // The default covers contests with no odds information or an empty order, which are passed
        // over.
        if (contest.record.value("/oddsInfo/priorityOrder/0"_json_pointer, "") == "OUTRIGHT") {
            file["outrights"].push_back(titleMarket(contest));
        }
    }
    return jsonReply(file);
}

Json feedTeam(const Game& game, Side side) {
    const Json& team = game.teams[side];
    return {{"providerId", game.teamId(side)},
            {"name", team.at("preferredName")},
            {"preferredName", team.at("preferredName")},
            {"abbr", team.at("abbr")},
            {"sport", game.sport}};
}

Reply scores(Call& call) {
    // Read once, so that clock, status and score of all games belong to the same minute.
    const Minute now = call.world.now();
    Json feed;
    for (const Game& game : call.world.games) {
        if (game.teams.empty()) {
            continue;
        }
        // The clock's fields are the base of the event, and the rest is added to them.
        Json& event = feed["sportEvents"].emplace_back(game.clock(now));
        event["id"] = game.id;
        event["league"] = game.league;
        // Seconds here, whereas eventJson in playRoutes.cpp gives the same moment in milliseconds.
        event["startTime"] = call.world.epochMs(game.start) / 1000;
        event["status"] = game.status(now);
        event["homeTeam"] = feedTeam(game, Home);
        event["awayTeam"] = feedTeam(game, Away);
        event["homeScore"] = game.score(now)[Home];
        event["awayScore"] = game.score(now)[Away];
        for (const Line& line : linesOf(game)) {
            event["odds"].push_back(lineJson(line, "providerTeamId"));
        }
    }
    return jsonReply(feed);
}

// A missing key and an empty value look alike to the callers.
std::string queryValue(const Call& call, const std::string& key) {
    const auto found = call.request.query.find(key);
    return found == call.request.query.end() ? "" : found->second;
}

/// Answers with the state whose capital is nearest.
Reply reverseGeocode(Call& call) {
    std::istringstream query(queryValue(call, "q"));
    // Keeps the dot as the decimal point whatever the global locale is.
    query.imbue(std::locale::classic());
    Position asked;
    // Reads text such as "40.5,-74.2". A missing or broken number fails the stream and gives a bad
    // request, and so does a request without "q".
    if (char comma = 0; !(query >> asked.latitude >> comma >> asked.longitude)) {
        return {.status = status::badRequest};
    }
    const auto states = dataTable("states.json").get<std::map<std::string, std::array<double, 2>>>();
    // Distance is measured in plain degrees, as on a flat grid: 3 degrees of latitude and 4 of
    // longitude make 5. On a tie, the state whose key sorts first wins.
    const auto nearest = std::ranges::min_element(states, {}, [&](const auto& state) {
        return std::hypot(state.second[0] - asked.latitude, state.second[1] - asked.longitude);
    });
    Json reply;
    reply["results"][0]["address_components"] = {{"state", nearest->first}, {"country", "US"}};
    return jsonReply(reply);
}

Reply sitePage(Call& call) {
    constexpr std::string_view slot = "{content}";
    std::string page(dataFile("site.html"));
    // The last part of the path names the data file, so "/site/terms.html" puts "terms.html" into
    // the frame. A new page needs a file and a route of the same name, and site.html must keep the
    // slot, or replace throws.
    page.replace(page.find(slot), slot.size(), dataFile(call.request.path.substr(call.request.path.rfind('/') + 1)));
    return {.contentType = "text/html; charset=utf-8", .body = page};
}

Reply brandSignIn(Call& call) {
    constexpr std::string_view brandPassword = "pikora123";
    const Json body = call.body();
    const User* user = call.world.user(&User::name, body.at("username").get<std::string>());
    // An unknown name and a wrong password get the same answer.
    if (!user || body.at("password").get<std::string>() != brandPassword) {
        return {.status = status::unauthorized};
    }
    // Token and signature are derived from the id, so a user gets the same ones at each sign-in:
    // "u7" gives "brand-u7" and "signed-u7".
    return jsonReply({{"kel_u", user->id},
                      {"kel_token", "brand-" + user->id},
                      {"kel_signature", "signed-" + user->id},
                      {"loggedIn", true}});
}

Reply supportAddress(Call&) {
    return jsonReply({{"tags", {{"cs-password-reset", "https://account.example.com/help/password"}}}});
}

Reply resetPassword(Call& call) {
    const auto account = queryValue(call, "val");
    if (account.empty()) {
        return jsonReply(Json::object(), status::badRequest);
    }
    const auto at = account.find('@');
    // Shows the first character, five asterisks whatever the length, and the domain: "otter@pond"
    // becomes "o*****@pond", and a plain "otter" gets the example domain. The account isn't looked
    // up, so an unknown one is answered alike.
    return jsonReply(
        {{"emailmask", account.substr(0, 1) + "*****" + (at == account.npos ? "@example.com" : account.substr(at))}});
}

} // namespace

Routes outsideRoutes() {
    using enum Access;
    return {
        {"GET", "/cdn/campaigns.json", Anyone, campaigns},
        {"GET", "/qna/campaigns/PRIZEWHEEL", Anyone, wheelCampaigns},
        {"GET", "/cdn/odds.json", Anyone, odds},
        {"GET", "/cdn/images/qna/avatar/*", Anyone, avatar},
        {"GET", "/cdn/images/qna/loadingscreen/*", Anyone, [](Call& call) { return asset(call, "loadingScreen.png"); }},
        {"GET", "/cdn/images/contests/*", Anyone, [](Call& call) { return asset(call, "packs/" + call.rest); }},
        {"GET", "/cdn/images/*", Anyone, leaguePicture},
        {"GET", "/cdn/*", Anyone, [](Call& call) { return asset(call, call.rest); }},
        {"GET", "/scores/", Anyone, scores},
        {"GET", "/geocode/v1.4/reverse", Anyone, reverseGeocode},
        {"GET", "/site/terms.html", Anyone, sitePage},
        {"GET", "/site/privacyPolicy.html", Anyone, sitePage},
        {"GET", "/site/sportRules.html", Anyone, sitePage},
        {"POST", "/account/kel/signin", Anyone, brandSignIn},
        {"GET", "/account/kel/info/resolveurls", Anyone, supportAddress},
        {"GET", "/account/kel/resetpassword/sendweb", Anyone, resetPassword},
    };
}

} // namespace pikora::demo
