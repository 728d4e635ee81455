// What the phone itself shows above the app.
#pragma once

#include "base/lifetime.h"
#include "platform/files.h"

namespace pikora {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons = {"OK"};
    /// Gets the index, from 0, of the button that was tapped.
    Callback<int> onChoice;
};

/// On Android, `Camera` includes the storage to which the photo is written.
enum class Permission { Location, Contacts, Camera, Photos, Notifications };

struct PermissionRequest {
    Permission permission{};
    /// Why the app asks. Where they are empty, the phone uses its own words.
    std::string rationaleTitle;
    std::string rationaleText;
};

struct ShareItems {
    std::string text;
    std::string link;
    std::optional<File> picture;
};

namespace platform {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Alerts show one at a time, in order; one that repeats the alert on display or waiting is dropped.
    virtual void showAlert(Alert alert) = 0;
    /// While it is on, the indicator takes all touches.
    virtual void setActivityIndicator(bool on) = 0;
    virtual void showShareSheet(ShareItems items) = 0;

    virtual bool isGranted(Permission permission) const = 0;
    /// False once the user has refused so often that they are not to be asked again.
    virtual bool canRequest(Permission permission) const = 0;
    /// Asks the user unless the permission is granted already.
    virtual void requestPermission(PermissionRequest request, Callback<bool> onAnswer) = 0;

    /// The store's own rating prompt.
    virtual void requestReview() = 0;
    virtual void requestBiometrics(std::string reason, Callback<bool> onAnswer) = 0;
};

} // namespace platform
} // namespace pikora
