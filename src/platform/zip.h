// Unpacks archives that come from outside.
#pragma once

#include "platform/files.h"

#include <string>

namespace pikora::platform {

struct ZipLimits {
    std::size_t unpackedBytes = std::size_t{64} * 1024 * 1024;
    std::size_t members = 1000;
    /// Only members whose names begin so are written, so that an archive cannot replace a file of another owner
    /// in a shared folder.
    std::string namePrefix;
};

/// Writes the members of a zip archive into `folder`, each under its own name. A member that is a link, or whose
/// name is not that of a plain file in the folder, is left out.
///
/// An archive that is damaged or beyond the limits is refused whole: nothing is written. The answer is
/// false then, and when a member could not be written.
bool unzip(const Files& files, const File& archive, Folder folder, const ZipLimits& limits = {});

} // namespace pikora::platform
