// What the experts say about a contest, and where its games can be watched. Question numbers count from 1, and
// a lower priority comes first.
#pragma once

#include "model/liveContest.h"

namespace pikora {

struct GameExpert {
    std::string expertUsername;
    /// Names the expert's avatar.
    std::string expertUuid;
    int questionNumber = 0;
    std::string label;
    std::string text;
    double priority = 0;

    /// The note that the pick screens show on the question itself.
    bool isFeatured() const;
};

struct ExpertLineup {
    /// In question order.
    std::vector<PlayerPick> answers;
};

struct NewsVideo {
    std::string label;
    int questionNumber = 0;
    std::string link;
    std::string title;
    std::string thumbnailLink;
    bool isPublic = false;
    double priority = 0;

    bool isFeatured() const;
};

struct NewsQuote {
    int questionNumber = 0;
    std::string text;
    std::string author;
    bool isPublic = false;
    double priority = 0;
};

struct StreamingLink {
    std::string link;
    int questionNumber = 0;
};

struct PunditFeed {
    std::vector<GameExpert> gameExperts;
    TextMap<ExpertLineup> expertLineupByUsername;
    std::vector<NewsVideo> newsVideos;
    std::vector<NewsQuote> newsQuotes;
    std::vector<StreamingLink> streamingLinks;
    /// From a game's id to the name of its station.
    TextMap<std::string> tvStations;
};

PunditFeed decodePunditFeed(const Json& json);

} // namespace pikora
