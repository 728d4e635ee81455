/*
 * Turns a record into JSON text in one file, and such a file back into a record.
 */
#include "libs/LoadSave.h"

#include "base/log.h"

namespace pikora {

bool LoadSave::saveTable(const Json& record, const std::string& fileName, std::optional<Folder> folder) const {
    return files_.write({fileName, folder.value_or(defaultFolder_)}, record.dump());
}

std::optional<Json> LoadSave::loadTable(const std::string& fileName, std::optional<Folder> folder) const {
    // Without a folder this reads from the present default, which changeDefault may have moved
    // since the save.
    const auto text = files_.read({fileName, folder.value_or(defaultFolder_)});
    if (!text) {
        log_("No file exists.");
        return std::nullopt;
    }
    return Json::parse(*text);
}

} // namespace pikora
