// The app's own native bridge: phone services, and the attribution and engagement services.
#pragma once

#include "base/json.h"
#include "base/lifetime.h"

#include <filesystem>

namespace pikora::platform {

struct Contact {
    std::string name;
    std::string number;
};

class QrxLibrary {
public:
    virtual ~QrxLibrary() = default;

    // On every platform.
    virtual void reportAnalytics(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label, std::int64_t value) = 0;
    virtual void reportWatchLive() = 0;
    virtual void setUserInfo(const std::string& userUrlId, const std::string& email) = 0;
    virtual void muteNotifications() = 0;
    virtual void unmuteNotifications() = 0;
    virtual void shareImage(const std::string& text, const std::filesystem::path& picture) = 0;

    /// Calls a native method by its name: "onboardingCompleted", "logCustomEventBraze",
    /// "setCustomUserAttributeBraze", "appsflyer", "logCustomUserDataAppsflyer", "resetAFDPAppsFlyer", and those that
    /// answer with a record: "getAFSub4AppsFlyer" {af_sub4}, before returning; "getAFDPAppsFlyer" {af_dp}, only when
    /// a link is pending; "startSMSCodeReceiver" {smsCode}, on Android, when a sign-in SMS arrives.
    virtual void notifyNativeMethod(const std::string& name, const Json::Array& arguments,
                                    Callback<const Json&> onAnswer) = 0;

    // On Android.
    virtual bool isDebug() = 0;
    virtual void sentAppToBackground() = 0;
    virtual void openURL(const std::string& url) = 0;
    /// Answers nothing when the contacts cannot be read.
    virtual void getContacts(Callback<const std::optional<std::vector<Contact>>&> onRead) = 0;
    virtual void playVideo(const std::string& title, const std::string& url) = 0;
    virtual void shareAction(const std::string& text, const std::string& link) = 0;

    // On iOS.
    virtual std::string getVersion() = 0;
    /// The push permission prompt; answers once, with whether notifications are enabled.
    virtual void requestForNotification(Callback<bool> onAnswer) = 0;
};

} // namespace pikora::platform
