// What the experts offer on one question. Question numbers count from 1, and what is returned points into the feed.
#pragma once

#include "model/punditFeed.h"
#include "model/question.h"

#include <chrono>
#include <variant>

namespace pikora {

/// The last one listed, public or not; null when there is none.
const NewsVideo* featuredVideo(const PunditFeed& feed, int questionNumber);

struct ExpertPick {
    const GameExpert* expert = nullptr;
    PlayerPick pick;
};

/// By priority, without the featured expert and without those who have not answered the question.
std::vector<ExpertPick> expertPicks(const PunditFeed& feed, int questionNumber);
/// Whether `a` is shown before `b`.
bool comparePriorities(const ExpertPick& a, const ExpertPick& b);

using ExpertInsight = std::variant<const NewsQuote*, const NewsVideo*>;

/// The public quotes and clips in one list, by priority.
std::vector<ExpertInsight> expertInsights(const PunditFeed& feed, int questionNumber);

/// The option that was picked, alone: on a team-then-margin question, its margin. Empty when it names no option.
std::string pickedAnswerText(const QuestionPart& part, const PlayerPick& pick);
/// "42% SIDE WITH TESSA"; without a percentage, "TESSA'S PICK".
std::string agreementText(std::optional<int> percent, std::string_view username);

/// "1:05 / 3:12"; for a stream without a length, the position alone.
std::string playTimeText(std::chrono::milliseconds position, std::optional<std::chrono::milliseconds> length);

} // namespace pikora
