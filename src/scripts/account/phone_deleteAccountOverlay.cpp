// Asks whether the account is really to be deleted, and signs the user out once the server has agreed.
#include "core/account.h"
#include "core/api.h"
#include "core/app.h"
#include "core/screens.h"
#include "platform/dialogs.h"
#include "ui/modalCard.h"

namespace pikora {
namespace {

constexpr Duration signOutDelay = 150ms;

/// The answer counts although the user may have closed the overlay while waiting for it.
void deleteUser(App& app, const Callback<bool>& onAnswer) {
    const auto onReply = [&app, onAnswer](const Reply& reply) {
        app.log("Account deletion: ", reply.status, " ", reply.response);
        onAnswer(reply.succeeded());
        if (reply.succeeded())
            app.loop.after(signOutDelay, {app.api.signIn(), [&app] { app.account.signOut(); }});
        else
            app.dialogs.showAlert(
                {.title = "Error", .message = "Sorry, unable to complete your request. Please try again."});
    };
    app.api.post("/qna/deleteUser", HeaderSet::StandardWithToken, {}, {app.api.signIn(), onReply});
}

class DeleteAccountOverlay final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        const auto leave = [this] { close({Effect::Fade, 250ms}); };
        ui::ModalCard card(*this, {.onClose = leave, .dotted = false});
        card.picture("images/accountDelete.png", 150);
        card.heading("DELETE MY ACCOUNT?");
        card.message("You will lose any progress and scores linked to this account. Do you want to proceed?\n"
                     " Please allow a few days for your request to be processed.");
        card.button("DELETE MY ACCOUNT", [this] { confirm(); }, {.fill = ui::color::red});
        card.textButton("NO THANKS", leave);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(screens::main);
    }

    void confirm() {
        if (std::exchange(asked_, true))
            return;
        const auto onAnswer = [this](bool deleted) {
            if (deleted)
                close({Effect::CrossFade, 250ms});
            else
                asked_ = false;
        };
        deleteUser(app(), {*this, onAnswer});
    }

    /// A second request would fail for want of an account, and be reported as an error.
    bool asked_ = false;
};

} // namespace

void phone_deleteAccountOverlay(Navigation& navigation) {
    navigation.add<DeleteAccountOverlay>(screens::deleteAccountOverlay);
}

} // namespace pikora
