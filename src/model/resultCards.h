// What the results screen says about each pick: which card it gets, its marks, its points and its texts.
// Question indices count from 0.
#pragma once

#include "model/entry.h"
#include "model/punditFeed.h"

#include <array>

namespace pikora {

enum class ResultCard { None, Matchup, MultipleChoice, PickSummary, TeamAndMargin };

ResultCard resultCardFor(const Contest& contest, const EntrySlip& entry, int index);

/// A contest about one game, once it has locked. It is titled "GAME".
bool isSingleGame(const Contest& contest);
/// Such a contest shows the game's score above its cards, unless it is a race or of the spring league.
bool hasGameHeader(const Contest& contest);

/// How a pick of a side and a margin stands. The margin is right only with the right side.
struct Verdict {
    bool sideRight = false;
    bool marginRight = false;
    /// What each has earned.
    std::int64_t sidePoints = 0;
    std::int64_t marginPoints = 0;

    std::int64_t points() const { return sidePoints + marginPoints; }
    bool operator==(const Verdict&) const = default;
};

Verdict matchupVerdict(const EntryAnswerPart& part);
/// The two scores of a matchup as a refresh reads them; nothing for a sport whose scores are not followed.
std::optional<std::array<std::string, 2>> followedScores(const Contest& contest, const EntryAnswer& answer);
bool isUnderWay(const GameProgress& game);

/// A free-form pick of a team and a margin.
struct MarginPick {
    /// Absent where the picked side has no picture.
    std::optional<Entity> team;
    bool tie = false;
    std::string margin;
    Verdict verdict;
};

/// Its margin carries the unit, "21-40 yards", and is empty for a tie.
MarginPick teamAndMarginPick(const EntryAnswerPart& part, const QuestionPart& question);
/// The pick on the score of a hybrid contest's game, for the game header; nothing where there is none.
std::optional<MarginPick> hybridSummary(const Contest& contest, const EntrySlip& entry);
/// "Otters win by 4-6", "Otters, 21-40 yards".
std::string pickSummaryText(const EntryAnswerPart& part, const QuestionPart& question);

/// One option of a multiple-choice question.
struct ChoiceRow {
    std::string text;
    /// The share of the crowd that picked it.
    int percent = 0;
    bool picked = false;
    bool correct = false;

    bool operator==(const ChoiceRow&) const = default;
};

bool isSettled(const EntryAnswerPart& part);
std::vector<ChoiceRow> choiceRows(const Contest& contest, const EntrySlip& entry, int index);
/// "34%"; a share that rounds to nothing reads "<1%".
std::string crowdShareText(int percent);

/// Where a live contest can be watched, or null. `feed` is null for a contest without one.
const StreamingLink* contestStream(const Contest& contest, const PunditFeed* feed);
/// Where the game of one question can be watched while it is under way, or null.
const StreamingLink* gameStream(const Contest& contest, const PunditFeed* feed, const EntrySlip& entry, int index);

} // namespace pikora
