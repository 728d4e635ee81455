/*
 * Fills images that already stand on the stage with pictures from the network, by way of files on
 * disk. The entity and avatar calls work out a file name and an address; grabRemoteImage() shows
 * the file if it exists and otherwise starts a download. Images wait in waiting_ under the file
 * name until onDownloaded() takes them out and reveals the picture. Player images are instead
 * built directly from local files.
 */
#include "core/images.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/settings.h"
#include "engine/stage.h"
#include "model/contest.h"
#include "model/user.h"

namespace pikora {
namespace {

/// Servers send addresses that begin with "//". The time keeps any cache on the way from answering.
std::string downloadUrl(std::string_view url, std::int64_t epochSeconds) {
    // At time 1700, an address ending in "a.png" gets "?cb=1700", and one ending in "a.png?w=5"
    // gets "&cb=1700".
    return concat(url.starts_with("http") ? "" : "http:", url, contains(url, "?") ? "&cb=" : "?cb=", epochSeconds);
}

void reveal(const Image& image, const File& file) {
    image.setFile(file);
    image.setAlpha(1);
}

} // namespace

std::string Images::generateCDNPath(const Entity& entity, PictureSize size, std::string_view league) const {
    return app_.settings.cdnServer + entityPath(entity, size, league);
}

std::string Images::entityPath(const Entity& entity, PictureSize size, std::string_view league) const {
    const auto& contest = app_.data.currentContest;
    return cdnPath(entity, size, league.empty() && contest ? contest->league : league);
}

void Images::grabRemoteImage(const Image& image, const std::string& fileName, const std::string& url) {
    const File file{fileName, Folder::Temporary};
    if (app_.files.exists(file))
        reveal(image, file);
    else
        grabRemoteImageNoCache(image, fileName, url);
}

void Images::grabRemoteImageNoCache(const Image& image, const std::string& fileName, const std::string& url) {
    if (url.empty() || !checkedFileName(fileName)) {
        // Nothing will be fetched, so the placeholder is shown; an image waiting at alpha 0 would
        // otherwise stay unseen.
        image.setAlpha(1);
        return;
    }
    auto& images = waiting_[fileName];
    images.push_back(image);
    // A second image means that a download is already under way. The name alone is the key, so the
    // first caller's address is the one used.
    if (images.size() > 1)
        return;

    const File file{fileName, Folder::Temporary};
    app_.api.download(downloadUrl(url, app_.loop.epochSeconds()), file,
                      {app_, [this, file](const Reply& reply) { onDownloaded(file, reply); }},
                      {{"Cache-Control", "public, max-age=0"}, {"ETag", ""}, {"If-None-Match", ""}});
}

void Images::onDownloaded(const File& file, const Reply& reply) {
    // The queue is taken out before the error test. Left behind after a failure, it would make
    // later requests for this name wait for a download that nobody starts.
    const auto waiting = waiting_.extract(file.name);
    if (reply.isError)
        return;
    for (const Image& image : waiting.mapped())
        reveal(image, file);
}

void Images::grabEntityImage(const Image& image, const Entity& entity, PictureSize size, std::string_view league) {
    // The content host's own name tells the sizes and sides apart. All thumbnails but a driver's are named alike.
    const bool isThumbnail = size == PictureSize::Thumbnail && entity.type != EntityType::RacecarDriver;
    // The athlete id "12" gives "12-100x100.png" for a thumbnail, and for a race car at any size.
    // Other pictures take the last part of their path.
    const std::string fileName = isThumbnail || entity.type == EntityType::Racecar
                                     ? urlEncode(entity.athleteId) + "-100x100.png"
                                     : split(entityPath(entity, size, league), '/').back();
    // An empty id gives an empty address, which ends in the placeholder and not in a request.
    grabRemoteImage(image, fileName, entity.athleteId.empty() ? "" : generateCDNPath(entity, size, league));
}

void Images::grabAvatar(const Image& image, const std::string& userId) {
    // The id is encoded for the address but not for the file name, which grabRemoteImageNoCache()
    // checks before it downloads.
    grabRemoteImage(image, userId + ".png", userId.empty() ? "" : app_.data.imageServer + urlEncode(userId));
}

Image Images::getPlayerImage(const Group& parent) const {
    return avatar(parent, ownPhoto(), app_.data.userID);
}

Image Images::getPlayerImage(const Group& parent, const std::string& name, const std::string& userId) const {
    return avatar(parent, {name + ".jpeg", Folder::Temporary},
                  userId.empty() ? app_.data.userID : defaultAvatarNumber(userId));
}

File Images::ownPhoto() const {
    // An index of 3 gives "userProfile3.jpeg".
    return {concat("userProfile", app_.data.userImageIndex, ".jpeg"), Folder::Documents};
}

Image Images::avatar(const Group& parent, const File& photo, std::optional<int> defaultNumber) const {
    // The photo is used only if it is a readable picture. Without a default number, the fallback
    // is "images/userImage0.png".
    const File file =
        app_.stage.isPicture(photo) ? photo : File(concat("images/userImage", defaultNumber.value_or(0), ".png"));
    if (!app_.stage.isPicture(file))
        return {};
    return parent.image(file).setMask("images/playerMask.png");
}

} // namespace pikora
