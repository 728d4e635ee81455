// The parts of the prize wheel's screen that only show something. Each is centred on x = 0 and starts at y = 0.
#pragma once

#include "core/app.h"
#include "ui/buttons.h"

namespace pikora {

struct FeaturedPrize;
struct PrizeWheelCampaign;

/// The week's six day markers, of which the first `streak` are lit.
Group dailyLogins(const Group& parent, float width, int streak, const ui::Action& onDay);

Group campaignBanner(App& app, const Group& parent, float width, const PrizeWheelCampaign& campaign);

/// The terms in short, and the link to the wheel's rules.
Group legalLine(App& app, const Group& parent);

Group featuredPrizeCard(const Group& parent, float width, const FeaturedPrize& prize);

} // namespace pikora
