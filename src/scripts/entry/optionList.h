// The options of a multiple-choice question, each with the share of the crowd that picked it.
#pragma once

#include "engine/display.h"
#include "model/percentageTable.h"
#include "scripts/entry/pageArea.h"
#include "ui/style.h"

namespace pikora {

class App;

/// The numbered badges that there is a picture for.
inline constexpr int drawnBadges = 20;

struct ChoiceLayout {
    Overflow overflow = Overflow::Scrolls;
    /// The options after this many have no numbered badge.
    int badgeCount = 6;
};

struct OptionListLook {
    File button = "images/contestEnterUnselectedBackground@3x.png";
    File emptyCheck = "images/contestEnterUnselectedCheck@3x.png";
    File highlight = "images/contestEnterSelectedBackground@3x.png";
    File check = "images/contestEnterSelectedCheck@3x.png";
    Color text = ui::color::ink;
    /// Whether an option about a team or an athlete has that picture in place of its numbered badge.
    bool showsEntities = true;
    /// Whether the empty checks wait for the first pick.
    bool checksAppearWithPick = false;
};

/// Takes an option's button out of the stack.
struct OptionPlace {
    /// Of its middle, in the units of the list's parent.
    std::optional<float> x;
    std::optional<float> y;
    /// A factor on its width. Such a button has no bar.
    std::optional<float> width;
};

struct OptionListOptions {
    PercentageTable percentages;
    OptionListLook look;
    ChoiceLayout layout;
    std::vector<OptionPlace> places;
    /// The options before this one are left out; the badges count from it.
    int firstOption = 0;
    /// Options count from 0, left out or not.
    std::optional<int> picked;
    /// Hears a tap on any option but the picked one.
    std::function<void(int option)> onPick;
};

/// Stacks the buttons from the top of `area`.
void optionList(App& app, const Group& parent, Rect area, const QuestionPart& question, OptionListOptions options);

} // namespace pikora
