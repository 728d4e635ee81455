// The app's native bridge on a desktop. There is no attribution or engagement service here: their events go to the
// log, by name alone because their attributes describe the user, and nowhere else.
#pragma once

#include "desktop/host/surroundings.h"
#include "platform/qrxlibrary.h"

namespace pikora::platform {
class Phone;
}

namespace pikora::desktop {

class SystemUi;

class Bridge final : public platform::QrxLibrary {
public:
    Bridge(Surroundings& around, SystemUi& ui, platform::Phone& phone)
        : around_(around), ui_(ui), phone_(phone), pendingLink_(around.options.link) {}

    void setPendingLink(std::string link) { pendingLink_ = std::move(link); }
    /// A sign-in code arrives by text message: it shows in a banner, and goes to the code reader if one was started.
    void receiveSms(const std::string& code);

    void reportAnalytics(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label, std::int64_t value) override;
    void reportWatchLive() override;
    void setUserInfo(const std::string& userUrlId, const std::string& email) override;
    void muteNotifications() override;
    void unmuteNotifications() override;
    void shareImage(const std::string& text, const std::filesystem::path& picture) override;
    void notifyNativeMethod(const std::string& name, const Json::Array& arguments,
                            Callback<const Json&> onAnswer) override;

    bool isDebug() override;
    void sentAppToBackground() override;
    void openURL(const std::string& url) override;
    void getContacts(Callback<const std::optional<std::vector<platform::Contact>>&> onRead) override;
    void playVideo(const std::string& title, const std::string& url) override;
    void shareAction(const std::string& text, const std::string& link) override;

    std::string getVersion() override;
    void requestForNotification(Callback<bool> onAnswer) override;

private:
    Surroundings& around_;
    SystemUi& ui_;
    platform::Phone& phone_;
    std::string pendingLink_;
    Callback<const Json&> codeReader_;
    Lifetime lifetime_;
};

} // namespace pikora::desktop
