// Content: loading and indexing the content folder, and the validate-only pass.
#include "engine/core/Content.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// One list for the whole process, shared by every Content. Being a function-local static, it is
// constructed on first use, so AddCheck also works during static initialization.
std::vector<std::pair<std::string, Content::Check>>& Checks() {
    static std::vector<std::pair<std::string, Content::Check>> checks;
    return checks;
}

}  // namespace

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    // With the error_code forms, a folder that cannot be walked further ends the loop instead of
    // throwing; the files found so far are kept.
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified. Sorting fixes the order of the reported problems and decides
    // which of two scenes with the same name is kept.
    std::sort(files.begin(), files.end());
    return files;
}

// Nothing means the file could not be opened, is not a regular file or failed while being read. An
// empty file is a success and gives an empty string.
std::optional<std::string> ReadFileText(const fs::path& path) {
    // Regular files only: opening a FIFO or a device could block the game or read without end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    // The type is checked on the open descriptor, not on the path, so the check and the reads
    // concern the same file.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.emplace();
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            // A signal interrupted the read before any data arrived; the read is simply tried
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // Drops what was read so far, so a caller never gets a truncated text as if it
                // were whole.
                text.reset();
                break;
            }
            text->append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

namespace {
// Reads events only to learn where a JSON text goes wrong: the byte offset of its first error.
struct ErrorLocator {
    size_t position = 0;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(size_t) { return true; }
    bool end_array() { return true; }
    // Returning false stops the parser at the first error; the other handlers return true to keep
    // it going.
    bool parse_error(size_t at, const std::string&, const Json::exception&) {
        position = at;
        return false;
    }
};
}  // namespace

std::optional<Json> ParseJson(const std::string& text, const std::string& file, ContentProblems& problems) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Malformed text, a number beyond the range of a double, ...: the file is reported, never thrown out
        // of the loader. The byte offset of the error becomes a line number for the message.
        ErrorLocator locator;
        // The text is parsed a second time because the caught base exception carries no byte
        // position. This costs time only for files that fail.
        Json::sax_parse(text, &locator);
        size_t line = 1;
        for (size_t i = 0; i < std::min(locator.position, text.size()); ++i)
            if (text[i] == '\n') ++line;
        problems.Add(file, "", "", "malformed JSON at line " + std::to_string(line) + ": " + e.what());
        return std::nullopt;
    }
}

Content::Content(fs::path root, Developer developer) : root_(std::move(root)), developer_(developer) {}

// Only a boolean true counts: "developerOnly": "true" or 1 does not leave the description out.
// Neither does anything that is not an object.
bool Content::LeavesOut(const Json& description) const {
    if (developerContent() || !description.is_object()) return false;
    auto it = description.find("developerOnly");
    return it != description.end() && it->is_boolean() && it->get<bool>();
}

Content::~Content() {
    // Prototypes live in their own world, which must go before the templates and assets they point at.
    prototypeWorld_.reset();
}

void Content::AddCheck(std::string name, Check check) { Checks().emplace_back(std::move(name), std::move(check)); }

// The order matters. A TemplateRef is resolved through FindTemplate, so templates are indexed
// before the assets are loaded; the assets are validated once the whole folder is in, and the boot
// scene is looked up after the scenes are indexed. The result refers to problems_, which the next
// Load() resets.
const ContentProblems& Content::Load() {
    problems_ = {};
    if (auto text = ReadFileText(root_ / "project.json")) {
        if (auto json = ParseJson(*text, "project.json", problems_)) {
            ReadContext ctx{problems_, this, "project.json"};
            FieldReader r(*json, ctx, "");
            r.Required("bootScene", bootScene_);
            r.ReportUnknown();
        }
    } else {
        problems_.Add("project.json", "", "", "missing (it names the boot scene)");
    }
    IndexTemplates(problems_);
    IndexScenes(problems_);
    assets_.LoadFolder((root_ / "assets").string(), this, problems_);
    assets_.ValidateAll(problems_);
    if (!bootScene_.empty() && !FindScene(bootScene_))
        problems_.Add("project.json", "", "bootScene", "no scene named \"" + bootScene_ + "\"");
    return problems_;
}

// A file that cannot be read, parsed or used is reported and skipped, so one pass collects the
// problems of all templates.
void Content::IndexTemplates(ContentProblems& problems) {
    const fs::path folder = root_ / "templates";
    for (auto& f : JsonFilesUnder(folder)) {
        std::error_code ec;
        const std::string rel = fs::relative(f, root_, ec).generic_string();
        // The id is the path below templates/ with forward slashes and no extension:
        // templates/enemies/bat.json becomes "enemies/bat".
        std::string id = fs::relative(f, folder, ec).generic_string();
        // Cuts the 5 characters of ".json", which JsonFilesUnder guarantees are there.
        id = id.substr(0, id.size() - 5);
        auto text = ReadFileText(f);
        if (!text) {
            problems.Add(rel, "", "", "cannot read the file");
            continue;
        }
        auto json = ParseJson(*text, rel, problems);
        if (!json) continue;
        if (!json->is_object()) {
            problems.Add(rel, id, "", "a template is one object description");
            continue;
        }
        // Skipped before it is indexed, so FindTemplate does not know it and a reference to it is
        // reported as an unknown template.
        if (LeavesOut(*json)) continue;
        auto t = std::make_unique<Template>();
        t->id = id;
        t->file = rel;
        t->source = std::move(*json);
        t->content_ = this;
        templates_[id] = std::move(t);
    }
}

