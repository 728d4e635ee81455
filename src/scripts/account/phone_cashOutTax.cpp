// Ends a cash-out for which support must first collect the user's tax information.
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screens.h"
#include "platform/phone.h"
#include "scripts/account/walletPieces.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr const char* notice =
    "  As you've won over $600, in order to complete your \ncashout we will need to obtain certain tax information \n"
    "to report to the IRS via a 1099-MISC tax form. Our \n"
    "  support team will be reaching out to the following email address \nbelow over the next 48 hours.";
/// How far the address may shrink to fit the page before it ends in an ellipsis.
constexpr float leastEmailScale = 0.6F;

class CashOutTax final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        using namespace ui;
        const auto leave = [this] { returnToAccount(*this); };
        background(*this);
        const Rect body = titleBar(*this, {.title = "1099-MISC",
                                           .onClose = leave,
                                           .exitTouch = ScreenShare{0.2F, 0.08F}.of(visible().size())})
                              .body.inset(margin, 20);

        const Group page = view().group();
        const float gap = body.height * 0.04F;
        const TextStyle noticeStyle{
            .font = font::condensed, .size = 24, .color = color::ink, .maxWidth = body.width, .lineSpacing = 1.2F};
        Column column({});
        column.add(page.image("images/taxForm@3x.png").scaleToHeight(body.height * 0.22F));
        column.add(
            page.text("Congrats on your \n big win!", {.font = font::proximaBold, .size = 46, .color = color::ink}),
            gap / 2);
        column.add(page.text(notice, noticeStyle), gap);
        // The user checks this address against their own, so it shrinks to show whole as far as it stays legible,
        // and keeps to its one line above FINISH whatever breaks the server's record holds.
        const Text email = page.text(oneLine(data().qnaEmail.value_or("")), {.font = font::proximaBold,
                                                                             .size = 40,
                                                                             .color = color::deepBlue,
                                                                             .maxWidth = body.width / leastEmailScale});
        if (email.width() > body.width)
            email.scaleToWidth(body.width);
        column.add(email, gap);
        column.add(PillButton(page, "FINISH", leave), gap);
        column.add(
            page.text("If this is not the correct email, please contact us at", {.size = 23, .color = color::slate}),
            gap);
        column.add(supportLink(*this, page), 8);
        fitInto(page, body);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
            navigation().enterScene(std::nullopt);
        }
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did)
            discard();
    }
};

} // namespace

void phone_cashOutTax(Navigation& navigation) {
    navigation.add<CashOutTax>(screens::cashOutTax);
}

} // namespace pikora
