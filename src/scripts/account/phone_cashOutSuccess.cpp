// Confirms a cash-out, with the amount that is on its way.
#include "core/params/cashout.h"
#include "core/screens.h"
#include "scripts/account/walletPieces.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr const char* notice = "It may take up to 48 hours for the cashout to appear in your PayPal account. "
                               "If you have any questions please \n contact us at.";

class CashOutSuccess final : public ScreenWith<CashoutParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        using namespace ui;
        const auto fadeOut = [this] { returnToAccount(*this, {Effect::Fade, 400ms}); };
        background(*this);
        const Rect body = titleBar(*this, {.title = "BALANCE", .onClose = fadeOut}).body.inset(margin, 20);
        view().tapArea({visible().x, visible().y, visible().width * 0.35F, visible().height * 0.1F}).onTap(fadeOut);

        const Group page = view().group();
        const float gap = body.height * 0.04F;
        const TextStyle amountStyle{
            .font = font::oswaldMedium, .size = 88, .color = color::green, .maxWidth = body.width};
        Column column({});
        column.add(emptyBalance(page, body.height * 0.32F));
        column.add(page.text("Cashout Success!", {.font = font::proximaBold, .size = 46, .color = color::ink}), gap);
        column.add(page.text("$" + params().amount, amountStyle), 8);
        column.add(page.text(notice, {.size = 25, .color = color::slate, .width = 500, .lineSpacing = 1.1F}), gap / 2);
        column.add(supportLink(*this, page), 8);
        column.add(PillButton(page, "Done",
                              [this] {
                                  returnToAccount(*this, {Effect::SlideLeft, 400ms});
                              }),
                   gap * 1.5F);
        fitInto(page, body);
    }

    static Group emptyBalance(const Group& parent, float diameter) {
        const Group disc = parent.group();
        disc.circle({}, diameter / 2, ui::color::band).setStroke(10, ui::color::hairline);
        balanceFigure(disc, "0", diameter, ui::color::slate);
        disc.image("images/iconCheck@3x.png").setSize({72, 72}).at(diameter * 0.34F, diameter * 0.34F);
        return disc;
    }

    void show(Phase phase) override {
        if (phase == Phase::Did)
            navigation().enterScene(std::nullopt);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did)
            discard();
    }
};

} // namespace

void phone_cashOutSuccess(Navigation& navigation) {
    navigation.add<CashOutSuccess>(screens::cashOutSuccess);
}

} // namespace pikora
