// The app's folders. Every operation checks the file's name, so a name built from a server's id cannot leave
// its folder: with such a name the file simply does not exist and cannot be written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

enum class Folder {
    /// What ships with the app. Read-only, and the only folder with sub-folders ("images/Close@3x.png").
    Resource,
    /// Kept until the user signs out.
    Documents,
    /// Emptied at every start.
    Temporary,
    Caches,
};

/// A bare text converts to the resource of that name.
struct File {
    File() = default;
    File(const char* fileName, Folder in = Folder::Resource) : name(fileName), folder(in) {}
    File(std::string fileName, Folder in = Folder::Resource) : name(std::move(fileName)), folder(in) {}

    std::string name;
    Folder folder = Folder::Resource;

    bool operator==(const File&) const = default;
};

namespace platform {

/// Writes a new file and renames it over `path`, so that a crash or a full disk leaves the old content.
/// The file is readable by its owner alone.
bool writeAtomically(const std::filesystem::path& path, std::string_view content);
std::optional<std::string> readWhole(const std::filesystem::path& path);
/// Removes what writeAtomically() left of a write to `path` that a crash cut short.
void removeDraft(const std::filesystem::path& path);

class Files {
public:
    /// Creates the writable folders below `data`, and removes the drafts of writes that never ended.
    Files(std::filesystem::path resources, std::filesystem::path data);

    /// Where the file is or would be; nothing for a name that is not allowed.
    std::optional<std::filesystem::path> path(const File& file) const;
    bool exists(const File& file) const;
    std::optional<std::string> read(const File& file) const;
    /// All or nothing; see writeAtomically().
    bool write(const File& file, std::string_view content) const;
    bool remove(const File& file) const;

    /// The names in the folder, sorted.
    std::vector<std::string> list(Folder folder) const;
    /// Removes every entry that can be removed.
    void clear(Folder folder) const;

private:
    std::filesystem::path root(Folder folder) const;

    std::filesystem::path resources_;
    std::filesystem::path data_;
};

} // namespace platform
} // namespace pikora
