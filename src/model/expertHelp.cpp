/*
 * Picks out of a feed what the experts say about one question and words it for the screen. The
 * selecting functions filter the feed by a question number that counts from 1, and the lists are
 * then sorted by priority, lowest first. They hand out pointers into the feed, so the feed must
 * outlive the results. The text functions stand apart and work on single values.
 */
#include "model/expertHelp.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {
namespace {

/// Experts go by their first names, except the one whom the fans know by the whole name.
std::string_view displayName(std::string_view username) {
    if (username == "Marlo Quill")
        return username;
    // Cuts at the last space, so "One Two Three" becomes "One Two"; a name without a space stays
    // whole. The result is a view into the argument's text, which must live as long.
    return username.substr(0, username.rfind(' '));
}

std::string minutesAndSeconds(std::chrono::milliseconds time) {
    // Part seconds are cut off and negative times count as 0: 61,999 ms gives "1:01". Minutes run
    // on past 59, as there are no hours.
    const std::int64_t seconds = std::max<std::int64_t>(0, std::chrono::floor<std::chrono::seconds>(time).count());
    return concat(seconds / 60, ":", zeroPadded(seconds % 60, 2));
}

} // namespace

const NewsVideo* featuredVideo(const PunditFeed& feed, int questionNumber) {
    const NewsVideo* last = nullptr;
    for (const NewsVideo& video : feed.newsVideos) {
        if (video.isFeatured() && video.questionNumber == questionNumber)
            last = &video;
    }
    return last;
}

bool comparePriorities(const ExpertPick& a, const ExpertPick& b) {
    return a.expert->priority < b.expert->priority;
}

std::vector<ExpertPick> expertPicks(const PunditFeed& feed, int questionNumber) {
    std::vector<ExpertPick> picks;
    for (const GameExpert& expert : feed.gameExperts) {
        const ExpertLineup* lineup = valueAt(feed.expertLineupByUsername, expert.expertUsername);
        if (!lineup || expert.questionNumber != questionNumber || expert.isFeatured())
            continue;
        // Answers are stored from index 0, so question 3 reads the element at 2. An expert whose
        // lineup has no such element is left out.
        if (const PlayerPick* pick = elementAt(lineup->answers, questionNumber - 1))
            picks.push_back({&expert, *pick});
    }
    std::ranges::stable_sort(picks, comparePriorities);
    return picks;
}

std::vector<ExpertInsight> expertInsights(const PunditFeed& feed, int questionNumber) {
    std::vector<ExpertInsight> insights;
    for (const NewsQuote& quote : feed.newsQuotes) {
        if (quote.isPublic && quote.questionNumber == questionNumber)
            insights.emplace_back(&quote);
    }
    for (const NewsVideo& video : feed.newsVideos) {
        if (video.isPublic && !video.isFeatured() && video.questionNumber == questionNumber)
            insights.emplace_back(&video);
    }
    // The sort is stable, so at equal priority the quotes, which were added first, come before the
    // videos.
    std::ranges::stable_sort(insights, {}, [](const ExpertInsight& insight) {
        return std::visit([](const auto* item) { return item->priority; }, insight);
    });
    return insights;
}

std::string pickedAnswerText(const QuestionPart& part, const PlayerPick& pick) {
    return elementOrEmpty(part.options, pick.option).value;
}

std::string agreementText(std::optional<int> percent, std::string_view username) {
    // The line under the pick has room for one line, whatever breaks the feed put into the name.
    const std::string name = upperCase(displayName(oneLine(username)));
    return percent ? concat(*percent, "% SIDE WITH ", name) : name + "'S PICK";
}

std::string playTimeText(std::chrono::milliseconds position, std::optional<std::chrono::milliseconds> length) {
    return minutesAndSeconds(position) + (length ? " / " + minutesAndSeconds(*length) : "");
}

} // namespace pikora
