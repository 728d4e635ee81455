/*
 * Puts a placeholder on the parent at once and requests the team's picture to replace it.
 */
#include "scripts/lobby/teamLogo.h"

#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "model/question.h"

namespace pikora {

Image teamLogo(App& app, const Group& parent, const SportEvent& game, const SportTeam& team,
               std::string_view cacheEnding) {
    // Returns before anything is added to the parent, so callers must test the handle before
    // measuring by it.
    if (game.league == "NCAAF" || game.league == "NCAAB")
        return {};
    const Image logo = parent.image("images/placeholderImage.png");
    const Entity entity{.athleteId = team.providerId, .type = EntityType::Team};
    app.images.grabRemoteImage(logo, concat(team.providerId, cacheEnding),
                               app.images.generateCDNPath(entity, PictureSize::Full, game.league));
    return logo;
}

} // namespace pikora
