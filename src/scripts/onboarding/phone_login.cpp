// Signs the user in with a brand account: a Lumio ID and its password.
#include "core/accountSignIn.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "engine/switch.h"
#include "platform/dialogs.h"
#include "scripts/onboarding/brandScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr Duration pollPeriod = 500ms;
constexpr int mostPolls = 20;
constexpr float footerHeight = 110;

struct Attempt {
    explicit Attempt(App& app) : accountSignIn(app) {}

    AccountSignIn accountSignIn;
    int polls = 0;
};

class Login final : public BrandScreen {
public:
    using BrandScreen::BrandScreen;

private:
    void create() override {
        ui::navyBackground(*this);
        const Rect body = addHeader("", [this] { goBack(); }).body;
        addForm(body.above(body.bottom() - footerHeight).moved(0, -50));
        addFooter(body.bottomStrip(footerHeight));

        if (const auto stored = storedBrandCredentials(app())) {
            username_.field.setText(stored->username);
            password_.field.setText(stored->password);
            if (stored->autoLogin)
                signIn();
        }
    }

    void show(Phase phase) override {
        BrandScreen::show(phase);
        if (phase == Phase::Did)
            navigation().removeScene(screens::forgotPassword);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            removeFields();
        else
            discard();
    }

    void addForm(Rect area) {
        const auto onUsername = [this](FieldEvent::Phase phase) {
            if (phase == FieldEvent::Phase::Began && !username_.field.text().empty())
                signIn();
        };
        const auto onPassword = [this](FieldEvent::Phase phase) {
            if (phase == FieldEvent::Phase::Ended && !password_.field.text().empty())
                signIn();
        };
        const Group form = view().group();
        username_ = addEntryBox(form, {.placeholder = "Username", .rewrites = isIosDevice(), .onFocus = onUsername});
        password_ = addEntryBox(
            form, {.icon = "images/iconLock@3x.png", .placeholder = "Password", .secure = true, .onFocus = onPassword});

        ui::Column column({});
        column.add(form.image("images/HeaderPikora.png"));
        column.add(username_.view, 64);
        column.add(password_.view, 20);
        loginButton_ = column.add(ui::PillButton(
                                      form, "Login", [this] { signIn(); }, brandButton),
                                  32);
        const Group keep = form.group();
        keep.text("Keep me logged in", {.color = ui::color::mist, .align = Align::Left}).setX(8 - brandFormWidth / 2);
        keepLoggedIn_ = Switch::create(keep, {.offColor = ui::color::slate});
        ui::place(keepLoggedIn_, anchor::right, {brandFormWidth / 2 - 8, 0});
        column.add(keep, 32);
        column.add(link(form, "Forgot Password?", [this] { leaveFor(screens::forgotPassword); }), 48);
        ui::fitInto(form, area);
    }

    void addFooter(Rect area) const {
        const Point middle = area.center();
        link(view(), "Need Help", [this] { openSupport(data().customerServiceURL); }).at(middle - Point{120, 0});
        view().rect(Rect::around(middle, {2, 40}), ui::color::slate);
        link(view(), "Join Now", [this] { leaveFor(screens::signup); }).at(middle + Point{112, 0});
    }

    static Text link(const Group& parent, std::string label, ui::Action action) {
        return ui::textButton(parent, std::move(label), std::move(action), {.font = ui::font::proximaSemibold});
    }

    void signIn() {
        setBusy(true);
        data().kel_u = data().kel_token = data().kel_signature = "";
        data().loggedIn = false;
        storeBrandCredentials(app(), {username_.shownText(), password_.shownText(), keepLoggedIn_.isOn()});
        poll(std::make_shared<Attempt>(app()));
    }

    void poll(const std::shared_ptr<Attempt>& attempt) {
        after(pollPeriod, [this, attempt] {
            attempt->accountSignIn.getAuthInfo();
            if (++attempt->polls > mostPolls) {
                setBusy(false);
                app().dialogs.showAlert({"Login Error", "Login attempt timed out."});
            } else if (data().kel_token.empty() || data().kel_u.empty() || data().kel_signature.empty()) {
                poll(attempt);
            } else {
                setBusy(false);
                if (data().loggedIn)
                    leaveFor(screens::main);
            }
        });
    }

    void setBusy(bool busy) const { loginButton_.setLabel(busy ? "Logging In..." : "Login").setAvailable(!busy); }

    void goBack() const {
        reportOnboarding("onboardGetStartedExit");
        leaveFor(screens::primary, {Effect::ZoomInOutFade});
    }

    void leaveFor(ScreenName screen, SceneChange change = {}) const {
        // The fields go first: the end of their editing would otherwise start a sign-in on the way out.
        removeFields();
        navigation().gotoScene(screen, change);
    }

    void removeFields() const {
        username_.field.remove();
        password_.field.remove();
    }

    EntryBox username_;
    EntryBox password_;
    ui::PillButton loginButton_;
    Switch keepLoggedIn_;
};

} // namespace

void phone_login(Navigation& navigation) {
    navigation.add<Login>(screens::login);
}

} // namespace pikora
