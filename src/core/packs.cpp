/*
 * Downloads a contest's zip archive, unpacks it into the documents folder and remembers its ETag
 * in a saved table, so that the next request can ask for changes only. The tag is stored after the
 * art is in place, never before. All art of a contest shares the name prefix of its id and an
 * underscore, which is also how stale pictures are recognised.
 */
#include "core/packs.h"

#include "core/api.h"
#include "core/app.h"
#include "core/settings.h"
#include "libs/LoadSave.h"
#include "platform/zip.h"

namespace pikora {
namespace {

constexpr const char* eTagsFile = "contestETags.txt";
constexpr int notModified = 304;

File archiveOf(const std::string& contestId) {
    return {contestId + ".zip", Folder::Temporary};
}

std::string eTagKey(const std::string& contestId) {
    return contestId + "etag";
}

} // namespace

// Contest "42" keeps its tile in "42_tile.png". The prefixes in removeStaleContestArt() and
// onReply() must stay the same as this one.
File contestArt(std::string_view contestId, std::string_view name) {
    return {concat(contestId, "_", name), Folder::Documents};
}

void Packs::removeStaleContestArt(std::span<const ContestPtr> contests) const {
    for (const std::string& name : app_.files.list(Folder::Documents)) {
        // The app's other documents have no underscore in their names.
        const bool isArt = contains(name, "_") && contains(name, ".png");
        // The underscore keeps contest "4" from claiming "42_tile.png". With no contests at all,
        // nothing is claimed and all art pictures go.
        const auto owns = [&](const ContestPtr& contest) { return name.starts_with(contest->id + "_"); };
        if (isArt && std::ranges::none_of(contests, owns))
            app_.files.remove({name, Folder::Documents});
    }
}

void Packs::downloadContestAssetPack(const std::string& contestId) {
    const File archive = archiveOf(contestId);
    if (!checkedFileName(archive.name))
        return;

    Headers headers;
    const auto tag = loadETags()[eTagKey(contestId)].text();
    // A 304 reply brings no archive, so the tag is sent only if there is an archive or unpacked
    // art to fall back on.
    if (tag && (app_.files.exists(archive) || hasUnpackedArt(contestId)))
        headers.emplace_back("If-None-Match", *tag);
    app_.api.download(concat(app_.settings.cdnServer, "images/contests/", urlEncode(contestId), ".zip"), archive,
                      {app_, [this, contestId](const Reply& reply) { onReply(contestId, reply); }}, std::move(headers));
}

bool Packs::hasUnpackedArt(const std::string& contestId) const {
    const auto names = {"background.png", "tile.png", "header.png", "history.png", "config.png"};
    // One of these files is enough, as a pack need not contain them all.
    return std::ranges::any_of(names, [&](const char* name) { return app_.files.exists(contestArt(contestId, name)); });
}

void Packs::onReply(const std::string& contestId, const Reply& reply) const {
    if (reply.isError) {
        app_.log("Network error!");
        return;
    }
    // A 304 is let through beside the successful replies: with art in place only the tag is
    // updated, without it the archive from an earlier download is unpacked. If unpacking fails,
    // the stored tag stays as it was, so a new tag never stands for art that was not unpacked.
    const bool unchanged = reply.status == notModified;
    if (!unchanged && !reply.succeeded())
        return;
    // An unchanged pack is unpacked again for a contest that left the list, lost its pictures and came back.
    const bool inPlace = unchanged && hasUnpackedArt(contestId);
    // A pack holds its own contest's art alone; it may not replace the app's state files or another contest's art.
    if (inPlace ||
        platform::unzip(app_.files, archiveOf(contestId), Folder::Documents, {.namePrefix = contestId + "_"}))
        storeETag(contestId, reply.header("ETag"));
    else
        app_.log("The image pack of contest ", contestId, " could not be unpacked.");
}

Json Packs::loadETags() const {
    // A table that cannot be loaded counts as empty, which makes the next download unconditional.
    return app_.tables.loadTable(eTagsFile, Folder::Documents).value_or(Json::object());
}

void Packs::storeETag(const std::string& contestId, const std::optional<std::string>& tag) const {
    Json tags = loadETags();
    const std::string key = eTagKey(contestId);
    // Saves a write when nothing changed, including when there is no tag on either side. A reply
    // without an ETag otherwise erases the old one.
    if (tags[key].text() == tag)
        return;
    if (tag)
        tags.set(key, *tag);
    else
        tags.erase(key);
    app_.tables.saveTable(tags, eTagsFile, Folder::Documents);
}

} // namespace pikora
