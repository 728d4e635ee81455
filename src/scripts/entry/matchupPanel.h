// Two teams face to face, the first on the right, with the user's pick shown on a scoreboard.
#pragma once

#include "model/picks.h"
#include "scripts/entry/winBySlider.h"

#include <array>

namespace pikora {

class App;

struct MatchupPanelOptions {
    /// Hears a tap on the playing field.
    std::function<void()> onFieldTap;
    /// The insights badge is there only if it has an action.
    std::function<void()> onInsights;
};

class MatchupPanel {
public:
    MatchupPanel(App& app, const Group& parent, Rect frame, const Contest& contest, const QuestionPart& question,
                 MatchupPanelOptions options);

    void showPick(std::optional<WinBy> pick) const;

private:
    /// The half of the team with this index.
    Rect half(int selection) const { return frame_.column(1 - selection, 2); }
    void addTeam(App& app, const Group& parent, const Contest& contest, const Entity& team, int selection) const;
    void addScoreboard(const Group& parent, float y);

    Rect frame_;
    /// The panel's measures grow and shrink by this factor with the room that it has.
    float unit_;
    float crestY_;
    std::vector<QuestionRange> ranges_;
    std::array<Shape, 2> grounds_;
    Image plainMark_;
    std::array<Image, 2> sideMarks_;
    Group scoreboard_;
    Image board_;
    Group score_;
};

} // namespace pikora