void Content::IndexScenes(ContentProblems& problems) {
    for (auto& f : JsonFilesUnder(root_ / "scenes")) {
        std::error_code ec;
        const std::string rel = fs::relative(f, root_, ec).generic_string();
        auto text = ReadFileText(f);
        if (!text) {
            problems.Add(rel, "", "", "cannot read the file");
            continue;
        }
        // The name is the stem alone, without the subfolder, unlike a template id. Of two files
        // with the same stem, the later path in sort order replaces the earlier one.
        if (auto json = ParseJson(*text, rel, problems)) scenes_[f.stem().string()] = std::move(*json);
    }
}

// Parse problems are logged here and not added to problems(). Replacing an id destroys the old
// Template, so pointers to it from FindTemplate or Templates() become invalid.
const Template* Content::AddTemplate(const std::string& id, const std::string& jsonText) {
    ContentProblems problems;
    auto json = ParseJson(jsonText, "templates/" + id + ".json", problems);
    if (!json) {
        Log::Error(problems.ToString());
        return nullptr;
    }
    auto t = std::make_unique<Template>();
    t->id = id;
    t->file = "templates/" + id + ".json";
    t->source = std::move(*json);
    t->content_ = this;
    // Taken before the move, which leaves t empty.
    const Template* raw = t.get();
    templates_[id] = std::move(t);
    return raw;
}

bool Content::AddScene(const std::string& name, const std::string& jsonText) {
    ContentProblems problems;
    auto json = ParseJson(jsonText, "scenes/" + name + ".json", problems);
    if (!json) {
        Log::Error(problems.ToString());
        return false;
    }
    scenes_[name] = std::move(*json);
    return true;
}

// The map's std::less<> allows a lookup by string_view without building a string. The Template
// stays owned by the map; adding other ids does not move it.
const Template* Content::FindTemplate(std::string_view id) const {
    auto it = templates_.find(id);
    return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<const Template*> Content::Templates() const {
    std::vector<const Template*> out;
    for (auto& [id, t] : templates_) out.push_back(t.get());
    return out;
}

// The pointer goes into the map and stays valid while other scenes are added; adding the same name
// again changes the Json it points at.
const Json* Content::FindScene(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> Content::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, j] : scenes_) out.push_back(name);
    return out;
}

// Compares whole path components, so "lang/a..b.json" is allowed while "lang/../x" is refused.
std::optional<std::string> Content::ReadText(std::string_view relativePath) const {
    const fs::path rel(relativePath);
    // Text resources stay inside the content folder.
    for (auto& part : rel)
        if (part == "..") return std::nullopt;
    // Joining root_ with an absolute path would discard root_ and read from anywhere.
    if (rel.is_absolute()) return std::nullopt;
    return ReadFileText(root_ / rel);
}

World& Content::prototypeWorld() {
    if (!prototypeWorld_) prototypeWorld_ = std::make_unique<World>(*this);
    return *prototypeWorld_;
}

// Built on the first call and cached for later ones. A failed build leaves prototype_ null, so the
// next call tries again and logs its problems again. The object belongs to the content's prototype
// world, not to the caller.
GameObject* Template::Prototype() const {
    if (!prototype_ && content_) {
        ContentProblems problems;
        World& w = content_->prototypeWorld();
        prototype_ = ObjectBuilder::BuildTemplate(w, *this, nullptr, problems, false);
        if (prototype_) prototype_->SetActive(false);
        for (auto& p : problems.items()) Log::Error(p.ToString());
    }
    return prototype_;
}

// A null clears the reference, while a wrong type or an unknown id adds a problem and leaves out
// as it was. Without a content in the context, every id is unknown.
void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, ReadContext& ctx, const std::string& path) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) return ctx.Problem(path, std::string("expected a template id, found ") + JsonTypeName(j));
    const std::string id = j.get<std::string>();
    const Template* t = ctx.content ? ctx.content->FindTemplate(id) : nullptr;
    if (!t) return ctx.Problem(path, "unknown template \"" + id + "\"");
    out = TemplateRef(t);
}

ContentProblems Content::Validate() {
    // A copy: problems from the builds and checks below go into the returned list, while
    // problems() keeps only those of Load().
    ContentProblems all = Load();
    // Build every template and scene in a scratch world: field names, types and references get checked.
    World scratch(*this);
    for (auto& [id, t] : templates_) ObjectBuilder::BuildTemplate(scratch, *t, nullptr, all, false);
    for (auto& [name, desc] : scenes_) {
        // Each scene gets a world of its own, so objects of one scene are not there while another
        // is built.
        World sceneWorld(*this);
        ObjectBuilder::BuildScene(sceneWorld, desc, "scenes/" + name + ".json", all, false);
    }
    for (auto& [name, check] : Checks()) check(*this, all);
    return all;
}

}  // namespace engine
