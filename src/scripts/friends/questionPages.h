// The pages of the band above the compared picks, one kind for each kind of contest, and the dots under them.
// Question indices count from 0.
#pragma once

#include "engine/display.h"
#include "model/entry.h"

namespace pikora {

class App;

/// The two teams with their scores, or with the start of their game while that is still to come.
void matchupPage(App& app, const Group& page, Rect frame, const Contest& contest, const EntrySlip& entry, int index);
/// The question, and its answer once there is one.
void freeFormPage(const Group& page, Rect frame, const Contest& contest, const EntrySlip& entry, int index);
/// The driver, the question about them and, while there is a live record, where they are in the race.
void driverPage(App& app, const Group& page, Rect frame, const Contest& contest, int index);

/// A row of dots centred on `center`, of which the first is filled. Answers the function that moves on to another.
std::function<void(int)> questionDots(const Group& parent, Point center, int count);

} // namespace pikora
