// Temporary folders for tests.
#include "tests/support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

// Makes a uniquely named folder, writes and reads test files under it, and deletes the whole tree
// on destruction.
TempFolder::TempFolder() : TempFolder(fs::temp_directory_path()) {}

TempFolder::TempFolder(const fs::path& parent) {
    std::random_device rd;
    for (;;) {
        path_ = parent / ("undergrid-test-" + std::to_string(rd()));
        // False means the folder already existed, so another number is drawn; a real failure
        // throws and ends the loop.
        if (fs::create_directories(path_)) break;
    }
}

TempFolder::~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path TempFolder::Write(const std::string& relative, const std::string& text) const {
    const fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

std::string TempFolder::Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testing_support
