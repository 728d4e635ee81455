// The cards of the expert help.
#pragma once

#include "engine/display.h"
#include "model/contest.h"
#include "model/expertHelp.h"

namespace pikora {

class App;

inline constexpr float expertCardWidth = 576;

/// The expert's team and margin.
Group teamPickCard(App& app, const Group& parent, const ExpertPick& pick, const QuestionPart& part, bool showsLocation);
/// The expert's option, and how much of the crowd agrees.
Group optionPickCard(App& app, const Group& parent, const ExpertPick& pick, const QuestionPart& part,
                     std::span<const int> percentageTable);
Group quoteCard(const Group& parent, const NewsQuote& quote);

struct VideoCardOptions {
    /// The name under which the thumbnail is kept in the temporary folder.
    std::string cacheName;
    std::function<void()> onPlay;
};

/// It takes no tap until its thumbnail has arrived.
Group videoCard(App& app, const Group& parent, const NewsVideo& video, VideoCardOptions options);

} // namespace pikora
