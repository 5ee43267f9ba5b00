// Content: the designer data of the game under one folder: data assets (assets/), templates (templates/),
// scenes (scenes/), text resources (everything else, e.g. lang/), and project.json with the boot scene.
//
// Developer content: a data asset, a template or an object of a scene or template that says
// "developerOnly": true is read only when the content is opened with developer content (a build with the
// developer tools). Otherwise it is passed over unread, its types and references unchecked, as if it were
// not there: a player's build has none of the types it names.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/ContentProblems.h"
#include "engine/core/Template.h"

namespace engine {

class World;

class Content {
public:
    enum class Developer { Leave, Include };
    explicit Content(std::filesystem::path root, Developer developer = Developer::Leave);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // Reads project.json and every data asset, and indexes templates and scenes. Returns the problems found;
    // a game with problems must not start.
    const ContentProblems& Load();
    // Load(), then builds every template and scene without waking anything and runs the registered checks.
    ContentProblems Validate();
    const ContentProblems& problems() const { return problems_; }

    AssetDatabase& assets() { return assets_; }
    const AssetDatabase& assets() const { return assets_; }
    const Template* FindTemplate(std::string_view id) const;
    std::vector<const Template*> Templates() const;
    // The parsed description of a scene by name (the file's stem), or null.
    const Json* FindScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    const std::string& bootScene() const { return bootScene_; }

    // A text resource by its path under the content folder (e.g. "lang/English.json"), or nothing.
    std::optional<std::string> ReadText(std::string_view relativePath) const;
    const std::filesystem::path& root() const { return root_; }
    // Whether content marked "developerOnly" is read.
    bool developerContent() const { return developer_ == Developer::Include; }
    // Whether this description (an asset, template or object) is developer content that is left out.
    bool LeavesOut(const Json& description) const;

    // Checks that the game adds for its own resources (language tables, ...), run by Validate().
    using Check = std::function<void(Content&, ContentProblems&)>;
    static void AddCheck(std::string name, Check check);

    // The world in which template prototypes are built; it never steps.
    World& prototypeWorld();
    // Adds a template from JSON text (tests); replaces one with the same id.
    const Template* AddTemplate(const std::string& id, const std::string& jsonText);
    // Adds a scene from JSON text (tests).
    bool AddScene(const std::string& name, const std::string& jsonText);

private:
    void IndexTemplates(ContentProblems& problems);
    void IndexScenes(ContentProblems& problems);

    std::filesystem::path root_;
    Developer developer_;
    AssetDatabase assets_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::map<std::string, Json, std::less<>> scenes_;
    std::string bootScene_;
    ContentProblems problems_;
    std::unique_ptr<World> prototypeWorld_;
};

// Parses a JSON text; on failure adds a problem naming the file and the line, and returns nothing.
std::optional<Json> ParseJson(const std::string& text, const std::string& file, ContentProblems& problems);
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
// Every .json file under a folder and its subfolders, sorted by path; none when there is no such folder.
std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder);

}  // namespace engine
