// Shows the account with which the user can sign in to the sportsbook.
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/images.h"
#include "scripts/offers/betSlip.h"
#include "scripts/offers/offerScreen.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

#include <algorithm>
#include <array>

namespace pikora {
namespace {

using namespace ui;

/// At most; on a short screen the avatar keeps clear of the rules around its row.
constexpr float largestAvatar = 96;
/// The rules above the account, between it and the address, and below the address, as shares of the screen's height.
constexpr std::array ruleShares{0.20F, 0.32F, 0.44F};

class EntryXSellAccount final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        background(*this);
        const TitleBar bar = titleBar(*this, {.title = "BET WITH ORVEL BET",
                                              .onBack = [this] { goBack(); },
                                              .exitTouch = cornerExit.of(visible().size())});
        std::array<float, ruleShares.size()> rules{};
        std::ranges::transform(ruleShares, rules.begin(),
                               [&](float share) { return visible().top() + visible().height * share; });
        view()
            .text("Use your account credentials to sign in \n to ORVEL Bet", {.color = color::ink})
            .at(bar.body.centerX(), (bar.body.top() + rules[0]) / 2);

        const Rect lines = Rect::between(bar.body.left(), rules[0], bar.body.right(), rules[2]).inset(margin, 0);
        for (const float y : rules)
            divider(view(), lines.left(), lines.right(), y);
        const Rect account = lines.above(rules[1]);
        const Rect email = lines.below(rules[1]);
        const float avatarSize = std::min(largestAvatar, account.height - 24);
        addRow(account, "ACCOUNT:", data().userName.value_or(""), account.width - avatarSize - margin);
        addAvatar({account.right() - avatarSize / 2, account.centerY()}, avatarSize);
        addRow(email, "EMAIL ADDRESS:", data().userEmail, email.width);
        PillButton(view(), "BET NOW", [this] { openBetting(app()); }).at(email.centerX(), email.bottom() + 104);
    }

    /// The value comes from the user's record, and keeps to one line between its rules whatever breaks it holds.
    void addRow(Rect row, const char* label, std::string_view value, float maxWidth) const {
        view()
            .text(label, {.font = font::oswald, .size = 24, .color = color::slate, .align = Align::Left})
            .at(row.left(), row.centerY() - 24);
        view()
            .text(oneLine(value), {.font = font::proximaSemibold,
                                   .size = 34,
                                   .color = color::ink,
                                   .align = Align::Left,
                                   .maxWidth = maxWidth})
            .at(row.left(), row.centerY() + 20);
    }

    void addAvatar(Point center, float avatarSize) const {
        view().circle(center, avatarSize / 2, Color::black());
        const Image own = app().images.getPlayerImage(view());
        (own ? own : view().image("images/placeholderImage.png")).scaleToWidth(avatarSize - 8).at(center);
    }

    void goBack() const { navigation().gotoScene(screens::entryXSell, {.effect = Effect::SlideRight, .time = 400ms}); }
};

} // namespace

void phone_entryXSellAccount(Navigation& navigation) {
    navigation.add<EntryXSellAccount>(screens::entryXSellAccount);
}

} // namespace pikora
