#include "scripts/account/avatarPhoto.h"

#include "core/account.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/images.h"
#include "core/navigation.h"
#include "core/screenCalls.h"
#include "engine/stage.h"
#include "model/accountPage.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/phone.h"

namespace pikora {
namespace {

constexpr Duration redrawDelay = 500ms;
constexpr Duration uploadDelay = 2500ms;
constexpr Encoding photoEncoding{.format = PictureFormat::Jpeg, .quality = 0.5F, .density = 1};

/// In the order of the menu's buttons.
enum class MenuChoice { TakePhoto, PhotoLibrary, RemoveImage, Cancel };

void redrawAvatarsSoon(App& app) {
    const auto redraw = [&app] {
        app.screenCalls.updatePlayerImage();
        app.screenCalls.createPlayerImage();
        if (app.data.profileShow)
            app.screenCalls.rebuildAvatar();
    };
    app.loop.after(redrawDelay, {app.api.signIn(), redraw});
}

void resetAvatar(App& app) {
    app.files.remove(app.images.ownPhoto());
    app.data.userImageIndex = 0;
    app.account.storeSignIn();
    redrawAvatarsSoon(app);
}

/// One after the other, as the phone drops an alert that repeats the one on display.
void reportUploadProblems(App& app, int count) {
    if (count == 0)
        return;
    app.dialogs.showAlert(
        {.title = "Image Submission Issue",
         .message = "There was a problem submitting your player image. Please try again.",
         .onChoice = {app.api.signIn(), [&app, count](int) { reportUploadProblems(app, count - 1); }}});
}

void onUploaded(App& app, const Reply& reply) {
    if (reply.isError)
        return;
    const UploadVerdict verdict = judgeAvatarUpload(reply.succeeded(), reply.json());
    reportUploadProblems(app, verdict.alerts);
    if (verdict.refused)
        resetAvatar(app);
    else
        app.screenCalls.createPlayerImage();
}

void upload(App& app) {
    const auto photo = app.files.read(app.images.ownPhoto());
    if (!photo)
        return;
    app.api.sendDirect({.url = app.api.url("/qna/avatar/upload"),
                        .method = "POST",
                        .headers = app.api.headers(HeaderSet::StandardWithToken),
                        .body = Json::object({{"image", base64(*photo)}}).dump()},
                       {app.api.signIn(), [&app](const Reply& reply) { onUploaded(app, reply); }});
}

/// The picture as a JPEG of the stored size; empty when it shows nothing. It is used up.
std::string reduced(const Stage& stage, const Image& picture) {
    const Rect area = Rect::around({}, storedPhotoSize(picture.frame().size()));
    const Group canvas = stage.offscreen().group();
    canvas.insert(picture.setMask({}).setFrame(area, Fit::Stretch));
    std::string jpeg = picture.isLoaded() ? stage.capture(canvas, area, photoEncoding) : std::string();
    canvas.remove();
    return jpeg;
}

/// The old file goes only once the new one is safe.
void adopt(App& app, const Image& picture) {
    const std::string jpeg = reduced(app.stage, picture);
    if (jpeg.empty())
        return;
    const File oldPhoto = app.images.ownPhoto();
    ++app.data.userImageIndex;
    if (!app.files.write(app.images.ownPhoto(), jpeg)) {
        --app.data.userImageIndex;
        return app.log("The new avatar could not be stored.");
    }
    app.account.storeSignIn();
    app.files.remove(oldPhoto);
    redrawAvatarsSoon(app);
    app.loop.after(uploadDelay, {app.api.signIn(), [&app] { upload(app); }});
}

void pick(App& app, PhotoSource source) {
    const File picked{"pickedPhoto.png", Folder::Temporary};
    const auto onPicked = [&app, picked](bool chosen) {
        if (chosen)
            adopt(app, app.stage.offscreen().image(picked));
        app.files.remove(picked);
    };
    app.phone.pickPhoto(source, picked, {app.api.signIn(), onPicked});
}

const char* cameraRationale(const platform::Device& device) {
    return device.isAndroid() ? "Pikora needs both the Camera and the Storage permission to take a photo."
                              : "Camera sample needs the Camera permission to access the camera!";
}

void takePhoto(App& app) {
    if (!app.phone.hasPhotoSource(PhotoSource::Camera))
        return app.dialogs.showAlert({.title = "Camera", .message = "Camera not found."});
    if (app.dialogs.isGranted(Permission::Camera))
        return pick(app, PhotoSource::Camera);
    if (!app.dialogs.canRequest(Permission::Camera)) {
        return app.dialogs.showAlert({.title = "Camera",
                                      .message =
                                          "A camera was found on this device, but permission to use it cannot be "
                                          "requested. Please go to Settings and grant this app access to the Camera."});
    }
    const auto onAnswer = [&app](bool granted) {
        if (granted)
            pick(app, PhotoSource::Camera);
        else
            app.dialogs.showAlert({.title = "Camera", .message = "Required permissions not granted."});
    };
    app.dialogs.requestPermission({.permission = Permission::Camera,
                                   .rationaleTitle = "Taking a photo needs permission",
                                   .rationaleText = cameraRationale(app.device)},
                                  {app.api.signIn(), onAnswer});
}

void choosePhoto(App& app) {
    if (app.phone.hasPhotoSource(PhotoSource::Library))
        pick(app, PhotoSource::Library);
    else
        app.dialogs.showAlert({.title = "Media Error", .message = "This device does not have a photo library."});
}

/// The server cannot forget an avatar, so the default picture is uploaded in its place.
void removePhoto(App& app) {
    resetAvatar(app);
    const Image standard = app.images.getPlayerImage(app.stage.offscreen());
    adopt(app, standard ? standard : app.stage.offscreen().image("images/placeholderImage.png"));
}

} // namespace

void showPhotoMenu(App& app) {
    const auto onChoice = [&app](int button) {
        app.navigation.enterScene(std::nullopt);
        switch (static_cast<MenuChoice>(button)) {
        case MenuChoice::TakePhoto: return takePhoto(app);
        case MenuChoice::PhotoLibrary: return choosePhoto(app);
        case MenuChoice::RemoveImage: return removePhoto(app);
        case MenuChoice::Cancel: return;
        }
    };
    app.dialogs.showAlert({.title = "New Image",
                           .message = "Select image option.",
                           .buttons = {"Take Photo", "Photo Library", "Remove Image", "Cancel"},
                           .onChoice = {app.api.signIn(), onChoice}});
}

} // namespace pikora
