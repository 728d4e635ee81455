// Walks a new user through the steps of a brand account. It sends nothing and keeps none of the entries.
#include "core/app.h"
#include "core/screens.h"
#include "model/brandAccount.h"
#include "model/formRules.h"
#include "platform/dialogs.h"
#include "scripts/onboarding/brandScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

#include <array>

namespace pikora {
namespace {

struct Step {
    const char* heading = "";
    const char* placeholder = "";
    bool secure = false;
    /// A step without a check always passes.
    bool (*accepts)(std::string_view) = nullptr;
    const char* error = "";
    std::span<const char* const> rules;
    const char* buttonLabel = "Next";
};

constexpr std::array idRules{"Your Lumio ID will be visible to other players.", "Your Lumio ID is permanent.",
                             "Your Lumio ID must contain 4+ characters."};
constexpr std::array passwordRules{
    "Password must be at least 8 characters long.", "Password may not contain your Lumio ID.",
    "Password must start with a letter (A-Z, a-z).", "Password must contain at least one digit (0-9)."};
constexpr std::array steps{
    Step{.heading = "Enter your email address.",
         .placeholder = "Email",
         .accepts = holdsEmailAddress,
         .error = "Please enter a valid email."},
    Step{.heading = "Create your identity.",
         .placeholder = lumioIdPrompt,
         .accepts = isUsableLumioId,
         .error = "Username is too short.",
         .rules = idRules},
    Step{.heading = "Enter your password.",
         .placeholder = "Password",
         .secure = true,
         .rules = passwordRules,
         .buttonLabel = "Finish"},
    Step{.heading = "You've successfully created your Lumio Account."},
};
constexpr std::size_t lastStep = steps.size() - 1;
constexpr Duration stepTime = 1500ms;

void fadeIn(const Object& object) {
    object.setAlpha(0).animate({.time = 250ms, .easing = Easing::InOutSine, .alpha = 1});
}

class Signup final : public BrandScreen {
public:
    using BrandScreen::BrandScreen;

private:
    void create() override {
        ui::navyBackground(*this);
        header_ = addHeader("Sign Up", [this] { backToCarousel(); });
        const Point top = header_.body.at(0.5, 0);
        counter_ = view()
                       .text("", {.font = ui::font::oswald, .size = 26, .color = ui::color::yellow, .letterSpacing = 2})
                       .at(top + Point{0, 36});
        heading_ = view()
                       .text("", {.font = ui::font::proximaBold, .size = 40, .width = brandFormWidth})
                       .at(top + Point{0, 96});
        error_ = view().text("", {.size = 26, .color = primaryRedColor}).at(top + Point{0, 154});
        form_ = view().group().at(top + Point{0, 230});
        button_ = ui::PillButton(
                      form_, "", [this] { check(); }, brandButton)
                      .setY(118);
        askFor(steps.front());
        notes_ = view().group();
        refresh();
    }

    void destroy() override {
        if (waiting_)
            app().dialogs.setActivityIndicator(false);
    }

    void askFor(const Step& step) {
        entry_.view.remove();
        entry_ = addEntryBox(
            form_, {.placeholder = step.placeholder, .secure = step.secure, .rewrites = !app().device.isSimulator});
    }

    void check() {
        if (waiting_)
            return;
        if (const Step& step = steps[step_]; step.accepts && !step.accepts(entry_.field.text()))
            return fadeIn(error_.setText(step.error));
        if (step_ + 1 < lastStep)
            askFor(steps[step_ + 1]);
        setWaiting(true);
        after(stepTime, [this] {
            error_.setText("");
            setWaiting(false);
            ++step_;
            refresh();
        });
    }

    void setWaiting(bool waiting) {
        waiting_ = waiting;
        app().dialogs.setActivityIndicator(waiting);
    }

    void refresh() const {
        const Step& step = steps[step_];
        counter_.setText(concat("Step ", step_ + 1, " of ", steps.size()));
        heading_.setText(step.heading);
        button_.setLabel(step.buttonLabel);
        notes_.clear();
        if (step_ == lastStep)
            return showWelcome();
        ui::Column column({form_.left() + 8, form_.bottom() + 24}, Align::Left);
        for (const char* rule : step.rules)
            column.add(notes_.text(concat("- ", rule), {.size = 24, .color = ui::color::mist}), 10);
        notes_.image("images/brandAccount@3x.png").setFrame(visible().below(column.bottom()).inset(90, 30));
    }

    void showWelcome() const {
        counter_.setVisible(false);
        form_.remove();
        header_.back.remove();
        const Rect foot = visible().bottomStrip(200).inset(ui::margin + 8, 0);
        notes_.image("images/brandAccount@3x.png")
            .setFrame(visible().below(heading_.bottom()).above(foot.top()).inset(40));
        const Size size{270, 84};
        // The page behind "How To Play" does not exist for a brand account.
        fadeIn(ui::PillButton(notes_, "How To Play", [] {}, {.size = size, .fill = ui::color::deepBlue})
                   .at(foot.column(0, 2).center()));
        fadeIn(ui::PillButton(notes_, "GET STARTED", [this] { advanceTo(screens::main); }, {.size = size})
                   .at(foot.column(1, 2).center()));
    }

    Header header_;
    Text counter_;
    Text heading_;
    Text error_;
    Group form_;
    EntryBox entry_;
    ui::PillButton button_;
    /// What stands below the form and changes with the step.
    Group notes_;
    std::size_t step_ = 0;
    bool waiting_ = false;
};

} // namespace

void phone_signup(Navigation& navigation) {
    navigation.add<Signup>(screens::signup);
}

} // namespace pikora
