// The small things that the results and the breakdowns are drawn from.
#pragma once

#include "engine/display.h"
#include "model/cdnPath.h"
#include "model/entryPoints.h"
#include "model/resultCards.h"
#include "ui/style.h"

namespace pikora {

class App;

/// A check or a cross on one spot, centred on its own origin. It shows neither until it is judged.
class Mark : public Handle<Mark> {
public:
    static constexpr float size = 32;

    Mark() = default;
    explicit Mark(const Group& parent);

    Mark judge(std::optional<bool> right) const;

private:
    Image check_;
    Image cross_;
};

/// Nothing, until the team's picture arrives.
Image teamLogo(App& app, const Group& parent, const std::string& teamId, float size, PictureSize source);

/// A line across `frame` with the caption in a gap at its middle.
void captionedRule(const Group& parent, Rect frame, std::string caption, const char* font = ui::font::oswald);

/// The figure with its suffix smaller beside it. It has no origin of its own: place it by its frame.
Group rankFigure(const Group& parent, const RankText& rank, TextStyle style);

/// A ring filled as far as the percentage, which stands in it; "-" for none. Centred on its own origin.
Group percentGauge(const Group& parent, std::optional<int> percent);

struct ShareBar {
    /// From 0 to 1; absent for the bare track.
    std::optional<double> share;
    Color color = ui::color::mist;
    float trackAlpha = 0.5F;
    File body = "images/whiteRectangle@3x.png";
    File leftEnd = "images/whiteCombinedShape@3x.png";
};

/// A bar with round ends on a track that fills `frame`. With a share of 0 the two ends touch.
void shareBar(const Group& parent, Rect frame, const ShareBar& bar);

/// The styles of a pick line: "WIN BY:", the margin, and the points at its right end.
TextStyle pickCaptionStyle();
TextStyle pickMarginStyle();
TextStyle pickPointsStyle();

/// The line of a team-and-margin pick across `frame`: its marks, its team, its margin after `caption`, its points.
void marginPickLine(App& app, const Group& parent, Rect frame, const MarginPick& pick, const std::string& caption = "");

} // namespace pikora
