// The card of one game of a standard contest: the two teams with their scores, and the user's pick under them.
// It is the only card that follows a live game.
#pragma once

#include "scripts/results/questionCard.h"
#include "scripts/results/resultPieces.h"

namespace pikora {

class MatchupCard {
public:
    static constexpr float height = 255;

    explicit MatchupCard(const QuestionCard& card);

    /// Brings the scores, the status and the marks up to date. The points stay as they were drawn.
    void refresh(const Contest& contest, const EntrySlip& entry, std::int64_t nowMs);

private:
    struct Score {
        Text text;
        /// What the text shows, or will once it has faded out.
        std::string value;

        void changeTo(const std::string& next);
    };

    Score createSide(const QuestionCard& card, int side) const;
    void createPickLine(const QuestionCard& card);
    void showProgress(const Contest& contest, const EntryAnswerPart& pick, std::int64_t nowMs) const;

    int index_;
    std::array<Score, 2> scores_;
    Text status_;
    Mark sideMark_;
    Mark marginMark_;
};

} // namespace pikora
