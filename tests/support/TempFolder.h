// A temporary folder for a test, removed when the test ends; files are written by relative path.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    // A folder inside `parent` (one on the build's own file system, say, where hard links work).
    explicit TempFolder(const std::filesystem::path& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file (folders created as needed) and returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
