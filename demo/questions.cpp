/*
 * Builds the questions of a game, from rows of data or, for a matchup, from the game alone.
 * questionsFrom picks a builder by the fields of a row; the builder fills in the part, which is
 * the JSON for the client, and the bands. questionsFrom then adds what depends on the finished
 * part or on the whole list. Each question keeps a pointer to its game, so the game must outlive
 * it and stay in place.
 */
#include "demo/questions.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace pikora::demo {
namespace {

std::string inCase(std::string text, int (*convert)(int)) {
    // The character functions take no negative values, so each letter passes as an unsigned char.
    std::ranges::transform(text, text.begin(), [convert](unsigned char letter) { return convert(letter); });
    return text;
}

Json bandOptions(const std::vector<int>& bands, std::string_view lastEnding) {
    Json options = Json::array();
    for (std::size_t band = 0; band < bands.size(); ++band) {
        // Each band ends one below the start of the next: 1, 6, 11, 16, 26 with "-DNF" give "1-5",
        // "6-10", "11-15", "16-25" and "26-DNF". The last ending is read up to its null character,
        // so pass a literal.
        const auto ending = band + 1 < bands.size() ? "-" + std::to_string(bands[band + 1] - 1) : lastEnding.data();
        options.push_back({{"value", std::to_string(bands[band]) + ending}});
    }
    return options;
}

Question marginQuestion(const Json& row, const Game& game) {
    Question question{.kind = Question::Kind::Margin, .bands = row.at("bands")};
    question.followsScore = row.at("margin") == "SCORE";
    question.part = {{"type", "ENTITY_AND_OPTIONS"},
                     {"description", row.at("text")},
                     {"selections", game.teams},
                     {"options", bandOptions(question.bands, "+")},
                     {"metaData", {{"type", row.at("margin")}}},
                     {"correctSelectionPoints", sidePoints},
                     {"correctOptionPoints", marginPoints}};
    if (row.value("tie", false)) {
        // Added after the teams, so that their numbers as sides don't shift.
        question.part["selections"].push_back({{"name", "Tie"}});
    }
    return question;
}

Question choiceQuestion(const std::string& text, Json options) {
    return {.part = {{"type", "OPTIONS"},
                     {"description", text},
                     {"options", std::move(options)},
                     {"correctOptionPoints", choicePoints}}};
}

Question driverQuestion(const Json& row) {
    const std::vector bands{1, 6, 11, 16, 26};
    const std::string firstName = row.at("driver").at(0);
    const std::string lastName = row.at("driver").at(1);
    // The row's own text goes first; the sentence with the driver's name is the fallback.
    auto question = choiceQuestion(row.value("text", "Where will " + firstName + " " + lastName + " finish?"),
                                   bandOptions(bands, "-DNF"));
    question.bands = bands;
    question.part["metaData"] = {
        {"type", "POSITION"},         {"eventName", "Speedway 400"}, {"assetId", inCase(lastName, std::tolower)},
        {"firstName", firstName},     {"lastName", lastName},        {"stats", row.at("averageFinish")},
        {"position", row.at("start")}};
    return question;
}

// A pick is the index of an option, so the order matters: teams, athletes, contestants, then plain
// texts.
Json listedOptions(const Json& row, const Game& game) {
    // Read once, at the first call, and shared by later ones.
    static const Json athletes = dataTable("athletes.json");
    Json options = Json::array();
    const auto add = [&](const Json& entity) { options.push_back({{"value", entity.at("name")}, {"entity", entity}}); };

    if (row.value("teams", false)) {
        std::ranges::for_each(game.teams, add);
    }
    for (const Json& id : row.value("athletes", Json::array())) {
        const auto athlete = std::ranges::find(athletes, id, [](const Json& each) { return each.at("athleteId"); });
        // An unknown athlete is reported and skipped, and the options after it move up by one.
        if (athlete == athletes.end()) {
            std::cerr << "The demo server knows no athlete " << id << " of the question \"" << row.value("text", "")
                      << "\".\n";
            continue;
        }
        add(*athlete);
    }
    for (const Json& name : row.value("contestants", Json::array())) {
        // Contestants aren't in the table of athletes, so their entity is made here, with an id
        // from the name: "Otter" gives "HV_OTTER".
        add({{"athleteId", "HV_" + inCase(name, std::toupper)}, {"type", "ENTITY_ATHLETE"}, {"name", name}});
    }
    for (const Json& text : row.value("options", Json::array())) {
        options.push_back({{"value", text}});
    }
    return options;
}

Question listQuestion(const Json& row, const Game& game) {
    auto question = choiceQuestion(row.at("text"), listedOptions(row, game));
    if (row.contains("layout")) {
        question.part["metaData"] = {{"type", row.at("layout")}};
        // The first option of this layout only names the picture.
        question.firstChoice = row.at("layout") == "SINGLE_IMAGE" ? 1 : 0;
    }
    return question;
}

} // namespace

Question matchupQuestion(const Game& game) {
    const bool lowScoring = game.sport == "BASEBALL" || game.sport == "HOCKEY";
    // Low-scoring sports get narrow margins: 1, 2, 3 to 4, and 5 or more. The others get 1 to 3, 4
    // to 6, 7 to 10, 11 to 14, and 15 or more.
    const auto bands = lowScoring ? std::vector{1, 2, 3, 5} : std::vector{1, 4, 7, 11, 15};
    Json ranges = Json::array();
    for (std::size_t band = 0; band < bands.size(); ++band) {
        ranges.push_back({{"from", bands[band]}});
        // The last range has no "to", which leaves it open upwards.
        if (band + 1 < bands.size()) {
            ranges.back()["to"] = bands[band + 1] - 1;
        }
    }
    return {.kind = Question::Kind::Matchup,
            .key = game.id,
            .game = &game,
            .part = {{"type", "ENTITY_AND_RANGE"},
                     {"description", "Who will win, and by how many?"},
                     {"selections", game.teams},
                     {"ranges", ranges},
                     {"correctSelectionPoints", sidePoints},
                     {"correctRangePoints", marginPoints}},
            .bands = bands,
            .followsScore = true,
            .endChoice = static_cast<int>(bands.size())};
}

std::vector<Question> questionsFrom(const Json& rows, const Game& game) {
    std::vector<Question> questions;
    for (const Json& row : rows) {
        // A row with both fields counts as a margin question.
        Question question = row.contains("margin")   ? marginQuestion(row, game)
                            : row.contains("driver") ? driverQuestion(row)
                                                     : listQuestion(row, game);
        // Counts the finished options, including one that only names the picture. Such a question
        // with two options has 2 - 1 = 1 choice and is left out below.
        question.endChoice = static_cast<int>(question.part.at("options").size());
        // The crowd's picks are shared out over the choices, and a wrong pick of an invented player is another one.
        if (question.endChoice - question.firstChoice < 2) {
            std::cerr << "The demo server leaves out the question \"" << row.value("text", "")
                      << "\", which has fewer than two choices.\n";
            continue;
        }
        // The text tells the questions of a game apart, so it should differ from row to row. A
        // matchup's key is the game's id alone.
        question.key = game.id + "/" + question.part.value("description", "");
        question.game = &game;
        questions.push_back(std::move(question));
    }
    // They settle in turn over the game.
    for (std::size_t index = 0; index < questions.size(); ++index) {
        // Needs the final count, hence a loop of its own after rows have been left out. Four
        // questions settle at 0.25, 0.5, 0.75 and 1.
        questions[index].settlesAt = static_cast<double>(index + 1) / static_cast<double>(questions.size());
    }
    return questions;
}

} // namespace pikora::demo
