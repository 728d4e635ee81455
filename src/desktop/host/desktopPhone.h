// A phone's sensors and private data, as far as a desktop has them: the position of a state, a contacts file, and a
// file chooser for both the camera and the photo library.
#pragma once

#include "desktop/host/surroundings.h"
#include "platform/dialogs.h"
#include "platform/phone.h"

namespace pikora::desktop {

class DesktopPhone final : public platform::Phone {
public:
    DesktopPhone(Surroundings& around, platform::Dialogs& dialogs) : around_(around), dialogs_(dialogs) {}

    // A window has no status bar, system bars or icon badge.
    void setStatusBar(StatusBar) override {}
    void setImmersive() override {}
    void setBadge(int) override {}

    void vibrate(int milliseconds) override;
    void openURL(const std::string& url) override;
    void trackLocation(Callback<std::optional<Position>> listener) override;
    /// Reads contacts.json in the data folder, a list of {"name", "number"} that starts as the demo's.
    void readAddressBook(Callback<const std::optional<std::vector<AddressBookEntry>>&> onRead) override;
    bool hasPhotoSource(PhotoSource) const override { return true; }
    void pickPhoto(PhotoSource source, File saveTo, Callback<bool> onPicked) override;

private:
    Surroundings& around_;
    platform::Dialogs& dialogs_;
    Lifetime lifetime_;
};

} // namespace pikora::desktop
