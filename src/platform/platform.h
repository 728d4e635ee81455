// All that a phone offers the app. A port fills this in; everything it names outlives the App.
#pragma once

#include "platform/device.h"

namespace pikora::platform {

class Dialogs;
class Files;
class Http;
class Keychain;
class Media;
class Phone;
class Preferences;
class QrxLibrary;

struct Platform {
    Device device;
    Files& files;
    Preferences& preferences;
    Keychain& keychain;
    Http& http;
    /// The app's own networking plug-in, which carries requests on iOS devices.
    Http& nativeNetworking;
    Dialogs& dialogs;
    Phone& phone;
    Media& media;
    /// Null in a build without the bridge; on Android it is always there.
    QrxLibrary* qrxlibrary = nullptr;
};

} // namespace pikora::platform
