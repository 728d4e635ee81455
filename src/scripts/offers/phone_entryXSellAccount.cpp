// Shows the account with which the user can sign in to the sportsbook.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/images.h"
#include "scripts/offers/betSlip.h"
#include "scripts/offers/offerScreen.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

using namespace ui;

constexpr float rowHeight = 144;
constexpr float avatarSize = 96;

class EntryXSellAccount final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        background(*this);
        const TitleBar bar = titleBar(*this, {.title = "BET WITH ORVEL BET",
                                              .onBack = [this] { goBack(); },
                                              .exitTouch = cornerExit.of(visible().size())});
        const Rect head = bar.body.topStrip(bar.body.height * 0.36F);
        view().image("images/orvelbetPortraitBlue.png").setFrame(head.above(head.bottom() - 116).inset(12));
        view()
            .text("Use your account credentials to sign in \n to ORVEL Bet", {.color = color::ink})
            .at(head.centerX(), head.bottom() - 60);

        const Rect account = bar.body.below(head.bottom()).topStrip(rowHeight).inset(margin, 0);
        const Rect email = account.moved(0, rowHeight);
        for (const float y : {account.top(), email.top(), email.bottom()})
            divider(view(), account.left(), account.right(), y);
        addRow(account, "ACCOUNT:", data().userName.value_or(""), account.width - avatarSize - margin);
        addAvatar({account.right() - avatarSize / 2, account.centerY()});
        addRow(email, "EMAIL ADDRESS:", data().userEmail, email.width);
        PillButton(view(), "BET NOW", [this] { openBetting(app()); }).at(email.centerX(), email.bottom() + 104);
    }

    void addRow(Rect row, const char* label, const std::string& value, float maxWidth) const {
        view()
            .text(label, {.font = font::oswald, .size = 24, .color = color::slate, .align = Align::Left})
            .at(row.left(), row.centerY() - 24);
        view()
            .text(value, {.font = font::proximaSemibold,
                          .size = 34,
                          .color = color::ink,
                          .align = Align::Left,
                          .maxWidth = maxWidth})
            .at(row.left(), row.centerY() + 20);
    }

    void addAvatar(Point center) const {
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
