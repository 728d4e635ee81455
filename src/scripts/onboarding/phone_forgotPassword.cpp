// Asks the brand-account service for a password-reset e-mail.
#include "core/api.h"
#include "core/app.h"
#include "core/screens.h"
#include "core/settings.h"
#include "engine/stage.h"
#include "platform/dialogs.h"
#include "scripts/onboarding/brandScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr const char* supportTag = "cs-password-reset";
constexpr std::size_t longestMask = 60;

class ForgotPassword final : public BrandScreen {
public:
    using BrandScreen::BrandScreen;

private:
    void create() override {
        ui::navyBackground(*this);
        const Rect body = addHeader("Forgot Password", [this] { navigation().gotoScene(screens::login); }).body;
        ui::Column column({body.centerX(), body.top()});
        instructions_ = view()
                            .text("To reset your password, please enter your Lumio ID or the email address you "
                                  "registered with your Lumio Account.",
                                  {.width = brandFormWidth, .lineSpacing = 1.1F})
                            .anchored(anchor::top);
        column.add(instructions_, 30);
        entry_ = addEntryBox(view(), {.placeholder = "Lumio ID/Email", .rewrites = isIosDevice()});
        column.add(entry_.view, 48);
        sendButton_ = column.add(ui::PillButton(
                                     view(), "Send", [this] { send(); }, brandButton),
                                 32);
        column.add(view().text("If you forgot your Lumio ID or email address you\nregistered with your Lumio Account, "
                               "please",
                               {.size = 24, .color = ui::color::mist, .maxWidth = brandFormWidth}),
                   72);
        supportButton_ = ui::textButton(view(), "Contact Support.", [this] { openSupport(supportAddress_); },
                                        {.font = ui::font::proximaBold, .color = ui::color::blue});
        column.add(supportButton_, 12);
        view().image("images/passwordReset@3x.png").setFrame(body.below(column.bottom()).inset(90, 30));
    }

    void show(Phase phase) override {
        BrandScreen::show(phase);
        if (phase == Phase::Did)
            return;
        ask(concat("/kel/info/resolveurls?tag=", supportTag), [this](const Json& reply) {
            supportAddress_ = reply["tags"][supportTag].text().value_or(supportAddress_);
        });
        entry_.view.setVisible(sendButton_.isVisible());
        navigation().removeScene(screens::login);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            entry_.view.setVisible(false);
    }

    void send() {
        if (entry_.shownText() == entry_.placeholder)
            return app().dialogs.showAlert({"Username Required", "Please enter your username."});
        ask("/kel/resetpassword/sendweb?val=" + urlEncode(entry_.field.text()), [this](const Json& reply) {
            if (const auto mask = reply["emailmask"].text())
                showSent(firstBytes(*mask, longestMask));
        });
        app().stage.clearFocus();
    }

    void showSent(std::string_view emailMask) const {
        instructions_.setText(
            concat("An email message with instructions for how to reset your password will be sent to ", emailMask,
                   ".\n\nIf you do not receive the email within the next few minutes (having checked "
                   "your spam/junk folder), please try again or "));
        ui::place(supportButton_, anchor::top, {content().at(0.75, 0).x, instructions_.bottom() + 6});
        entry_.view.setVisible(false);
        sendButton_.setVisible(false);
    }

    void ask(const std::string& path, const std::function<void(const Json&)>& onReply) const {
        app().api.send({.url = app().settings.accountServer + path},
                       {*this, [onReply](const Reply& reply) { onReply(reply.json()); }});
    }

    Text instructions_;
    EntryBox entry_;
    ui::PillButton sendButton_;
    Text supportButton_;
    std::string supportAddress_;
};

} // namespace

void phone_forgotPassword(Navigation& navigation) {
    navigation.add<ForgotPassword>(screens::forgotPassword);
}

} // namespace pikora
