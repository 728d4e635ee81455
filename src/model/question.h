// The questions of a contest. A text that the server left out is empty; indices count from 0.
#pragma once

#include "model/wire.h"

namespace pikora {

enum class EntityType { Unknown, Team, Athlete, Racecar, RacecarDriver };

/// A team, an athlete, a race car, a driver or a contestant of the show.
struct Entity {
    /// Names the entity's pictures, and keys its standing and its odds.
    std::string athleteId;
    EntityType type = EntityType::Unknown;
    std::string name;
    std::string preferredName;
    std::string location;
    std::string abbr;
    /// Texts for hex2rgb(); the first is the side's colour.
    std::vector<std::string> colors;
    bool homeTeam = false;

    const std::string& preferredNameOrName() const { return preferredName.empty() ? name : preferredName; }
    const std::string& locationOrName() const { return location.empty() ? name : location; }
};

struct QuestionOption {
    std::string value;
    std::optional<Entity> entity;
};

/// A "win by" band.
struct QuestionRange {
    int from = 0;
    /// Absent for "or more".
    std::optional<int> to;
};

struct PartMetaData {
    /// A page layout of the show, "SCORE", or a unit key of metadataTypeText().
    std::string type;

    // Race questions only.
    std::string eventName;
    std::string assetId;
    std::string firstName;
    std::string lastName;
    /// The driver's average finish.
    std::string stats;
    /// The driver's starting position.
    std::string position;
};

/// The types of a part. They stay texts because an edited entry sends back whatever type it came with.
namespace partType {
inline constexpr const char* options = "OPTIONS";
inline constexpr const char* entityAndOptions = "ENTITY_AND_OPTIONS";
inline constexpr const char* entityAndRange = "ENTITY_AND_RANGE";
inline constexpr const char* entityAndValue = "ENTITY_AND_VALUE";
inline constexpr const char* valueInRange = "VALUE_IN_RANGE";
} // namespace partType

/// The selection after the two sides: the tie where a part offers one, otherwise "no team picked".
inline constexpr int tieOrNoSelection = 2;

struct QuestionPart {
    std::string type;
    std::string description;
    std::vector<Entity> selections;
    std::vector<QuestionOption> options;
    std::vector<QuestionRange> ranges;
    PartMetaData metaData;
    /// The team that this part of a two-part question asks about.
    std::optional<Entity> entity;
    std::optional<int> correctSelectionPoints;
    std::optional<int> correctRangePoints;
    std::optional<int> correctOptionPoints;
};

/// The game that a question is about.
struct QuestionEvent {
    /// Epoch milliseconds.
    std::int64_t startTime = 0;
    std::string providerId;
    std::string homeTeamProviderId;
    std::string awayTeamProviderId;
    std::string homeTeam;
    std::string awayTeam;
};

struct ContestQuestion {
    QuestionEvent event;
    std::vector<QuestionPart> parts;

    /// An empty part when the question has none.
    const QuestionPart& firstPart() const;
};

Entity decodeEntity(const Json& json);
ContestQuestion decodeContestQuestion(const Json& json);

/// The text of the band with this number, counted from 1: "1-6", "7" or, for the last, "14+". A part without
/// ranges reads as `value`, the answer's own number. Empty when there is nothing to show.
std::string rangeLabel(const QuestionPart& part, int rangeNumber, std::optional<double> value = {});

} // namespace pikora
