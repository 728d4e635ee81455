// The table store: one record as one JSON text file in one of the app's folders.
#pragma once

#include "base/json.h"
#include "platform/files.h"

namespace pikora {

class Log;

class LoadSave {
public:
    LoadSave(const platform::Files& files, const Log& log) : files_(files), log_(log) {}

    /// Replaces the whole file. False when it could not be written; the old content then stays.
    bool saveTable(const Json& record, const std::string& fileName, std::optional<Folder> folder = {}) const;
    /// Nothing when the file is missing or holds no JSON.
    std::optional<Json> loadTable(const std::string& fileName, std::optional<Folder> folder = {}) const;

    /// Chooses the folder of the calls that name none.
    void changeDefault(Folder folder = Folder::Documents) { defaultFolder_ = folder; }

private:
    const platform::Files& files_;
    const Log& log_;
    Folder defaultFolder_ = Folder::Documents;
};

} // namespace pikora
