// Chooses the picture of a contest's tile.
#pragma once

#include "platform/files.h"

namespace pikora {

struct Contest;

/// The tile of a contest that has no picture of its own.
inline constexpr const char* plainTileImage = "images/mainOTHERTile.png";
inline constexpr const char* plainHistoryImage = "images/userContestTileOTHER@3x.png";

/// It looks into the documents folder once, when it is made: make one for each list that is built.
class TilePictures {
public:
    explicit TilePictures(const platform::Files& files) : documents_(files.list(Folder::Documents)) {}

    /// A resource, or the picture of the contest's image pack. A league that the app does not know has no file.
    File contestTileImage(const Contest& contest) const;
    /// The same for the upright picture of a finished contest.
    File historyTileImage(const Contest& contest) const;

private:
    std::vector<std::string> documents_;
};

} // namespace pikora
