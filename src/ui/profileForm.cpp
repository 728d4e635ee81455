/*
 * Builds a scrolling profile page from top to bottom, fills it in and sends it. The constructor's
 * order matters: the league list is stretched between the league row and the submit button, and
 * prefilling writes to fields that must already be there. storedUsername_, read once at the start,
 * decides whether the user name is a field or plain text, and which of the two values() hands on.
 * The chosen league lives in league_, apart from the label that shows it. submit() checks what
 * values() gathers and then either updates the account or creates one.
 */
#include "ui/profileForm.h"

#include "base/text.h"
#include "core/account.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/website.h"
#include "ui/backgrounds.h"

namespace pikora::ui {
namespace {

constexpr const char* noLeague = "Select favorite league";
constexpr float leagueHeight = 62;
/// The tap that opened the form must not open the list too.
constexpr Duration leagueBoxDelay = 100ms;

// Both are needed: a user record, and an e-mail that is neither missing nor empty. Otherwise the
// answer is an empty string, which the form takes to mean that no name is fixed yet.
std::string storedUsername(const ApplicationData& data) {
    return data.userInfoTable && !data.qnaEmail.value_or("").empty() ? data.userInfoTable->qnaUsername : "";
}

} // namespace

ProfileForm::ProfileForm(const Screen& screen, ProfileFormOptions options)
    : app_(screen.app()), options_(std::move(options)), form_(screen, {.returnKey = ReturnKey::NextField}),
      storedUsername_(storedUsername(app_.data)) {
    addHeading();
    form_.beginCard();
    addNameRows();
    form_.addFields({{.id = FormField::Email, .title = "EMAIL"}});
    addDateRow();
    addLeagueRow();
    addFoot();
    prefill();
}

void ProfileForm::addHeading() {
    const bool dark = options_.ground == Ground::Dark;
    const Color strong = dark ? color::white : color::navy;
    const Rect area = form_.area();
    const TextStyle titleStyle{.font = font::oswaldMedium, .size = 36, .color = strong, .maxWidth = area.width - 190};
    const TextStyle subtitleStyle{
        .size = 24, .color = dark ? color::mist : strong, .maxWidth = area.width - 2 * margin};
    const Text title = form_.add(page().text(options_.title, titleStyle), 50);
    form_.add(page().text(options_.subtitle, subtitleStyle), 6);
    form_.skip(18);
    // Taking y from the title as placed keeps the button level with it if the spacing above
    // changes.
    if (options_.onExit)
        iconButton(page(), "images/exit-button@3x.png", 28, strong, options_.onExit).at(48, title.y());
}

void ProfileForm::addNameRows() {
    // An account holder whose stored name is empty gets the plain row with nothing in it, since an
    // account's update carries no user name.
    const bool asksForUsername = storedUsername_.empty() && !app_.data.qnaAccount;
    FieldOptions lastName{.id = FormField::LastName, .title = "LAST NAME"};
    // With a fixed name there is no user name field to go on to, so Return puts the keyboard away.
    if (!storedUsername_.empty())
        lastName.onReturn = [this] { form_.closeKeyboard(); };
    form_.addFields({{.id = FormField::FirstName, .title = "FIRST NAME"}});
    form_.addFields({lastName});
    if (asksForUsername)
        return form_.addFields({{.id = FormField::Username, .title = "USERNAME"}});

    const Rect value = form_.addPlainRow(FormField::Username, "USERNAME");
    TextStyle style = fieldStyle();
    style.maxWidth = value.width;
    // The name keeps to its row whatever breaks the server's record holds; the form sends it as it came.
    page().text(oneLine(storedUsername_), style).setColor(color::slate).at(value.at(0, 0.5));
}

void ProfileForm::addDateRow() {
    // typeDate() compares the text before and after the edit and gives back the text to show, so
    // the field is rewritten at each edit. A complete date needs no more keys, so the keyboard
    // closes by itself.
    const auto onEdit = [this](const TextField& field, const FieldEvent& event) {
        const TypedDate date = typeDate(event.oldText, event.text);
        field.setText(date.text);
        if (date.complete)
            form_.closeKeyboard();
    };
    // The league row below is not a text field that could take the keyboard, so Return opens the
    // league list, or shuts it if it is open.
    form_.addFields({{.id = FormField::DateOfBirth,
                      .title = "DATE OF BIRTH (MM/DD/YYYY)",
                      .keyboard = Keyboard::Number,
                      .error = "Your date must be valid and your age above 18 years old.",
                      .onEdit = onEdit,
                      .onReturn = [this] { showLeagueList(!leagueList_.isVisible()); }}});
}

void ProfileForm::addLeagueRow() {
    leagueBox_ = form_.addPlainRow(FormField::FavoriteLeague, "FAVORITE LEAGUE");
    TextStyle style = fieldStyle();
    style.maxWidth = leagueBox_.width - 60;
    leagueLabel_ = page().text(noLeague, style).at(leagueBox_.at(0, 0.5));
    leagueArrow_ = page().image("images/arrow-down@3x.png").setSize({48, 48}).setTint(color::blue);
    leagueArrow_.at(leagueBox_.right() - 22, leagueBox_.centerY());
    // The area reaches 16 above and below the row. Its handler looks at leagueList_ at the time of
    // the tap, because the list is made later, in addLeagueList().
    const Shape box = page().tapArea(leagueBox_.inset(0, -16));
    box.after(leagueBoxDelay, [this, box] { box.onTap([this] { showLeagueList(!leagueList_.isVisible()); }); });
}

void ProfileForm::addFoot() {
    // values() runs at the tap and not here, so the policy page is given what has been typed by
    // then.
    const auto showPolicy = [this] {
        showWebsitePageAndReturn(app_, WebsitePage::PrivacyPolicy, privacyPolicyTitle, values());
    };
    form_.addConsent({.text = leagueConsentText("Orvel Bet Pikora"), .onTextTap = showPolicy});
    const PillButton button = form_.addButton("COMPLETE MY PROFILE", [this] { submit(); });
    if (options_.onSkip) {
        const TextStyle style{.font = font::oswald, .size = 28, .color = color::slate};
        form_.add(textButton(page(), "SKIP", options_.onSkip, style), 18);
    }
    form_.endCard();
    // Needs both leagueBox_ and the placed button, as the list reaches from 8 below the one to 12
    // below the other.
    addLeagueList(button.bottom() + 12);
}

void ProfileForm::addLeagueList(float bottom) {
    const Rect frame = Rect::between(leagueBox_.left() - 8, leagueBox_.bottom() + 8, leagueBox_.right() + 8, bottom);
    leagueList_ = page().group().setVisible(false);
    // While the list is open, all the controls below the league box rest.
    leagueList_.tapArea(form_.area().below(frame.top()).above(form_.nextStrip(0).top())).blockTouches();
    leagueList_.roundedRect(frame, 12, color::white).setStroke(2, color::hairline).setShadow(cardShadow);
    const Group rows = ScrollView::create(leagueList_, frame.inset(2)).content();
    // Rows are laid out in the scroll view's own coordinates, from 0 down. The width is the
    // frame's less the 2 that inset() takes on either side. At 62 to a row, the third starts at
    // 124.
    Rect row{0, 0, frame.width - 4, leagueHeight};
    for (const char* league : favoriteLeagues) {
        rows.text(league, {.size = 28, .color = color::ink, .align = Align::Left}).at(24, row.centerY());
        divider(rows, 16, row.right() - 16, row.bottom());
        // The handler keeps the pointer and not the letters, so the names in favoriteLeagues must
        // outlive the form.
        rows.tapArea(row).onTap([this, league] {
            setLeague(league);
            showLeagueList(false);
        });
        row.y += leagueHeight;
    }
}

void ProfileForm::prefill() {
    // fillInProfile() is asked only if there is a record. When it answers true, the date and the
    // league are what is left to set, and the restored values are passed over. Otherwise the
    // fields are set from those values or, without any, to empty.
    if (const auto& stored = app_.data.userInfoTable; stored && form_.fillInProfile()) {
        form_.setText(FormField::DateOfBirth, stored->dateOfBirth);
        return setLeague(stored->favoriteLeague);
    }
    const ProfileFormValues start = options_.restored.value_or(ProfileFormValues{});
    form_.setText(FormField::FirstName, start.firstName);
    form_.setText(FormField::LastName, start.lastName);
    form_.setText(FormField::Username, start.username);
    form_.setText(FormField::Email, start.email);
    form_.setText(FormField::DateOfBirth, start.dateOfBirth);
    setLeague(start.favoriteLeague);
}

// An empty league means that none is chosen. The label then shows the prompt while league_ stays
// empty, so the prompt cannot be sent as if it were a league. Line breaks are taken out for the
// label alone; the name itself is kept as it came.
void ProfileForm::setLeague(std::string league) {
    league_ = std::move(league);
    leagueLabel_.setText(league_.empty() ? noLeague : oneLine(league_))
        .setColor(league_.empty() ? color::slate : color::ink);
}

// Closes the keyboard on hiding as well as on showing. reveal() is given the box and the list as
// one area, so that the choices come into view together with the row they belong to.
void ProfileForm::showLeagueList(bool shown) {
    form_.closeKeyboard();
    leagueList_.setVisible(shown);
    leagueArrow_.setRotation(shown ? 180 : 0);
    if (shown)
        form_.reveal(leagueBox_.united(leagueList_.frame()));
}

ProfileFormValues ProfileForm::values() const {
    return {.firstName = form_.text(FormField::FirstName),
            .lastName = form_.text(FormField::LastName),
            .username = storedUsername_.empty() ? form_.text(FormField::Username) : storedUsername_,
            .email = form_.text(FormField::Email),
            .dateOfBirth = form_.text(FormField::DateOfBirth),
            .favoriteLeague = league_};
}

void ProfileForm::submit() {
    const ProfileFormValues typed = values();
    const bool hasAccount = app_.data.qnaAccount;
    // One reading of the clock serves both the check and the conversion below. With two, midnight
    // could fall between them, and a birth date could pass the one and not the other.
    const std::int64_t now = app_.loop.epochSeconds();
    if (!form_.accept(checkProfileForm(typed, {.hasAccount = hasAccount, .optedIn = form_.optedIn()}, now)))
        return;

    const auto dateOfBirth = adultBirthDate(typed.dateOfBirth, now);
    // The update leaves the user name out. onUpdateSent() follows at once, without waiting for a
    // reply, whereas onCreated is handed over for the account code to call.
    if (hasAccount) {
        app_.account.updateAccount({.firstName = typed.firstName,
                                    .lastName = typed.lastName,
                                    .email = typed.email,
                                    .dateOfBirth = dateOfBirth,
                                    .favoriteLeague = typed.favoriteLeague});
        options_.onUpdateSent();
    } else {
        app_.account.createAccountPrizeWheel({.firstName = typed.firstName,
                                              .lastName = typed.lastName,
                                              .newUserName = typed.username,
                                              .email = typed.email,
                                              .dateOfBirth = dateOfBirth,
                                              .favoriteLeague = typed.favoriteLeague},
                                             options_.onCreated);
    }
    // Both branches come here, so a change to an existing account is reported too; a form that
    // fails the check is not.
    app_.analytics.report("PrizeWheel_Onboarding_Complete");
}

} // namespace pikora::ui
