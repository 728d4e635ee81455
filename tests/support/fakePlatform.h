// A phone for tests. What the app asks of it lands in public members, and a test sets others to steer its answers.
#pragma once

#include "base/text.h"
#include "platform/dialogs.h"
#include "platform/keychain.h"
#include "platform/media.h"
#include "platform/phone.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/qrxlibrary.h"
#include "support/fakeHttp.h"
#include "support/tempFolder.h"

#include <set>

namespace pikora::test {

inline const platform::Device android{
    .os = platform::Os::Android, .model = "Phone", .pixelWidth = 1080, .pixelHeight = 1920};
inline const platform::Device iphone{
    .os = platform::Os::Ios, .model = "iPhone", .pixelWidth = 750, .pixelHeight = 1334};
inline const platform::Device ipad{.os = platform::Os::Ios, .model = "iPad", .pixelWidth = 1536, .pixelHeight = 2048};
inline const platform::Device simulator{
    .os = platform::Os::Ios, .model = "iPhone", .pixelWidth = 750, .pixelHeight = 1334, .isSimulator = true};

using Lines = std::vector<std::string>;

struct FakeKeychain final : platform::Keychain {
    std::map<std::string, std::string> secrets;

    std::optional<std::string> get(const std::string& key) override;
    bool set(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override { secrets.erase(key); }
};

struct FakeDialogs final : platform::Dialogs {
    std::vector<Alert> alerts;
    std::vector<ShareItems> shares;
    bool busy = false;
    int reviewRequests = 0;
    /// The user allows everything else.
    std::set<Permission> denied;

    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void setActivityIndicator(bool on) override { busy = on; }
    void showShareSheet(ShareItems items) override { shares.push_back(std::move(items)); }
    bool isGranted(Permission permission) const override { return !denied.contains(permission); }
    bool canRequest(Permission) const override { return true; }
    void requestPermission(PermissionRequest request, Callback<bool> onAnswer) override {
        onAnswer(isGranted(request.permission));
    }
    void requestReview() override { ++reviewRequests; }
    void requestBiometrics(std::string, Callback<bool> onAnswer) override { onAnswer(false); }
};

struct FakePhone final : platform::Phone {
    std::optional<StatusBar> statusBar;
    bool immersive = false;
    std::optional<int> badge;
    int vibrations = 0;
    Lines openedUrls;
    int locationRequests = 0;
    /// Call it to report a position, or a failure, to all that track the location.
    Signal<std::optional<Position>> reportLocation;
    std::optional<std::vector<AddressBookEntry>> addressBook;

    void setStatusBar(StatusBar style) override { statusBar = style; }
    void setImmersive() override { immersive = true; }
    void setBadge(int count) override { badge = count; }
    void vibrate(int) override { ++vibrations; }
    void openURL(const std::string& url) override { openedUrls.push_back(url); }
    void trackLocation(Callback<std::optional<Position>> listener) override;
    void readAddressBook(Callback<const std::optional<std::vector<AddressBookEntry>>&> onRead) override {
        onRead(addressBook);
    }
    bool hasPhotoSource(PhotoSource) const override { return false; }
    void pickPhoto(PhotoSource, File, Callback<bool> onPicked) override { onPicked(false); }
};

/// Its videos and web pages never load.
struct FakeMedia final : platform::Media {
    std::optional<AudioMix> mix;
    Lines sounds;

    void setAudioMix(AudioMix newMix) override { mix = newMix; }
    void playSound(const File& sound, int, float) override { sounds.push_back(sound.name); }
    void fadeOutSound(int, Duration) override {}
    void stopSounds() override {}
    std::unique_ptr<platform::VideoPlayer> openVideo(const std::string&, platform::VideoPlayer::Listeners) override;
    std::unique_ptr<platform::WebPage> openWebPage(platform::WebPage::Listeners) override;
};

struct FakeBridge final : platform::QrxLibrary {
    /// Each call as its name and its arguments in JSON: `appsflyer["reg"]`, `sentAppToBackground[]`.
    Lines calls;
    bool debug = false;
    /// What a native method answers, by its name.
    std::map<std::string, Json> answers;
    std::optional<std::vector<platform::Contact>> contacts;

    /// The calls that begin with `prefix`.
    Lines callsTo(std::string_view prefix) const;

    void reportAnalytics(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label, std::int64_t value) override {
        record("reportAnalytics", {category, action, label, value});
    }
    void reportWatchLive() override { record("reportWatchLive"); }
    void setUserInfo(const std::string& userUrlId, const std::string& email) override {
        record("setUserInfo", {userUrlId, email});
    }
    void muteNotifications() override { record("muteNotifications"); }
    void unmuteNotifications() override { record("unmuteNotifications"); }
    void shareImage(const std::string& text, const std::filesystem::path& picture) override {
        record("shareImage", {text, picture.filename().string()});
    }
    void notifyNativeMethod(const std::string& name, const Json::Array& arguments,
                            Callback<const Json&> onAnswer) override;
    bool isDebug() override { return debug; }
    void sentAppToBackground() override { record("sentAppToBackground"); }
    void openURL(const std::string& url) override { record("openURL", {url}); }
    void getContacts(Callback<const std::optional<std::vector<platform::Contact>>&> onRead) override {
        onRead(contacts);
    }
    void playVideo(const std::string& title, const std::string& url) override { record("playVideo", {title, url}); }
    void shareAction(const std::string& text, const std::string& link) override { record("shareAction", {text, link}); }
    std::string getVersion() override { return "1.978"; }
    void requestForNotification(Callback<bool> onAnswer) override { onAnswer(true); }

private:
    void record(std::string_view name, const Json::Array& arguments = {}) {
        calls.push_back(concat(name, Json::array(arguments).dump()));
    }
};

/// The folders and the preferences are the real ones, in a folder of their own. One client serves both routes.
struct FakePlatform {
    explicit FakePlatform(EventLoop& loop) : http(loop, files) {}

    platform::Platform as(const platform::Device& device, bool hasBridge = true) {
        return {device, files, preferences, keychain, http, http, dialogs, phone, media, hasBridge ? &bridge : nullptr};
    }

    TempFolder folder;
    platform::Files files{folder.path() / "resources", folder.path()};
    platform::Preferences preferences{folder.path() / "preferences.json"};
    FakeKeychain keychain;
    FakeHttp http;
    FakeDialogs dialogs;
    FakePhone phone;
    FakeMedia media;
    FakeBridge bridge;
};

} // namespace pikora::test
