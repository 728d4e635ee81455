/*
 * Decodes the feed of expert opinions, videos, quotes and broadcast links that accompanies a
 * contest. `decodePunditFeed` is the entry point and hands each list or map to the decoder of its
 * element. Most elements carry a question number, which ties them to a question, and the shared
 * helpers give number and priority the same fallback everywhere.
 */
#include "model/punditFeed.h"

namespace pikora {
namespace {

constexpr std::string_view featuredLabel = "FEATURED";

// Falls back to 0 when there is no usable number. Answers number their questions from 1, so such
// an item matches none of them.
int questionNumberOf(const Json& json) {
    return json["questionNumber"].smallInteger().value_or(0);
}

// Without a priority an item ranks equal to one that states 0.
double priorityOf(const Json& json) {
    return json["priority"].number().value_or(0);
}

GameExpert decodeGameExpert(const Json& json) {
    return {.expertUsername = textOf(json["expertUsername"]),
            .expertUuid = textOf(json["expertUuid"]),
            .questionNumber = questionNumberOf(json),
            .label = textOf(json["label"]),
            .text = textOf(json["text"]),
            .priority = priorityOf(json)};
}

ExpertLineup decodeExpertLineup(const Json& json) {
    return {.answers = decodePlayerPicks(json["answers"])};
}

// `isPublic` must be a JSON true, so a video without the key is not public.
NewsVideo decodeNewsVideo(const Json& json) {
    return {.label = textOf(json["label"]),
            .questionNumber = questionNumberOf(json),
            .link = textOf(json["link"]),
            .title = textOf(json["title"]),
            .thumbnailLink = textOf(json["thumbnailLink"]),
            .isPublic = json["isPublic"].isTrue(),
            .priority = priorityOf(json)};
}

NewsQuote decodeNewsQuote(const Json& json) {
    return {.questionNumber = questionNumberOf(json),
            .text = textOf(json["text"]),
            .author = textOf(json["author"]),
            .isPublic = json["isPublic"].isTrue(),
            .priority = priorityOf(json)};
}

StreamingLink decodeStreamingLink(const Json& json) {
    return {.link = textOf(json["link"]), .questionNumber = questionNumberOf(json)};
}

} // namespace

// The label has to match exactly; a different case is not featured.
bool GameExpert::isFeatured() const {
    return label == featuredLabel;
}

bool NewsVideo::isFeatured() const {
    return label == featuredLabel;
}

PunditFeed decodePunditFeed(const Json& json) {
    return {.gameExperts = decodeList(json["gameExperts"], decodeGameExpert),
            .expertLineupByUsername = decodeMap(json["expertLineupByUsername"], decodeExpertLineup),
            .newsVideos = decodeList(json["newsVideos"], decodeNewsVideo),
            .newsQuotes = decodeList(json["newsQuotes"], decodeNewsQuote),
            .streamingLinks = decodeList(json["streamingLinks"], decodeStreamingLink),
            .tvStations = decodeMap(json["tvStations"], textOf)};
}

} // namespace pikora
