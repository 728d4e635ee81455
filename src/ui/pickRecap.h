// The user's picks on show: the pieces that the share cards and the confirmations of an entry have in common.
#pragma once

#include "engine/display.h"
#include "model/sharedPicks.h"
#include "ui/style.h"

namespace pikora {
class App;
}

namespace pikora::ui {

/// The yellow ground with its chevrons.
Group goldPanel(const Group& parent, Rect frame, float radius = 0);

/// A promotional figure, "images/<name>.png", as large as `area` allows and standing in its bottom right corner.
Image cornerFigure(const Group& parent, std::string_view name, Rect area);

/// A plate of `plateSize` for each pick, with the two sides, the picked team and `marginCaption` over its band.
/// Together they are shrunk to fit `area` if need be.
Group pickPlates(App& app, const Group& parent, Rect area, std::span<const PickSummary> picks,
                 const std::string& marginCaption, Size plateSize = {290, 84});

/// "42% PLAYERS AGREE", the figure in `tint`.
Group agreementLine(const Group& parent, std::string percentText, float size, Color tint = color::yellow);

struct ShowPick {
    std::string name;
    /// The whole percentage of players who made the same pick.
    int percent = 0;
    std::string singerKey;
};

/// The show's banner across `frame`, with the pick on its left and the contestant on its right.
Group showPickBanner(const Group& parent, Rect frame, const ShowPick& pick);

/// The show's logo and its time on air, side by side.
Group tuneInLine(const Group& parent, const File& logo);

} // namespace pikora::ui
