// What the platform tells of the application and does for it: its version string, and opening a web page in
// the system's browser. A world service: world.Service<engine::Application>(). The game executable opens
// pages through SDL; tests and tools record what would have been opened.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Application {
public:
    explicit Application(std::string version = "") : version_(std::move(version)) {}
    virtual ~Application() = default;

    const std::string& version() const { return version_; }
    // Opens the address in the system's browser; false when the platform could not. Callers check what
    // they open: this opens what it is given.
    virtual bool OpenURL(const std::string& url) {
        opened_.push_back(url);
        return true;
    }
    // The addresses opened so far (by this recording application; a real one keeps them too).
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    std::vector<std::string> opened_;

private:
    std::string version_;
};

}  // namespace engine
