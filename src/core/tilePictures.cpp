/*
 * Picks a picture by trying one source after another and ending at a plain default, so a contest
 * gets a file name whatever its fields hold. An image pack counts as present only if its file name
 * is in documents_, the folder list taken at construction. The two methods rank the sources
 * differently: for a history picture the pack comes first, for a tile it comes after the
 * empty-tile and friends-only checks.
 */
#include "core/tilePictures.h"

#include "base/text.h"
#include "core/packs.h"
#include "model/lookupTables.h"

#include <algorithm>
#include <array>

namespace pikora {
namespace {

// The leagues that the app has pictures for. Any other, such as one that a damaged reply brings, gets the plain
// picture at once, rather than a request for a file that is not there.
constexpr std::array<std::string_view, 8> tileLeagues = {"MLB",   "NASCAR", "NBA", "NCAAB",
                                                         "NCAAF", "NFL",    "NHL", "OTHER"};
// KRGA is here but not in the list above: that league has a history picture of its own, but falls
// back to the plain tile.
constexpr std::array<std::string_view, 9> historyLeagues = {"KRGA",  "MLB", "NASCAR", "NBA",  "NCAAB",
                                                            "NCAAF", "NFL", "NHL",    "OTHER"};

bool isAmong(const auto& leagues, std::string_view league) {
    return std::ranges::find(leagues, league) != leagues.end();
}

} // namespace

File TilePictures::contestTileImage(const Contest& contest) const {
    if (contest.tile.empty()) {
        if (contest.league == "NFL" && contest.freeForm)
            return "images/mainNFLTHTile.png";
        return isAmong(tileLeagues, contest.league) ? File(concat("images/main", contest.league, "Tile@3x.png"))
                                                    : File(plainTileImage);
    }
    if (contest.friendsOnly)
        return "images/mainBonusTile@3x.png";
    // The binary search finds a name only while documents_ is in ascending order.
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
    if (const auto name = historyTileFiles(contest.tile))
        return concat("images/", *name, "@3x.png");
    const std::string league = upperCase(contest.league);
    return isAmong(historyLeagues, league) ? File(concat("images/userContestTile", league, "@3x.png"))
                                           : File(plainHistoryImage);
}

} // namespace pikora
