// A partner's offer after an entry: its art on a navy card, with one action and a way out to the lobby.
#pragma once

#include "scripts/offers/offerScreen.h"

namespace pikora {

class PartnerPrompt : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

protected:
    struct Offer {
        File art;
        /// Lies over the top of the art.
        std::optional<File> titleArt;
        std::string label;
        /// The analytics action that each tap reports before `action` runs.
        std::string event;
        ui::Action action;
    };

    void buildPrompt(Offer offer) const;
};

} // namespace pikora
