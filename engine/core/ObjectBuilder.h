// Builds object trees from their content descriptions (scenes and templates).
//
// An object: {"name": "Board", "active": true, "position": [x, y, z], "scale": [x, y, z], "rotation": deg,
//             "components": [{"type": "SomeComponent", "enabled": true, ...fields}],
//             "children": [...]}
// A template instance: {"template": "items/Pickaxe", "name": ..., "active": ..., "position": ...,
//             "components": [...extra components],
//             "overrides": [{"object": "Child/Path", "type": "SomeComponent", ...fields to change},
//                           {"object": "Child/Path", "active": false}]}
// Either may say "developerOnly": true: it is built only from content opened with developer content.
// A scene: {"objects": [...]}, or a scene built on another: {"base": "Level", "overrides": [...paths from the
//             scene's roots...], "objects": [...more objects]}: the base scene's objects first, then the
//             overrides, then the scene's own objects.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class GameObject;
class Scene;
class Template;
class World;

class ObjectBuilder {
public:
    // Builds the objects of a scene description into the world's loaded scene, then wakes them.
    static bool BuildScene(World& world, const Json& sceneDesc, const std::string& file, ContentProblems& problems,
                           bool wake);
    // Builds one template under a parent; wakes it when asked and the parent is active.
    static GameObject* BuildTemplate(World& world, const Template& tmpl, GameObject* parent,
                                     ContentProblems& problems, bool wake);
};

}  // namespace engine
