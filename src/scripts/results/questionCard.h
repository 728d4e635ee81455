// What the card of one question is drawn from, and the cards of a free-form contest. Each of those is drawn once,
// from the top of its view down, and answers its height.
#pragma once

#include "engine/display.h"
#include "model/entry.h"

namespace pikora {

class App;

struct QuestionCard {
    App& app;
    const Contest& contest;
    const EntrySlip& entry;
    /// The question's, from 0.
    int index = 0;
    Group view;
    float width = 0;

    const QuestionPart& question() const { return contest.question(index).firstPart(); }
    const EntryAnswerPart& pick() const { return entry.answer(index).firstPart(); }
    /// A strip of the card between its margins.
    Rect line(float top, float height) const;
    /// The question's text, which keeps `roomAtRight` free.
    Text heading(float roomAtRight = 0) const;
};

/// Every option with its share of the crowd, coloured by the result.
float multipleChoiceCard(const QuestionCard& card);
/// A pick of a team and a margin, while the contest is open.
float pickSummaryCard(const QuestionCard& card);
/// The same pick later, with its marks and points.
float teamAndMarginCard(const QuestionCard& card);

} // namespace pikora
