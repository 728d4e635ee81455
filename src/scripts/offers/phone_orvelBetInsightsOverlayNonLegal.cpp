// The odds insights everywhere else: information alone, with no way to the sportsbook.
#include "core/screens.h"
#include "scripts/offers/insightsScreen.h"

namespace pikora {
namespace {

class InsightsOverlayNonLegal final : public InsightsScreen {
public:
    explicit InsightsOverlayNonLegal(const ScreenContext& context) : InsightsScreen(context, Betting::NotOffered) {}
};

} // namespace

void phone_orvelBetInsightsOverlayNonLegal(Navigation& navigation) {
    navigation.add<InsightsOverlayNonLegal>(screens::orvelBetInsightsOverlayNonLegal);
}

} // namespace pikora
