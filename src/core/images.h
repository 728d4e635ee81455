// Pictures from the content host, cached in the temporary folder for one run, and the users' avatars.
//
// A picture arrives in an Image that already stands on the screen with a placeholder. It keeps that Image's box,
// and makes it fully opaque, so an Image may wait unseen at alpha 0. One that was removed meanwhile is left alone.
#pragma once

#include "engine/display.h"
#include "model/cdnPath.h"

#include <map>

namespace pikora {

class App;
struct Reply;

class Images {
public:
    explicit Images(App& app) : app_(app) {}

    /// The address of an entity's picture. An empty `league` stands for the current contest's.
    std::string generateCDNPath(const Entity& entity, PictureSize size, std::string_view league = {}) const;

    /// Images that wait for one `fileName` share one download.
    void grabRemoteImage(const Image& image, const std::string& fileName, const std::string& url);
    void grabRemoteImageNoCache(const Image& image, const std::string& fileName, const std::string& url);
    /// grabRemoteImage() for an entity's picture, under a file name that no other picture or size has.
    void grabEntityImage(const Image& image, const Entity& entity, PictureSize size, std::string_view league = {});
    /// grabRemoteImage() for the avatar that a user or an expert has uploaded.
    void grabAvatar(const Image& image, const std::string& userId);

    /// The user's own avatar, round and at its natural size; a handle to nothing when there is no picture.
    Image getPlayerImage(const Group& parent) const;
    /// Another user's default avatar, likewise. grabAvatar() replaces it with the uploaded one.
    Image getPlayerImage(const Group& parent, const std::string& name, const std::string& userId) const;

    /// Where the user's own photo is kept, if there is one.
    File ownPhoto() const;

private:
    std::string entityPath(const Entity& entity, PictureSize size, std::string_view league) const;
    void onDownloaded(const File& file, const Reply& reply);
    Image avatar(const Group& parent, const File& photo, std::optional<int> defaultNumber) const;

    App& app_;
    /// By the name of the file that is on its way.
    std::map<std::string, std::vector<Image>> waiting_;
};

} // namespace pikora
