/*
 * Unpacks an archive in two phases: readMembers() collects the accepted members in memory, and
 * only then does unzip() write them through Files. A damaged or oversized archive is thus found
 * before the first write. Memory use follows the unpacked size, which the limits bound.
 */
#include "platform/zip.h"

#include "base/text.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>

namespace pikora::platform {
namespace {

struct Member {
    std::string name;
    std::string content;
};

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // A Unix archiver keeps the file's mode in the upper half.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// Counts the bytes as they come, because the size that an archive declares can lie.
std::optional<std::string> readMember(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    std::string content;
    std::array<char, std::size_t{16} * 1024> buffer{};
    // Equality stays in the loop so that a member that exactly fills the room can still reach its
    // end: with room for 100 bytes, a member of 100 is returned and one of 101 gives nothing.
    while (file && content.size() <= maxBytes) {
        const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
        if (count < 0)
            break;
        if (count == 0)
            return content;
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

std::optional<std::vector<Member>> readMembers(const std::filesystem::path& path, const ZipLimits& limits) {
    // zip_discard() closes the archive without writing anything back to it.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive)
        return std::nullopt;
    // Entries that are skipped below count towards this limit too.
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (count > limits.members)
        return std::nullopt;

    std::vector<Member> members;
    std::size_t room = limits.unpackedBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || !checkedFileName(name) || !std::string_view(name).starts_with(limits.namePrefix) ||
            isLink(archive.get(), index))
            continue;
        auto content = readMember(archive.get(), index, room);
        // Unlike an entry skipped by name, one whose content fails ends the whole read.
        if (!content)
            return std::nullopt;
        // Cannot wrap below zero, since readMember() returns at most `room` bytes.
        room -= content->size();
        members.push_back({name, std::move(*content)});
    }
    return members;
}

} // namespace

bool unzip(const Files& files, const File& archive, Folder folder, const ZipLimits& limits) {
    const auto path = files.path(archive);
    const auto members = path ? readMembers(*path, limits) : std::nullopt;
    // Stops at the first failed write; members written before it stay.
    return members && std::ranges::all_of(*members, [&](const Member& member) {
               return files.write({member.name, folder}, member.content);
           });
}

} // namespace pikora::platform
