// Scene: a named set of root objects. The world keeps one loaded scene plus the persistent scene that holds
// objects kept across loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view rootName) const;
    // A root by name, then its descendants: "Board/Renderer".
    GameObject* FindByPath(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
