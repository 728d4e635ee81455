/*
 * Maps a folder and a name to a path and does the app's file work there. exists(), read(), write()
 * and remove() all go through path(), so a refused name ends before the disk is touched. list()
 * and clear() take their names from the disk itself and skip that check. A write goes to a draft
 * first, which a rename then puts in place; the constructor sweeps up drafts left in the writable
 * folders.
 */
#include "platform/files.h"

#include "base/text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace pikora::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view draftEnding = ".partial";

// write() may take only part of the content, so the loop goes on with the rest. A call interrupted
// by a signal returns -1 with EINTR, counts as 0 bytes and is tried again.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

bool isAllowed(const File& file) {
    if (file.folder != Folder::Resource)
        return checkedFileName(file.name).has_value();
    return std::ranges::all_of(split(file.name, '/'), [](const auto& step) { return !!checkedFileName(step); });
}

} // namespace

bool writeAtomically(const fs::path& path, std::string_view content) {
    // The draft lies in the target's own folder because rename() cannot cross file systems.
    const fs::path draft = path.string() + std::string(draftEnding);
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return false;
    // The data has to reach the disk before the rename, or a power loss could leave the final name
    // on incomplete content.
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    // close() comes first so that the descriptor is released even after a failed write.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

void removeDraft(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path.string() + std::string(draftEnding), ignored);
}

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream stream(path, std::ios::binary);
    if (error || !stream)
        return std::nullopt;
    std::string content(size, '\0');
    // A file that shrank after its size was taken gives nothing rather than a short text.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

Files::Files(fs::path resources, fs::path data) : resources_(std::move(resources)), data_(std::move(data)) {
    std::error_code ignored;
    for (const Folder folder : {Folder::Documents, Folder::Temporary, Folder::Caches}) {
        fs::create_directories(root(folder), ignored);
        // What a run that was ended in the middle of a write left behind; the file itself kept its old content.
        for (const std::string& name : list(folder)) {
            if (name.ends_with(draftEnding))
                fs::remove(root(folder) / name, ignored);
        }
    }
}

std::optional<fs::path> Files::path(const File& file) const {
    if (!isAllowed(file))
        return std::nullopt;
    return root(file.folder) / file.name;
}

bool Files::exists(const File& file) const {
    std::error_code ignored;
    const auto where = path(file);
    return where && fs::is_regular_file(*where, ignored);
}

std::optional<std::string> Files::read(const File& file) const {
    const auto where = path(file);
    return where ? readWhole(*where) : std::nullopt;
}

bool Files::write(const File& file, std::string_view content) const {
    const auto where = path(file);
    return where && file.folder != Folder::Resource && writeAtomically(*where, content);
}

// False also when there was no such file.
bool Files::remove(const File& file) const {
    std::error_code ignored;
    const auto where = path(file);
    return where && file.folder != Folder::Resource && fs::remove(*where, ignored);
}

std::vector<std::string> Files::list(Folder folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened yields an empty list, not an exception.
    for (fs::directory_iterator entry(root(folder), error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

void Files::clear(Folder folder) const {
    if (folder == Folder::Resource)
        return;
    std::error_code ignored;
    // Not recursive: a sub-folder that still holds something stays.
    for (const std::string& name : list(folder))
        fs::remove(root(folder) / name, ignored);
}

fs::path Files::root(Folder folder) const {
    switch (folder) {
    case Folder::Resource: return resources_;
    case Folder::Documents: return data_ / "documents";
    case Folder::Temporary: return data_ / "temporary";
    case Folder::Caches: return data_ / "caches";
    }
    return resources_;
}

} // namespace pikora::platform
