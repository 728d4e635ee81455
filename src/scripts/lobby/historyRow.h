// One finished entry in My Entries: its contest's picture and date, its points, its rank and what it won.
#pragma once

#include "engine/display.h"
#include "model/historyRow.h"

namespace pikora {

class App;

/// `top` is the middle of its upper edge. A tap on the row opens the contest's results.
Group createHistoryRow(App& app, const Group& parent, const FinishedEntry& finished, const File& picture, Point top);

} // namespace pikora
