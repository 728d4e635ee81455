// The odds insights in the sportsbook's states, with a bet slip.
#include "core/screens.h"
#include "scripts/offers/insightsScreen.h"

namespace pikora {
namespace {

class InsightsOverlay final : public InsightsScreen {
public:
    explicit InsightsOverlay(const ScreenContext& context) : InsightsScreen(context, Betting::Offered) {}
};

} // namespace

void phone_orvelBetInsightsOverlay(Navigation& navigation) {
    navigation.add<InsightsOverlay>(screens::orvelBetInsightsOverlay);
}

} // namespace pikora
