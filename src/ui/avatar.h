// A person's round picture. Each is centred on its own origin.
#pragma once

#include "engine/display.h"

namespace pikora {
class App;
}

namespace pikora::ui {

struct Person {
    std::string name;
    std::string id;
    /// Has a picture on the content host, which replaces the default one when it arrives.
    bool avatarUploaded = false;
};

struct AvatarOptions {
    /// With the ring.
    float diameter = 72;
    Color ring = Color::clear();
    /// Shows nothing, rather than the default picture, until an uploaded one has arrived.
    bool awaitsUpload = false;
};

Group avatar(App& app, const Group& parent, const Person& person, AvatarOptions options = {});
/// The user's own.
Group ownAvatar(App& app, const Group& parent, AvatarOptions options = {});

} // namespace pikora::ui
