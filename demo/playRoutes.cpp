/*
 * Serves the game itself: the list of contests, the user's entries, the submission of picks and
 * the live standings. lineup checks a submission, stores its picks with the user and saves the
 * world. The other handlers work out points, ranks and right answers from those picks and the
 * current minute at each request. Throughout, the pick at an index belongs to the contest's
 * question at the same index, so the two lists must keep their order.
 */
#include "demo/routes.h"

namespace pikora::demo {
namespace {

using Kind = Question::Kind;

// Turns the progress of a race into a lap: 0.5 is lap 80.
constexpr int raceLaps = 160;

Json eventJson(const World& world, const Game& game) {
    Json event{{"providerId", game.id}, {"startTime", world.epochMs(game.start)}};
    // An event without teams, such as a race, goes out with its id and start alone.
    if (!game.teams.empty()) {
        event["homeTeamProviderId"] = game.teamId(Home);
        event["awayTeamProviderId"] = game.teamId(Away);
        event["homeTeam"] = game.teams[Home].at("preferredName");
        event["awayTeam"] = game.teams[Away].at("preferredName");
    }
    return event;
}

Json contestJson(const World& world, const Contest& contest) {
    // Works on a copy: what changes with time is written over the record's own values for this
    // reply, and the stored record stays as it was.
    Json record = contest.record;
    record["state"] = contest.state(world.now());
    record["startTime"] = world.epochMs(contest.lock);
    record["currentEntries"] = world.entryCount(contest);
    // A growing jackpot replaces the amount of the first payout, in cents. Other contests keep the
    // amount from their record.
    if (contest.growthDollarsPerMinute > 0) {
        record["criteriaPayouts"][0]["payoutAmount"] = contest.jackpotCents(world.now());
    }
    for (const Question& question : contest.questions) {
        // Questions are appended, so the record itself must come without any, or the indexes of
        // the picks would no longer fit.
        Json& listed = record["questions"].emplace_back();
        listed["event"] = eventJson(world, *question.game);
        listed["parts"].push_back(question.part);
    }
    for (const Game* game : contest.games) {
        if (!game->teams.empty()) {
            const auto score = game->score(world.now());
            // Scores are keyed by team id, so events without teams add nothing.
            record["stats"]["scores"][game->teamId(Home)] = score[Home];
            record["stats"]["scores"][game->teamId(Away)] = score[Away];
        }
    }
    return record;
}

Reply contests(Call& call) {
    Json reply;
    for (const Contest& contest : call.world.contests) {
        reply["payload"].push_back(contestJson(call.world, contest));
    }
    return jsonReply(reply);
}

/// A pick goes by three sets of field names: as submitted, as the user's, and as the right answer.
struct PickFields {
    const char* side;
    const char* range;
    const char* options;
};

// A matchup's choice is a bare number, while the other kinds put theirs in a list of one. Choice 2
// of the user is "userRangeSelection": 2 in a matchup and "userOptions": [2] elsewhere.
void writePick(Json& part, const Question& question, Pick pick, PickFields fields) {
    if (question.hasSides()) {
        part[fields.side] = pick.side;
    }
    if (question.kind == Kind::Matchup) {
        part[fields.range] = pick.choice;
    } else {
        part[fields.options] = Json::array({pick.choice});
    }
}

// Wraps a part in the shape that submittedPicks also reads: an answer with a list of one part.
Json answerOf(Json part) {
    Json answer;
    answer["parts"].push_back(std::move(part));
    return answer;
}

Json entryPart(const Question& question, Pick pick, Minute now) {
    const Game& game = *question.game;
    Json part = game.clock(now);
    part["sportEventStatus"] = game.status(now);
    // Which of these a question has depends on its kind: a matchup has no option points, and a
    // plain list of options has no selection points.
    for (const char* field : {"type", "correctSelectionPoints", "correctRangePoints", "correctOptionPoints"}) {
        if (question.part.contains(field)) {
            part[field] = question.part.at(field);
        }
    }
    writePick(part, question, pick, {"userSelection", "userRangeSelection", "userOptions"});
    // Until there is a right answer, "correct" is left out altogether, which keeps an open
    // question apart from a wrong pick.
    if (const auto right = rightAnswer(question, now)) {
        writePick(part, question, *right, {"correctSelection", "correctRangeSelection", "correctOptions"});
        part["correct"] = isRight(question, pick, now);
    } else if (question.kind != Kind::Matchup) {
        // No option has the number -1, so nothing is marked as right yet.
        part["correctOptions"] = Json::array({-1});
    }

    const auto score = game.score(now);
    // Each score is filed twice, under the side's number and under the team's abbreviation.
    // Without teams the loop doesn't run.
    for (std::size_t side = 0; side < game.teams.size(); ++side) {
        part["statValues"][std::to_string(side)] = score[side];
        part["statValues"][game.teams[side].value("abbr", "")] = score[side];
        part["selectionsInfo"][std::to_string(side)] = game.teams[side].at("preferredName");
    }
    if (question.kind == Kind::Margin) {
        part["selectionsInfo"][std::to_string(Tie)] = "Tie";
    }
    return part;
}

// A user has one slip per contest, so its id is worked out instead of stored: contest "c5" and
// user "u7" give "slip-c5-u7".
std::string slipId(const User& user, const Contest& contest) {
    return "slip-" + contest.id + "-" + user.id;
}

Json slipJson(const Call& call, const Contest& contest, const Entry& entry) {
    const Minute now = call.world.now();
    const Standings standings = call.world.standings(contest, now);
    // Nobody has a rank while everyone is level.
    const int rank = standings.size() > 1 ? rankOf(pointsFor(contest, entry.picks, now), standings) : -1;
    // The prize shows as 0 until the entry has been paid.
    Json slip{
        {"slipUrlId", slipId(*call.user, contest)},
        {"rankInfo", {{"rank", rank}, {"cash", entry.paid ? prizeFor(contest, entry.picks, rank).cashCents : 0}}}};
    for (std::size_t index = 0; index < entry.picks.size(); ++index) {
        slip["answers"].push_back(answerOf(entryPart(contest.questions[index], entry.picks[index], now)));
    }
    return slip;
}

Reply userEntries(Call& call) {
    Json entries = Json::array();
    for (const auto& [id, entry] : call.user->entries) {
        const Contest& contest = *call.world.contest(id);
        // Once paid, an entry counts as history, whatever state the contest itself is in.
        const std::string state = entry.paid ? "HISTORY" : contest.state(call.world.now());
        entries.push_back({{"contestUrl", id}, {"contestState", state}});
        entries.back()["entries"].push_back(slipJson(call, contest, entry));
    }
    return jsonReply(entries);
}

/// Nothing unless every question has an answer of its own kind that names things which exist.
std::optional<Picks> submittedPicks(const Contest& contest, const Json& answers) {
    // Equal counts let the loop below take one answer for each question by position.
    if (answers.size() != contest.questions.size()) {
        return std::nullopt;
    }
    Picks picks;
    for (const Question& question : contest.questions) {
        // The size is the index of the current answer before the pick is added, and its number
        // counted from one afterwards. The first question thus reads answer 0 and expects
        // questionNumber 1 below.
        const Json& answer = answers.at(picks.size());
        const Json& part = answer.at("parts").at(0);
        // A missing field makes at() throw, so it doesn't end in nullopt as a value out of range
        // does.
        const Pick pick = picks.emplace_back(
            Pick{.side = question.hasSides() ? part.at("selection").get<int>() : -1,
                 .choice = question.kind == Kind::Matchup ? part.at("rangeSelection") : part.at("options").at(0)});
        // The selections include a tie where the question offers one, so side 2 is valid with two
        // teams and a tie, but not with the teams alone.
        const bool sideExists =
            !question.hasSides() || (pick.side >= 0 && pick.side < std::ssize(question.part.at("selections")));
        // endChoice is one past the last choice. Four options whose first only names the picture
        // allow choices 1 to 3.
        if (answer.at("questionNumber") != picks.size() || part.at("type") != question.part.at("type") || !sideExists ||
            pick.choice < question.firstChoice || pick.choice >= question.endChoice) {
            return std::nullopt;
        }
    }
    return picks;
}

/// The decimal price of each team of the contest.
Json parlayOdds(const Contest& contest) {
    Json odds = Json::object();
    for (const Game* game : contest.games) {
        for (const Line& line : linesOf(*game)) {
            if (line.type == "MONEY_LINE") {
                // Turns American odds into decimal ones, stake included: 150 gives 1 + 1.5 = 2.5,
                // and -200 gives 1 + 0.5 = 1.5.
                odds[line.teamId]["odds"] = 1 + (line.price > 0 ? line.price / 100.0 : -100.0 / line.price);
            }
        }
    }
    return odds;
}

// The reason is in the text, not in a status chosen here: "UNKNOWN_SLIP" goes out as
// "CONTEST_ENTRY_ERROR_UNKNOWN_SLIP".
Reply refusal(std::string_view reason) {
    return jsonReply({{"error", {{"text", "CONTEST_ENTRY_ERROR_" + std::string(reason)}}}});
}

Reply lineup(Call& call) {
    const Json body = call.body();
    const Contest* contest = call.world.contest(body.value("contestId", ""));
    if (!contest) {
        return refusal("UNKNOWN_CONTEST");
    }
    // The minute of the lock is already too late, for new entries and for changes alike.
    if (call.world.now() >= contest->lock) {
        return refusal("CONTEST_STARTED");
    }
    const auto slip = slipId(*call.user, *contest);
    // The slip's id is optional, but one that is sent must be that of this user and contest.
    if (body.value("slipUrlId", slip) != slip) {
        return refusal("UNKNOWN_SLIP");
    }
    const auto picks = submittedPicks(*contest, body.at("answers"));
    if (!picks) {
        return refusal("INVALID_ANSWERS");
    }

    // The second value is true for a new entry and false for a replaced one, so changing the picks
    // earns no further spins.
    if (call.user->entries.insert_or_assign(contest->id, Entry{.picks = *picks}).second) {
        call.user->spins += contest->record.value("entrySpins", 0);
    }
    // Comes after both changes, so that the entry and its spins are saved together.
    call.world.save();

    Json reply;
    reply["results"].push_back({{"slipUrlId", slip}});
    // The first question decides for the whole contest, which must have at least one.
    if (contest->questions.front().kind == Kind::Matchup) {
        reply["odds"] = parlayOdds(*contest);
    }
    return jsonReply(reply);
}

Json participant(const User& user, const std::string& displayName, const Contest& contest, Minute now) {
    // The user must have entered the contest, or at() throws; liveContest tests this first.
    const Picks& picks = user.entries.at(contest.id).picks;
    Json row{{"uuid", user.id},
             {"username", user.name},
             {"displayName", displayName},
             {"avatarUploaded", user.hasAvatar()},
             {"points", pointsFor(contest, picks, now)},
             {"answers", answersJson(contest, picks, now)}};
    for (std::size_t index = 0; index < picks.size(); ++index) {
        row["correct"].push_back(isRight(contest.questions[index], picks[index], now));
    }
    return row;
}

Reply liveContest(Call& call) {
    const Contest* contest = call.world.contest(call.rest);
    if (!contest) {
        return {.status = status::notFound};
    }
    const Minute now = call.world.now();
    Json live{{"totalEntries", call.world.entryCount(*contest)},
              {"friendsLeaderboard", Json::array()},
              {"expertLeaderboard", Json::array()}};
    // Says how many entries have each total: three entries on 20 points give "20": 3.
    for (const auto& [points, count] : call.world.standings(*contest, now)) {
        live["countByPoints"][std::to_string(points)] = count;
    }
    for (const User& other : call.world.users) {
        if (!other.entries.contains(contest->id)) {
            continue;
        }
        // Tested before friendship, so an expert who is also a friend is listed once, as an
        // expert. Friends appear under the name that this user has for them.
        if (other.expert) {
            live["expertLeaderboard"].push_back(participant(other, "Orvel Expert", *contest, now));
        } else if (const auto known = call.user->friends.find(other.name); known != call.user->friends.end()) {
            live["friendsLeaderboard"].push_back(participant(other, known->second, *contest, now));
        }
    }
    for (const Question& question : contest->questions) {
        Json part{{"metaData", Json::object()}};
        // Before the start, and for other questions, the metadata stays an empty object. The
        // answer is still added, to keep the list in step with the questions.
        if (question.isAboutDriver() && now >= question.game->start) {
            // The lap is rounded down: progress 0.255 gives 40.8, shown as 40.
            part["metaData"] = {{"currentPosition", racePosition(question, now)},
                                {"currentLap", static_cast<int>(question.game->progress(now) * raceLaps)}};
        }
        live["qnaAnswers"].push_back(answerOf(part));
    }
    return jsonReply(live);
}

} // namespace

Json answersJson(const Contest& contest, const Picks& picks, Minute now) {
    Json answers = Json::array();
    for (std::size_t index = 0; index < picks.size(); ++index) {
        const Question& question = contest.questions[index];
        Json part{{"type", question.part.at("type")}, {"correct", isRight(question, picks[index], now)}};
        // These are the names that submittedPicks reads, so picks go out as they came in.
        writePick(part, question, picks[index], {"selection", "rangeSelection", "options"});
        answers.push_back(answerOf(std::move(part)));
    }
    return answers;
}

// userEntries, lineup and liveContest use call.user without a test, so they must stay SignedIn.
Routes playRoutes() {
    using enum Access;
    return {
        {"GET", "/edge/qna/contests", Anyone, contests},
        {"GET", "/qna/userEntries", SignedIn, userEntries},
        {"POST", "/qna/lineup", SignedIn, lineup},
        {"GET", "/qna/liveContest/*", SignedIn, liveContest},
        {"GET", "/edge/qna/opklobby", Anyone,
         [](Call&) {
             return jsonReply({{"name", "Pikora demo"}});
         }},
        {"GET", "/edge/qna/version", Anyone,
         [](Call&) {
             return jsonReply({{"version", "1.0"}});
         }},
        {"GET", "/state", Anyone, [](Call& call) { return Reply{.body = call.world.options.state}; }},
        {"GET", "/country", Anyone, [](Call&) { return Reply{.body = "US"}; }},
    };
}

} // namespace pikora::demo
