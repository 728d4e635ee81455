#include "core/tilePictures.h"

#include "base/text.h"
#include "core/packs.h"
#include "model/lookupTables.h"

#include <algorithm>

namespace pikora {

File TilePictures::contestTileImage(const Contest& contest) const {
    if (contest.tile.empty()) {
        if (contest.league == "NFL" && contest.freeForm)
            return "images/mainNFLTHTile.png";
        return concat("images/main", contest.league, "Tile@3x.png");
    }
    if (contest.friendsOnly)
        return "images/mainBonusTile@3x.png";
    if (File packed = contestArt(contest.id, "tile.png"); std::ranges::binary_search(documents_, packed.name))
        return packed;
    const auto name = tileFiles(contest.tile);
    return name ? concat("images/", *name, ".png") : plainTileImage;
}

File TilePictures::historyTileImage(const Contest& contest) const {
    if (File packed = contestArt(contest.id, "history.png"); std::ranges::binary_search(documents_, packed.name))
        return packed;
    if (contest.tile.empty())
        return plainHistoryImage;
    if (contest.friendsOnly)
        return "images/userContestTileBonus@3x.png";
    const auto name = historyTileFiles(contest.tile);
    return concat("images/", name.value_or("userContestTile" + upperCase(contest.league)), "@3x.png");
}

} // namespace pikora
