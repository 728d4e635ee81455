// A contest's own art: a zip archive on the content host, unpacked into the documents folder, where it stays from
// one run to the next. A screen falls back to the app's pictures when a file is not there.
#pragma once

#include "model/contest.h"
#include "platform/files.h"

namespace pikora {

class App;
struct Reply;

/// Where a file of a contest's pack lies if the pack has it: "tile.png", "history.png", "header.png", the theme
/// "config.txt" or a picture that the theme names.
File contestArt(std::string_view contestId, std::string_view name);

class Packs {
public:
    explicit Packs(App& app) : app_(app) {}

    /// Deletes the pictures of every contest but these. Theme files stay.
    void removeStaleContestArt(std::span<const ContestPtr> contests) const;
    /// Fetches and unpacks the pack, unless the host says that it is the one at hand.
    void downloadContestAssetPack(const std::string& contestId);

private:
    bool hasUnpackedArt(const std::string& contestId) const;
    void onReply(const std::string& contestId, const Reply& reply) const;
    Json loadETags() const;
    void storeETag(const std::string& contestId, const std::optional<std::string>& tag) const;

    App& app_;
};

} // namespace pikora
