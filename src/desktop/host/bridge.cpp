/*
 * Plays the phone's native side on a desktop. Most calls are first passed, with their arguments,
 * to around_.leftApp; those that need a visible effect then act through ui_, phone_ or the shell.
 * pendingLink_ and codeReader_ carry state from one call to another: the deep link still to be
 * asked for, and the callback that waits for an SMS code.
 */
#include "desktop/host/bridge.h"

#include "core/config.h"
#include "desktop/host/systemUi.h"
#include "platform/phone.h"

namespace pikora::desktop {
namespace {

// Looks up the bare file name in each folder, then compares whole paths. The comparison rules out
// a namesake: card.png in Temporary does not match a path to card.png in Documents. The path has
// to be absolute, as Sharing::open passes it.
std::optional<File> fileAt(const platform::Files& files, const std::filesystem::path& path) {
    for (const Folder folder : {Folder::Temporary, Folder::Documents, Folder::Caches}) {
        if (File file(path.filename().string(), folder);
            files.exists(file) && std::filesystem::absolute(*files.path(file)) == path)
            return file;
    }
    return std::nullopt;
}

// An entry with two numbers becomes two contacts of the same name, and one without numbers
// disappears.
std::vector<platform::Contact> oneForEachNumber(const std::vector<AddressBookEntry>& book) {
    std::vector<platform::Contact> contacts;
    for (const AddressBookEntry& entry : book) {
        for (const std::string& number : entry.numbers)
            contacts.push_back({entry.name, number});
    }
    return contacts;
}

} // namespace

void Bridge::receiveSms(const std::string& code) {
    ui_.showTextMessage(concat("Your Pikora code is ", code));
    // The reader is taken out before it is called, so it gets one code only and can be registered
    // anew from within the call.
    std::exchange(codeReader_, {})(Json::object({{"smsCode", code}}));
}

void Bridge::reportAnalytics(const std::string& category, const std::string& action,
                             const std::optional<std::string>& label, std::int64_t value) {
    around_.leftApp("reportAnalytics", {category, action, label, value});
}

void Bridge::reportWatchLive() {
    around_.leftApp("reportWatchLive", {});
}

void Bridge::setUserInfo(const std::string& userUrlId, const std::string& email) {
    around_.leftApp("setUserInfo", {userUrlId, email});
}

void Bridge::muteNotifications() {
    around_.leftApp("muteNotifications", {});
}

void Bridge::unmuteNotifications() {
    around_.leftApp("unmuteNotifications", {});
}

void Bridge::shareImage(const std::string& text, const std::filesystem::path& picture) {
    around_.leftApp("shareImage", {text, picture.string()});
    ui_.presentShareSheet({.text = text, .picture = fileAt(around_.files, picture)});
}

void Bridge::notifyNativeMethod(const std::string& name, const Json::Array& arguments, Callback<const Json&> onAnswer) {
    Json::Array call = arguments;
    call.emplace(call.begin(), name);
    around_.leftApp("notifyNativeMethod", call);

    if (name == "getAFDPAppsFlyer") {
        // With no link pending, onAnswer is not called at all.
        if (!pendingLink_.empty())
            onAnswer(Json::object({{"af_dp", pendingLink_}}));
    } else if (name == "resetAFDPAppsFlyer") {
        // Once cleared, the link is not handed out again by a later question.
        pendingLink_.clear();
    } else if (name == "startSMSCodeReceiver") {
        // A second start replaces a reader that is still waiting.
        codeReader_ = std::move(onAnswer);
    } else if (name != "getAFSub4AppsFlyer") {
        // No campaign stands behind a desktop install, so that question has no answer. The rest are events.
        const auto event = arguments.empty() ? std::nullopt : arguments.front().text();
        around_.log("Marketing: ", name, event ? " " + *event : "");
    }
}

// The staging option is the answer, and chooseServer asks for it on Android only.
bool Bridge::isDebug() {
    around_.leftApp("isDebug", {});
    return around_.options.staging;
}

void Bridge::sentAppToBackground() {
    around_.leftApp("sentAppToBackground", {});
    around_.shell.sendToBackground();
}

void Bridge::openURL(const std::string& url) {
    phone_.openURL(url);
}

void Bridge::getContacts(Callback<const std::optional<std::vector<platform::Contact>>&> onRead) {
    around_.leftApp("getContacts", {});
    phone_.readAddressBook({lifetime_, [onRead](const std::optional<std::vector<AddressBookEntry>>& book) {
                                // An address book that was not read stays nullopt, distinct from
                                // an empty list, which means that it held no numbers.
                                onRead(book ? std::optional(oneForEachNumber(*book)) : std::nullopt);
                            }});
}

void Bridge::playVideo(const std::string& title, const std::string& url) {
    around_.leftApp("playVideo", {title, url});
    ui_.playVideo(title, url);
}

void Bridge::shareAction(const std::string& text, const std::string& link) {
    around_.leftApp("shareAction", {text, link});
    ui_.presentShareSheet({.text = text, .link = link});
}

std::string Bridge::getVersion() {
    around_.leftApp("getVersion", {});
    return std::string(config::version());
}

void Bridge::requestForNotification(Callback<bool> onAnswer) {
    around_.leftApp("requestForNotification", {});
    ui_.requestPermission({Permission::Notifications}, std::move(onAnswer));
}

} // namespace pikora::desktop
