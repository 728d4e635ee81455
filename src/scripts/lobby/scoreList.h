// The score center's games, one row each. The feed keeps their scores, clocks and live marks up to date.
#pragma once

#include "engine/scrollView.h"
#include "model/sportEvent.h"

#include <span>

namespace pikora {

class App;

struct ScoreListOptions {
    bool hideOdds = false;
    /// Hears a tap on the arrow of a game's odds.
    std::function<void(const SportEvent&)> onInsights;
};

class ScoreList : public Handle<ScoreList> {
public:
    ScoreList() = default;
    ScoreList(App& app, const Group& parent, Rect frame, std::span<const SportEvent> games,
              const ScoreListOptions& options);

    /// Slides each row up over the odds of the one before it, or back down.
    void setOddsHidden(bool hidden) const;

private:
    struct Row {
        Group view;
        /// A handle to nothing for a game without odds.
        Group oddsBand;
    };

    /// Where each row starts, and then where the list ends.
    std::vector<float> rowTops(bool oddsHidden) const;

    ScrollView list_;
    std::vector<Row> rows_;
};

} // namespace pikora
