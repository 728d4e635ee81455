/*
 * Builds avatars as groups centred on their origin, for another person or for the player. Both
 * ways fetch a picture and pass it through one helper, which sees to placeholder, ring and size;
 * only another person's avatar may then ask for an uploaded picture.
 */
#include "ui/avatar.h"

#include "core/app.h"
#include "core/images.h"

namespace pikora::ui {
namespace {

/// Gives the picture, or a placeholder where there is none, its size and its ring.
Image dress(const Group& view, Image picture, const AvatarOptions& options) {
    if (!picture)
        picture = view.image("images/placeholderImageProfile.png").setMask("images/playerMask.png");
    // The ring is a 28th of the diameter but at least 3: 5 units at 140, and 3 at 56. A
    // transparent ring takes no room.
    const float ringWidth = options.ring.alpha > 0 ? std::max(3.F, options.diameter / 28) : 0;
    if (ringWidth > 0)
        view.circle({}, options.diameter / 2, options.ring).toBack();
    // The ring is a full disc behind the picture, which shrinks on both sides to show its edge:
    // 140 leaves 130.
    const float size = options.diameter - 2 * ringWidth;
    return picture.setSize({size, size}, Fit::Cover);
}

} // namespace

Group avatar(App& app, const Group& parent, const Person& person, AvatarOptions options) {
    const Group view = parent.group();
    const Image picture = dress(view, app.images.getPlayerImage(view, person.name, person.id), options);
    if (person.avatarUploaded)
        app.images.grabAvatar(picture.setAlpha(options.awaitsUpload ? 0 : 1), person.id);
    return view;
}

Group ownAvatar(App& app, const Group& parent, AvatarOptions options) {
    const Group view = parent.group();
    dress(view, app.images.getPlayerImage(view), options);
    return view;
}

} // namespace pikora::ui
