// A player in a list of standings: rank, picture, name and a figure.
#pragma once

#include "ui/avatar.h"

namespace pikora::ui {

struct RankedPerson {
    Person person;
    /// The user is shown with their own picture.
    bool isUser = false;
    /// A row leaves no room for it when it is empty. On the podium it names the medal.
    std::string rank;
    /// Smaller, under the name. It and the name are each drawn on one line, however many the text holds, and cut to
    /// the room that the row leaves them.
    std::string note;
    std::string figure;
    /// Puts a dollar sign before the figure.
    bool money = false;
    /// The width that a row without a figure leaves free at its right end, for a control or a pick.
    float endRoom = 0;
    /// Kept free after the name, for a badge that follows it.
    float badgeRoom = 0;
    /// Lies behind the picture. With `awaitsUpload` it is all that shows until an uploaded picture has arrived.
    File backdrop = "images/iconSportBackground@3x.png";
    bool awaitsUpload = false;
};

inline constexpr float personRowHeight = 104;
inline constexpr float pinnedRowHeight = 120;

/// The person's picture on its round backdrop, centred on its own origin.
Group portrait(App& app, const Group& parent, const RankedPerson& who, float diameter);
/// A figure behind its dollar sign, if it has one. It has no origin of its own: place it by its frame.
Group standingFigure(const Group& parent, std::string figure, bool money, const TextStyle& style);

/// A row of a list, with a line under it. Answers the name, for a badge to follow.
Text personRow(App& app, const Group& parent, Rect frame, const RankedPerson& who);

struct PinnedRowArt {
    File shadow = "images/leaderboardRowShadow@2x.png";
    /// The disc behind the picture.
    File ring = "images/phoneCircle@2x.png";
};

/// The strip along the bottom of `area` on which the user's own row stays in sight.
void pinnedRow(App& app, const Group& parent, Rect area, const std::optional<RankedPerson>& user,
               const PinnedRowArt& art = {});

} // namespace pikora::ui
