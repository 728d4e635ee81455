/*
 * Holds fixed tables from the server's keys to picture names, units and contestant names, and
 * answers lookups in them. The public functions differ just in the table they pass to one shared
 * search. That search compares whole keys, case included, so "yards" does not find the row of
 * "YARDS".
 */
#include "model/lookupTables.h"

#include "base/lists.h"

#include <array>

namespace pikora {
namespace {

// The views point at string literals, which live as long as the program, so the tables can be
// constants that own no memory.
struct Row {
    std::string_view key;
    std::string_view text;
};

constexpr auto lobbyTiles = std::to_array<Row>({
    {"MLB_BASE", "mainMLBTile@3x"},
    {"NBA_BASE", "mainNBATile@3x"},
    {"NFL_THURSDAY", "mainNFLTHTile@3x"},
    {"PIKORA_BASE", "mainOTHERTile"},
    {"FREEBETS", "mainFreeBetTile@3x"},
    {"FREEBETS_VORNS", "mainFreeBetVornsTile@3x"},
    {"NCAAF_BASE", "mainNCAAFTile@3x"},
    {"NFL_BASE", "mainNFLTile@3x"},
    {"NFL_MILLION", "mainNFLMillion@3x"},
    {"HIDDEN_VOICE", "mainHiddenVoice@3x"},
});

constexpr auto historyTiles = std::to_array<Row>({
    {"MLB_BASE", "userContestTileMLB"},
    {"NBA_BASE", "userContestTileNBA"},
    {"NFL_THURSDAY", "userContestTileNFLTH"},
    {"PIKORA_BASE", "userContestTileOTHER"},
    {"FREEBETS", "userContestTileFreeBets"},
    {"FREEBETS_VORNS", "userContestTileFreeBetsVorns"},
    {"NCAAF_BASE", "userContestTileNCAAF"},
    {"NFL_BASE", "userContestTileNFL"},
    {"NFL_MILLION", "userContestTileNFLMillion"},
    {"HIDDEN_VOICE", "userContestHiddenVoice"},
});

// "PENALITES" is how the server spells it.
constexpr auto units = std::to_array<Row>({
    {"RECEPTIONS", "receptions"},
    {"YARDS", "yards"},
    {"RUNS", "runs"},
    {"HITS", "hits"},
    {"HOMERUNS", "home runs"},
    {"STRIKEOUTS", "strikeouts"},
    {"INNINGS", "innings"},
    {"POINTS", "points"},
    {"THREE_POINTERS", "3-pointers"},
    {"THREE_POINT_FG_PERCENT", "3-point FG%"},
    {"QUARTERS", "quarter"},
    {"HALF", "half"},
    {"TACKLES", "tackles"},
    {"PENALITES", "penalties"},
    {"POSITION", "position"},
    {"PLACE", "place"},
    {"MPH", "mph"},
    {"LAPS", "laps"},
    {"CAUTIONS", "cautions"},
    {"CARS", "cars"},
    {"ASSISTS", "assists"},
    {"REBOUNDS", "rebounds"},
    {"STEALS", "steals"},
    {"TURNOVERS", "turnovers"},
    {"BLOCKS", "blocks"},
    {"OFF_REBOUNDS", "OFF Rebounds"},
    {"DEF_REBOUNDS", "DEF Rebounds"},
    {"FIELD_GOALS", "FG"},
    {"FG_PERCENT", "FG %"},
    {"MINUTES", "minutes"},
    {"FREE_THROWS", "free throws"},
    {"POINTS_IN_PAINT", "paint points"},
    {"FAST_BREAK_POINTS", "fast break points"},
    {"PLAYERS", "players"},
    {"FEET", "feet"},
    {"BASERUNNERS", "baserunners"},
    {"GOALS", "goals"},
    {"PASSES", "passes"},
    {"SHOTS", "shots"},
    {"SHOTS_ON_GOAL", "shots on goal"},
    {"FOULS", "fouls"},
    {"SAVES", "saves"},
    {"CORNERS", "corners"},
    {"MIN", "min."},
    {"CARDS", "card(s)"},
    {"OFFSIDES", "offsides"},
    {"PERCENT", "%"},
    {"SACKS", "sacks"},
    {"COMPLETIONS", "completions"},
    {"ATTEMPTS", "attempts"},
    {"CARRIES", "carries"},
    {"TARGETS", "targets"},
    {"AT_BATS", "at-bats"},
    {"VOTES", "votes"},
    {"SEATS", "seats"},
});

// A wildcard key has a row of its own that repeats the plain contestant's name, since the search
// does not strip endings: "HV_OWL" and "HV_OWL_WILDCARD" both give "OWL".
constexpr auto singers = std::to_array<Row>({
    {"HV_COMET", "COMET"},
    {"HV_OWL", "OWL"},
    {"HV_ROBOT", "ROBOT"},
    {"HV_CACTUS", "CACTUS"},
    {"HV_JELLYFISH", "JELLYFISH"},
    {"HV_PANDA", "PANDA"},
    {"HV_CUPCAKE", "CUPCAKE"},
    {"HV_KNIGHT", "KNIGHT"},
    {"HV_BUTTERFLY", "BUTTERFLY"},
    {"HV_PENGUIN", "PENGUIN"},
    {"HV_GHOST", "GHOST"},
    {"HV_UNICORN", "UNICORN"},
    {"HV_MUSHROOM", "MUSHROOM"},
    {"HV_SNOWMAN", "SNOWMAN"},
    {"HV_COMET_WILDCARD", "COMET"},
    {"HV_OWL_WILDCARD", "OWL"},
    {"HV_ROBOT_WILDCARD", "ROBOT"},
});

// A template because the tables differ in length and so in type. The text is copied into a string
// of the result's own, and that conversion from a view has to be spelled out.
std::optional<std::string> lookUp(const auto& table, std::string_view key) {
    const Row* row = findIf(table, [&](const Row& candidate) { return candidate.key == key; });
    return row ? std::optional<std::string>(row->text) : std::nullopt;
}

} // namespace

std::optional<std::string> tileFiles(std::string_view tile) {
    return lookUp(lobbyTiles, tile);
}

std::optional<std::string> historyTileFiles(std::string_view tile) {
    return lookUp(historyTiles, tile);
}

std::optional<std::string> metadataTypeText(std::string_view type) {
    return lookUp(units, type);
}

std::optional<std::string> singerNames(std::string_view athleteId) {
    return lookUp(singers, athleteId);
}

} // namespace pikora
