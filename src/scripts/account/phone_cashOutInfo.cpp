// The form that asks for the balance to be paid out to a PayPal account.
#include "base/deferred.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/params/cashout.h"
#include "core/screenCalls.h"
#include "core/screens.h"
#include "model/cashout.h"
#include "model/format.h"
#include "platform/dialogs.h"
#include "platform/phone.h"
#include "scripts/account/walletPieces.h"
#include "ui/backgrounds.h"
#include "ui/form.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

/// How far below the heading's place, in screen heights, the focused field comes to stand.
constexpr float focusedFieldDrop = 0.07F;

void showEnding(App& app, const CashoutParams& paid) {
    if (app.data.ssnRequired)
        app.navigation.gotoScene(screens::cashOutTax, {Effect::SlideLeft});
    else
        app.navigation.gotoScene(screens::cashOutSuccess, {Effect::SlideLeft}, paid);
    // If it is still built, it shows the money that has just left.
    app.navigation.removeScene(screens::more);
}

/// The money moves whether or not the form is still there, so nothing here touches the form.
void onCashoutReply(App& app, const Reply& reply, const CashoutParams& paid) {
    app.dialogs.setActivityIndicator(false);
    if (!reply.succeeded() || !isCashoutAccepted(reply.json())) {
        return app.dialogs.showAlert({.title = "Cashout Error",
                                      .message = reply.isError ? "There was a problem with your cashout request."
                                                               : "Looks like there was a problem with your cashout!"});
    }
    app.data.rawUserBalance = 0;
    app.data.userBalance = amountText(0);
    app.screenCalls.updateUserData();
    app.dialogs.showAlert({.title = "Cashout Request Successful",
                           .message = "Your cashout request is now pending.",
                           .onChoice = {app.api.signIn(), [&app, paid](int) { showEnding(app, paid); }}});
}

ui::FieldOptions limited(ui::FieldOptions field) {
    field.onEdit = [id = field.id](const TextField& input, const FieldEvent& event) {
        input.setText(cashoutFieldText(id, event.text));
    };
    return field;
}

class CashOutInfo final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        const auto offsetForField = [drop = visible().height * focusedFieldDrop](Rect field) {
            return field.centerY() - ui::titleBarHeight / 2 - drop;
        };
        ui::background(*this, ui::color::band);
        form_.emplace(*this, ui::FormOptions{.highlight = ui::Highlight::LastFocused,
                                             .offsetForField = offsetForField,
                                             .scrollTime = 800ms});
        addHeading();
        form_->beginCard();
        addFields();
        addLines({"Users must be 18+ and not a", "resident of Washington"}, {.size = 24, .color = ui::color::slate});
        form_->addButton("CONFIRM PAYOUT", [this] { submit(); });
        form_->endCard();
        form_->highlight(FormField::Email);
    }

    void addHeading() {
        const Group page = form_->page();
        ui::titleBar(page, form_->area(),
                     {.title = "PAYPAL ACCOUNT",
                      .onClose = [this] { returnToAccount(*this); },
                      .exitTouch = ui::ScreenShare{0.17F, 0.1F}.of(visible().size())});
        form_->skip(ui::titleBarHeight);
        // The picture takes the height that the form leaves, and a low screen goes without.
        if (const float spare = visible().height - 980; spare > 100)
            form_->add(page.image("images/walletCash@3x.png").scaleToHeight(std::min(spare - 50, 220.F)));
        form_->skip(8);
        addLines({"Please complete your account and enter", "the PayPal e-mail address where your",
                  "funds will be deposited"},
                 {.size = 26, .color = ui::color::ink});
        form_->skip(24);
    }

    void addLines(std::initializer_list<const char*> lines, const TextStyle& style) {
        for (const char* line : lines)
            form_->add(form_->page().text(line, style), 2);
    }

    void addFields() {
        using enum FormField;
        constexpr Keyboard letters = Keyboard::Default;
        constexpr Keyboard digits = Keyboard::Number;
        form_->addFields({limited({.id = Email, .title = "PAYPAL EMAIL"})});
        form_->addFields({limited({.id = Address, .title = "STREET", .keyboard = letters})});
        form_->addFields({limited({.id = City, .title = "CITY", .share = 3, .keyboard = letters}),
                          limited({.id = State, .title = "STATE", .keyboard = letters}),
                          limited({.id = ZipCode, .title = "ZIP", .share = 1.5F, .keyboard = digits})});
        const Text heading = form_->page().text("DATE OF BIRTH", ui::fieldTitleStyle());
        ui::place(heading, anchor::topLeft, form_->nextStrip(0).at(0, 0));
        form_->addFields({limited({.id = Month, .keyboard = digits, .placeholder = "mm"}),
                          limited({.id = Day, .keyboard = digits, .placeholder = "dd"}),
                          limited({.id = Year, .share = 2, .keyboard = digits, .placeholder = "yyyy"})},
                         "/");
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::DarkTransparent);
        else
            navigation().enterScene(screens::more);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did)
            discard();
    }

    void submit() {
        const CashoutRequest request{.payPalEmail = form_->text(FormField::Email),
                                     .address = form_->text(FormField::Address),
                                     .city = form_->text(FormField::City),
                                     .state = form_->text(FormField::State),
                                     .postalCode = form_->text(FormField::ZipCode),
                                     .birthMonth = form_->text(FormField::Month),
                                     .birthDay = form_->text(FormField::Day),
                                     .birthYear = form_->text(FormField::Year)};
        if (spent_ || !form_->accept(checkCashoutForm(request)))
            return;
        spent_ = true;
        const auto onReply = [&app = app(), paid = CashoutParams{data().userBalance}](const Reply& reply) {
            onCashoutReply(app, reply, paid);
        };
        app().api.post("/qna/requestCashout", HeaderSet::StandardWithToken, encode(request),
                       {app().api.signIn(), onReply});
        form_->closeKeyboard();
        app().dialogs.setActivityIndicator(true);
    }

    Deferred<ui::Form> form_;
    /// One form sends one request: after a lost reply nobody knows whether the money has moved.
    bool spent_ = false;
};

} // namespace

void phone_cashOutInfo(Navigation& navigation) {
    navigation.add<CashOutInfo>(screens::cashOutInfo);
}

} // namespace pikora
