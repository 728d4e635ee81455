// Tells the user that the e-mail which activates a new brand account is on its way.
#include "core/app.h"
#include "core/applicationData.h"
#include "platform/dialogs.h"
#include "scripts/onboarding/brandScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr float footHeight = 170;

class EmailActivation final : public BrandScreen {
public:
    using BrandScreen::BrandScreen;

private:
    void create() override {
        ui::navyBackground(*this);
        const Rect body = addHeader(
                              "Verify Email", [this] { backToCarousel(); }, BackStyle::RedWithLabel)
                              .body;
        const Rect foot = body.bottomStrip(footHeight);
        ui::fitInto(notice(), body.above(foot.top()));
        const auto resend = [this] {
            app().dialogs.showAlert({"Verify Email", "Email verification sent to your address."});
        };
        ui::PillButton(view(), "Resend Activation Email", resend, brandButton).at(foot.center());
    }

    Group notice() const {
        const Group notice = view().group();
        ui::Column column({});
        column.add(notice.image("images/iconVerifyEmail@3x.png").scaleToHeight(330));
        column.add(notice.text("An activation email has been sent to", {.font = ui::font::proximaBold, .size = 32}),
                   12);
        column.add(notice.text(data().brandSignUp.userEmail.value_or(""),
                               {.size = 32, .color = ui::color::yellow, .maxWidth = brandFormWidth}),
                   8);
        column.add(
            notice.text("To complete the sign up process, simply activate your account so we know you are human.",
                        {.width = brandFormWidth, .lineSpacing = 1.1F}),
            16);
        column.add(notice.text("Certain mail clients will accidentally send your verification email into the spam "
                               "folder. Please be sure to check your Promotions tab if you use Google Chrome.",
                               {.size = 22, .color = ui::color::mist, .width = brandFormWidth}),
                   32);
        return notice;
    }
};

} // namespace

void phone_emailActivation(Navigation& navigation) {
    navigation.add<EmailActivation>(screens::emailActivation);
}

} // namespace pikora
