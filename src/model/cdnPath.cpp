/*
 * Builds a relative picture path from the lower-cased league folder, the escaped id and a suffix
 * that depends on the entity's type.
 */
#include "model/cdnPath.h"

#include "base/text.h"
#include "model/question.h"

namespace pikora {
namespace {

constexpr std::string_view small = "-100x100";

std::string teamSuffix(const Entity& team, PictureSize size, std::string_view league) {
    // The match is case-sensitive, so the league must arrive here in capitals; lower-casing
    // touches only the folder.
    if (league != "NCAAF")
        return std::string(size == PictureSize::Full ? "" : small);
    if (size == PictureSize::Thumbnail)
        return concat("-L", small);
    // Selection and Full share this: the home team gets "-R", the visitor "-L".
    return team.homeTeam ? "-R" : "-L";
}

} // namespace

std::string cdnPath(const Entity& entity, PictureSize size, std::string_view league) {
    std::string folder = concat("images/", urlEncode(lowerCase(league)), "/");
    const std::string id = urlEncode(entity.athleteId);
    switch (entity.type) {
    case EntityType::Team: return concat(folder, "team/", id, teamSuffix(entity, size, league), ".png");
    case EntityType::Athlete: return concat(folder, "athlete/", id, small, ".png");
    case EntityType::Racecar: return concat(folder, id, "_number.png");
    case EntityType::RacecarDriver: return concat(folder, id, ".png");
    case EntityType::Unknown: break;
    }
    // An unknown type ends at the folder, which names no picture.
    return folder;
}

} // namespace pikora
