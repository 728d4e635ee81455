// The phone's own events, sensors and private data.
#pragma once

#include "base/signal.h"
#include "platform/files.h"

namespace pikora {

enum class StatusBar { LightTransparent, DarkTransparent, Hidden };
enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };
enum class PhotoSource { Camera, Library };

struct Position {
    double latitude = 0;
    double longitude = 0;
};

/// A key of a keyboard that is plugged into the phone, or of a desktop's, that no text field has taken.
struct KeyPress {
    enum class Kind { Digit, Backspace, Enter };

    Kind kind = Kind::Digit;
    /// '0' to '9' for a digit.
    char digit = 0;
};

struct AddressBookEntry {
    std::string name;
    std::vector<std::string> numbers;
};

namespace platform {

class Phone {
public:
    virtual ~Phone() = default;

    Signal<> backKey;
    Signal<const KeyPress&> keyPressed;
    Signal<SystemEvent> systemEvent;
    Signal<Orientation> orientationChanged;

    virtual void setStatusBar(StatusBar style) = 0;
    /// Hides Android's system bars until a swipe from the edge.
    virtual void setImmersive() = 0;
    virtual void setBadge(int count) = 0;
    virtual void vibrate(int milliseconds) = 0;
    /// Opens a link outside the app.
    virtual void openURL(const std::string& url) = 0;

    /// Asks for the permission if need be, then reports positions while the listener lives; nothing for a failure.
    virtual void trackLocation(Callback<std::optional<Position>> listener) = 0;
    /// Asks for the permission if need be; answers nothing when the address book cannot be read.
    virtual void readAddressBook(Callback<const std::optional<std::vector<AddressBookEntry>>&> onRead) = 0;

    virtual bool hasPhotoSource(PhotoSource source) const = 0;
    /// Lets the user take or choose a picture and copies it to `saveTo`; answers false when they cancel.
    virtual void pickPhoto(PhotoSource source, File saveTo, Callback<bool> onPicked) = 0;
};

} // namespace platform
} // namespace pikora
