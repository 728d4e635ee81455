// What the phone itself shows above the app, drawn on the stage's system layer.
//
// Alerts, prompts and the share sheet wait in one queue and show one at a time.
#pragma once

#include "desktop/host/surroundings.h"
#include "engine/display.h"
#include "platform/dialogs.h"
#include "platform/preferences.h"

#include <deque>
#include <set>

namespace pikora::platform {
class Media;
}

namespace pikora::desktop {

class SystemUi final : public platform::Dialogs {
public:
    SystemUi(Surroundings& around, Stage& stage, platform::Media& media);

    void showAlert(Alert alert) override;
    void setActivityIndicator(bool on) override;
    void showShareSheet(ShareItems items) override;
    bool isGranted(Permission permission) const override;
    bool canRequest(Permission permission) const override;
    void requestPermission(PermissionRequest request, Callback<bool> onAnswer) override;
    void requestReview() override;
    void requestBiometrics(std::string reason, Callback<bool> onAnswer) override;

    /// Remembered in the data folder.
    void grant(Permission permission);
    /// The share sheet, for a caller who has announced the call already.
    void presentShareSheet(ShareItems items);
    void showTextMessage(const std::string& text);
    void playVideo(const std::string& title, const std::string& url);

    /// Takes the back key while anything of the phone's own is in front. It closes an alert only through a button that
    /// commits the user to nothing.
    bool takeBackKey();

    const Alert* alert() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    bool isBusy() const { return static_cast<bool>(indicator_); }

private:
    struct Dialog {
        Alert alert;
        std::string icon;
        std::optional<ShareItems> shared;
    };

    void enqueue(Dialog dialog);
    void drawFirst();
    void choose(int button);
    void answerPermission(Permission permission, bool granted);
    void copy(const std::string& text, const std::optional<File>& picture);
    void save(const std::string& name, const std::string& content);
    void showBanner(const std::string& icon, const std::string& title, const std::string& message);

    Surroundings& around_;
    Stage& stage_;
    platform::Media& media_;
    platform::Preferences granted_;
    std::map<Permission, std::vector<Callback<bool>>> askers_;
    /// Of this run only, as a desktop has no settings page on which to take a refusal back.
    std::multiset<Permission> refusals_;
    std::deque<Dialog> queue_;

    // Back to front.
    Group videoLayer_;
    Group indicatorLayer_;
    Group dialogLayer_;
    Group bannerLayer_;

    Group video_;
    Group indicator_;
    Lifetime lifetime_;
};

} // namespace pikora::desktop
