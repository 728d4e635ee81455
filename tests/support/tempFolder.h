// A fresh folder that goes away with the test.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace pikora::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "pikora-test-XXXXXX";
        // mkdtemp() writes the name it chose over the six X's, so the pattern has to be a writable
        // string, and afterwards it holds the real path.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code to fill, remove_all() reports a failed removal there, where a throw
        // out of a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace pikora::test
