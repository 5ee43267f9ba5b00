// The asset database: reads data assets from content files, resolves their references, copies them.
#include "engine/core/Assets.h"

#include <filesystem>

#include "engine/core/Content.h"

namespace engine {

// Loads assets in two steps: each JSON entry is read into a typed object and stored by id, while
// references by id are queued in the context and resolved once the reading is done, so an asset
// can name one from a later file. ReadAsset is shared by files, inline fields and copies. Bad
// entries are reported and skipped, and the rest still load.
AssetDatabase::AssetDatabase() = default;
AssetDatabase::~AssetDatabase() = default;

DataAsset* FindAssetForRef(ReadContext& ctx, const std::string& id) {
    // With no content no id can be found, so every id reference read that way ends as a problem.
    return ctx.content ? ctx.content->assets().Find(id) : nullptr;
}

DataAsset* AssetDatabase::Find(std::string_view id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second.get();
}

std::unique_ptr<DataAsset> AssetDatabase::ReadAsset(const Json& j, ReadContext& ctx, const std::string& id,
                                                    const std::string& path) {
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
        // The path is empty for a top-level asset; an inline one puts its field in front, as in
        // "appear.type".
        ctx.Problem(path.empty() ? "type" : path + ".type", "missing \"type\"");
        return nullptr;
    }
    const std::string type = typeIt->get<std::string>();
    std::unique_ptr<DataAsset> asset = TypeRegistry<DataAsset>::Instance().Create(type);
    if (!asset) {
        ctx.Problem(path.empty() ? "type" : path + ".type", "unknown type \"" + type + "\"");
        return nullptr;
    }
    asset->id = id;
    asset->file = ctx.file;
    // Reading a field can come back here for an inline asset, so the outer asset's sink and name
    // are saved and restored. Without that, its later inline assets would go to the inner one and
    // its problems would carry the wrong name.
    auto* previousSink = ctx.inlineSink;
    const std::string previousAsset = ctx.asset;
    ctx.inlineSink = &asset->ownedInline;
    ctx.asset = id;
    FieldReader reader(j, ctx, "");
    // The loader's own keys are taken here so that ReportUnknown, which must run after Read, does
    // not count them as unknown.
    reader.Take("type");
    reader.Take("id");
    reader.Take("developerOnly");
    asset->Read(reader);
    reader.ReportUnknown();
    ctx.inlineSink = previousSink;
    ctx.asset = previousAsset;
    return asset;
}

void AssetDatabase::ReadFile(const Json& root, const std::string& file, ReadContext& ctx) {
    std::vector<const Json*> entries;
    if (root.is_array()) {
        for (auto& e : root) entries.push_back(&e);
    } else {
        entries.push_back(&root);
    }
    ctx.file = file;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Json& e = *entries[i];
        // Until the id is known, problems name the entry by position, such as "[2]" for the third
        // in an array.
        ctx.asset = root.is_array() ? "[" + std::to_string(i) + "]" : "";
        if (!e.is_object()) {
            ctx.Problem("", "expected an asset object");
            continue;
        }
        // Skipped before the id checks, so an entry that is left out claims no id and reports no
        // problem.
        if (ctx.content && ctx.content->LeavesOut(e)) continue;
        auto idIt = e.find("id");
        if (idIt == e.end() || !idIt->is_string() || idIt->get<std::string>().empty()) {
            ctx.Problem("id", "missing \"id\"");
            continue;
        }
        const std::string id = idIt->get<std::string>();
        ctx.asset = id;
        // The first asset read under an id stays; later ones are reported and dropped.
        if (byId_.count(id)) {
            ctx.Problem("id", "duplicate asset id (also in " + byId_.find(id)->second->file + ")");
            continue;
        }
        std::unique_ptr<DataAsset> asset = ReadAsset(e, ctx, id, "");
        if (!asset) continue;
        // Must come before the move below, which empties the pointer used as the key. The JSON is
        // copied because root does not outlive the load.
        sources_[asset.get()] = e;
        byId_.emplace(id, std::move(asset));
    }
}

void AssetDatabase::LoadFolder(const std::string& folder, Content* content, ContentProblems& problems) {
    namespace fs = std::filesystem;
    std::error_code ec;
    ReadContext ctx{problems, content};
    const fs::path base = content ? content->root() : fs::path(folder);
    for (auto& f : JsonFilesUnder(folder)) {
        const std::string rel = fs::relative(f, base, ec).generic_string();
        auto text = ReadFileText(f);
        if (!text) {
            problems.Add(rel, "", "", "cannot read the file");
            continue;
        }
        if (auto json = ParseJson(*text, rel, problems)) ReadFile(*json, rel, ctx);
    }
    // Runs after the last file, when every id is in the map, and while ctx still exists, since the
    // queued functions point to it.
    ctx.RunDeferred();
}

void AssetDatabase::LoadText(const std::string& text, const std::string& file, Content* content,
                             ContentProblems& problems) {
    ReadContext ctx{problems, content};
    if (auto json = ParseJson(text, file, problems)) ReadFile(*json, file, ctx);
    ctx.RunDeferred();
}

DataAsset* AssetDatabase::Add(std::unique_ptr<DataAsset> asset) {
    DataAsset* raw = asset.get();
    byId_[asset->id] = std::move(asset);
    return raw;
}

std::unique_ptr<DataAsset> AssetDatabase::Copy(const DataAsset& asset, Content* content) {
    auto it = sources_.find(&asset);
    // Only entries stored by ReadFile have JSON to read again; inline assets have none and give
    // null.
    if (it == sources_.end()) return nullptr;
    ContentProblems problems;
    ReadContext ctx{problems, content};
    ctx.file = asset.file;
    auto copy = ReadAsset(it->second, ctx, asset.id, "");
    ctx.RunDeferred();
    return copy;
}

void AssetDatabase::ValidateAll(ContentProblems& problems) const {
    for (auto& [id, a] : byId_) a->Validate(problems);
}

}  // namespace engine
