/*
 * Turns the app's requests for alerts, prompts and sharing into dialogs, and the user's taps into
 * answers. Each request becomes a Dialog at the end of queue_, and the front one is drawn on
 * dialogLayer_. A tap or the back key leads to choose, which drops the front dialog, draws the
 * next and then calls the dropped alert's callback. Banners, videos and the activity indicator
 * have layers of their own and do not wait in the queue. Grants are kept in a preferences file,
 * refusals in memory.
 */
#include "desktop/host/systemUi.h"

#include "base/lists.h"
#include "core/config.h"
#include "desktop/host/systemViews.h"
#include "desktop/host/videoScreen.h"
#include "engine/stage.h"

#include <array>

namespace pikora::desktop {
namespace {

namespace fs = std::filesystem;

constexpr auto doneIcon = "images/phoneDone@3x.png";
/// In a prompt, the button that says yes.
constexpr int agreeButton = 1;
// The count of refusals at which canRequest turns false: it still answers true after none or one,
// and false from the second on.
constexpr std::size_t finalRefusal = 2;

struct PermissionText {
    /// Names it in permissions.json, and names its icon.
    std::string name;
    // Completes the default title of a prompt: "use the camera" ends in "to use the camera?".
    std::string action;
    // The prompt's text when the request brings no rationale of its own.
    std::string reason;
};

std::vector<std::string> notificationTypes() {
    return {std::begin(config::notificationTypes), std::end(config::notificationTypes)};
}

PermissionText textOf(Permission permission) {
    switch (permission) {
    case Permission::Location:
        return {"Location", "use your location", "Contests can only be played from certain places."};
    case Permission::Contacts:
        return {"Contacts", "access your contacts", "Your contacts are used to find friends who play."};
    case Permission::Camera: return {"Camera", "use the camera", "The camera is used for your profile picture."};
    case Permission::Photos: return {"Photos", "access your photos", "A photo is used for your profile picture."};
    case Permission::Notifications:
        return {"Notifications", "send you notifications",
                concat("Hear about new contests and your winnings (", join(notificationTypes(), ", "), ").")};
    }
    return {};
}

// Finds the first button whose label, in lower case, is a known refusal. A lone "OK" counts too,
// since it offers no choice: {"OK"} gives 0 and {"Cancel", "OK"} gives 0, but {"Yes", "OK"} gives
// nothing.
std::optional<int> dismissingButton(const Alert& alert) {
    constexpr std::array refusals = {"cancel", "no", "no thanks", "not now", "later", "close", "don't allow"};
    for (int index = 0; index < countOf(alert.buttons); ++index) {
        const std::string label = lowerCase(alert.buttons[index]);
        if (holds(refusals, label) || (label == "ok" && alert.buttons.size() == 1))
            return index;
    }
    return std::nullopt;
}

} // namespace

// The layers are made in the order in which the class declares them, and that order stacks them.
// Moving a declaration changes what covers what.
SystemUi::SystemUi(Surroundings& around, Stage& stage, platform::Media& media)
    : around_(around), stage_(stage), media_(media), granted_(around.options.dataFolder / "permissions.json"),
      videoLayer_(stage.system().group()), indicatorLayer_(stage.system().group()),
      dialogLayer_(stage.system().group()), bannerLayer_(stage.system().group()) {}

void SystemUi::showAlert(Alert alert) {
    // Without a button neither a tap nor the back key could close the alert, and it would hold up
    // the queue behind it.
    if (alert.buttons.empty())
        alert.buttons = Alert().buttons;
    // Looks at the showing dialog as well as those that wait. Buttons are not compared, and a
    // repeated alert is dropped together with its callback.
    const auto repeats = [&](const Dialog& waiting) {
        return waiting.alert.title == alert.title && waiting.alert.message == alert.message;
    };
    if (std::ranges::none_of(queue_, repeats))
        enqueue({.alert = std::move(alert)});
}

void SystemUi::setActivityIndicator(bool on) {
    // Calls are not counted: a second "on" changes nothing, and one "off" removes the indicator
    // however many came before.
    if (!on) {
        indicator_.remove();
    } else if (!indicator_) {
        indicator_ = indicatorLayer_.group();
        drawActivityIndicator(indicator_, stage_.visible());
    }
}

void SystemUi::showShareSheet(ShareItems items) {
    // Reads the items before the next line moves them away. A missing picture is announced as an
    // empty Json, so the link and text keep their places.
    around_.leftApp("share", {items.text, items.link, items.picture ? Json(items.picture->name) : Json()});
    presentShareSheet(std::move(items));
}

void SystemUi::presentShareSheet(ShareItems items) {
    // The values are the indexes of the labels passed to enqueue below, so both must change
    // together. "Close", at 2, matches neither and does nothing more.
    enum Button { Copy, Save };
    // Trimming removes the line break that is left over when the text or the link is empty.
    const std::string text(trimmed(concat(items.text, '\n', items.link)));
    const auto act = [this, text, picture = items.picture](int button) {
        // Read when a button is tapped, not when the sheet opens. If there is no picture, or it
        // cannot be read, Save writes the text to a .txt file instead.
        const auto card = picture ? around_.files.read(*picture) : std::nullopt;
        if (button == Copy)
            copy(text, picture);
        else if (button == Save)
            save(card ? picture->name : "Pikora.txt", card.value_or(text + '\n'));
    };
    enqueue({.alert = {"Share", text, {"Copy", "Save", "Close"}, {lifetime_, act}}, .shared = std::move(items)});
}

bool SystemUi::isGranted(Permission permission) const {
    return granted_.get(textOf(permission).name).isTrue();
}

void SystemUi::grant(Permission permission) {
    if (!isGranted(permission))
        granted_.set({{textOf(permission).name, true}});
}

bool SystemUi::canRequest(Permission permission) const {
    return refusals_.count(permission) < finalRefusal;
}

// Answers at once for a permission already held; otherwise the answer comes from answerPermission,
// after the user has chosen.
void SystemUi::requestPermission(PermissionRequest request, Callback<bool> onAnswer) {
    const Permission permission = request.permission;
    if (isGranted(permission))
        return around_.loop.post({lifetime_, [onAnswer] { onAnswer(true); }});

    // One prompt answers all who ask while it shows.
    auto& askers = askers_[permission];
    // The list is filled from the first request until answerPermission empties it, so a size above
    // one means that a prompt is already queued or showing. The later request's own rationale is
    // not used.
    askers.push_back(std::move(onAnswer));
    if (askers.size() > 1)
        return;
    const PermissionText text = textOf(permission);
    // Any button but the agreeing one is a refusal. The back key picks "Don't Allow" through
    // dismissingButton, so it counts as one too.
    const auto answer = [this, permission](int button) { answerPermission(permission, button == agreeButton); };
    if (request.rationaleTitle.empty())
        request.rationaleTitle = concat("Allow Pikora to ", text.action, '?');
    if (request.rationaleText.empty())
        request.rationaleText = text.reason;
    // Goes straight to the queue, past showAlert's check for repeats: a prompt dropped there would
    // leave its askers without an answer.
    enqueue({.alert = {request.rationaleTitle, request.rationaleText, {"Don't Allow", "Allow"}, {lifetime_, answer}},
             .icon = concat("images/phone", text.name, "@3x.png")});
}

void SystemUi::requestReview() {
    around_.leftApp("requestReview", {});
    const auto thank = [this](int button) {
        if (button == agreeButton)
            showBanner(doneIcon, "Thank you", "We are glad that you enjoy Pikora.");
    };
    enqueue({.alert = {"Enjoying Pikora?", "Let us know with a rating.", {"Not Now", "Rate"}, {lifetime_, thank}},
             .icon = "images/phoneReview@3x.png"});
}

// Each request gets a prompt of its own. Cancel, which the back key also picks, answers false.
void SystemUi::requestBiometrics(std::string reason, Callback<bool> onAnswer) {
    const auto answer = [onAnswer](int button) { onAnswer(button == agreeButton); };
    enqueue({.alert = {"Confirm it's you", std::move(reason), {"Cancel", "Confirm"}, {lifetime_, answer}},
             .icon = "images/phoneBiometrics@3x.png"});
}

void SystemUi::showTextMessage(const std::string& text) {
    showBanner("images/phoneMessage@3x.png", "Messages", text);
}

void SystemUi::playVideo(const std::string& title, const std::string& url) {
    video_.remove();
    video_ = showVideoScreen(videoLayer_, stage_.visible(), media_, title, url);
}

// Dialogs come before the video, which lies beneath them.
bool SystemUi::takeBackKey() {
    if (const Alert* shown = alert()) {
        if (const auto button = dismissingButton(*shown))
            choose(*button);
        // The key is used up even if no button fits, so that it does not reach the app behind an
        // alert that stays open.
        return true;
    }
    // Noted before the removal, after which the group no longer tells whether a video was there.
    const bool playing = static_cast<bool>(video_);
    video_.remove();
    return playing;
}

// Draws only if the dialog is alone in the queue; a later one is drawn when choose has removed
// those before it.
void SystemUi::enqueue(Dialog dialog) {
    queue_.push_back(std::move(dialog));
    if (queue_.size() == 1)
        drawFirst();
}

void SystemUi::drawFirst() {
    dialogLayer_.clear();
    if (queue_.empty())
        return;
    const Dialog& dialog = queue_.front();
    const auto onButton = [this](int button) { choose(button); };
    if (dialog.shared)
        drawShareSheet(dialogLayer_, stage_.visible(), dialog.alert, dialog.shared->picture, onButton);
    else
        drawAlert(dialogLayer_, stage_.visible(), dialog.alert, dialog.icon, onButton);
}

// Needs a dialog in the queue. The callback is moved out first because pop_front destroys its
// owner, and it runs last so that it finds the queue in order and may enqueue another dialog
// itself.
void SystemUi::choose(int button) {
    const Callback<int> onChoice = std::move(queue_.front().alert.onChoice);
    queue_.pop_front();
    drawFirst();
    onChoice(button);
}

// Records the answer before telling the askers, so isGranted and canRequest are up to date inside
// their callbacks.
void SystemUi::answerPermission(Permission permission, bool granted) {
    if (granted)
        grant(permission);
    else
        refusals_.insert(permission);
    // Empties the list before the calls. An asker who asks again from its callback then starts a
    // new prompt instead of growing the list being walked.
    for (const auto& onAnswer : std::exchange(askers_[permission], {}))
        onAnswer(granted);
}

void SystemUi::copy(const std::string& text, const std::optional<File>& picture) {
    around_.shell.copy(text, picture ? around_.files.path(*picture) : std::nullopt);
    showBanner(doneIcon, "Copied", "Paste it wherever you like.");
}

void SystemUi::save(const std::string& name, const std::string& content) {
    // Keeps its own copy of the content, as the user picks the target later. No target means that
    // the user cancelled, and nothing is shown.
    const auto write = [this, content](const std::optional<fs::path>& target) {
        if (target && platform::writeAtomically(*target, content))
            showBanner(doneIcon, "Saved", target->filename().string());
        else if (target)
            showAlert({.title = "Share", .message = "The file could not be saved there."});
    };
    around_.shell.chooseWhereToSave(name, {lifetime_, write});
}

void SystemUi::showBanner(const std::string& icon, const std::string& title, const std::string& message) {
    // A new banner replaces the one still showing rather than covering it.
    bannerLayer_.clear();
    drawBanner(bannerLayer_, stage_.visible(), icon, title, message);
}

} // namespace pikora::desktop
