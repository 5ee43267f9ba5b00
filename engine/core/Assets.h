// Data assets: designer data read from content/assets/, one class per "type", referenced by "id".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class DataAsset : public Object {
public:
    ~DataAsset() override = default;

    std::string id;    // unique among assets; inline assets get their owner's id and field path
    std::string file;  // the content file it came from

    // Reads the asset's own fields ("type" and "id" are taken by the loader).
    virtual void Read(FieldReader&) {}
    // Checks the asset once every reference is resolved; problems stop the game from starting.
    virtual void Validate(ContentProblems&) const {}
    std::string_view TypeName() const { return TypeRegistry<DataAsset>::Instance().NameOf(*this); }
    void Problem(ContentProblems& problems, std::string field, std::string message) const {
        problems.Add(file, id, std::move(field), std::move(message));
    }

    // Inline assets read from this asset's fields live as long as it does.
    std::vector<std::unique_ptr<DataAsset>> ownedInline;
};

// A reference to a data asset of type T: an id resolved after loading, or an inline asset.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(T* asset) : ptr_(asset) {}
    T* Get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const AssetRef& o) const { return ptr_ == o.ptr_; }
    void Set(T* asset) { ptr_ = asset; }

private:
    T* ptr_ = nullptr;
};

class AssetDatabase {
public:
    AssetDatabase();
    ~AssetDatabase();

    // Reads every *.json under a folder (sorted, so file order never matters), then resolves references.
    void LoadFolder(const std::string& folder, Content* content, ContentProblems& problems);
    // Reads assets from one JSON text (an object, or an array of objects); references resolve at once.
    void LoadText(const std::string& text, const std::string& file, Content* content, ContentProblems& problems);

    DataAsset* Find(std::string_view id) const;
    template <class T>
    T* Get(std::string_view id) const {
        return dynamic_cast<T*>(Find(id));
    }
    // Every top-level asset of type T, ordered by id.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (auto& [id, a] : byId_)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }
    // A fresh copy of an asset, read again from its content (references point at the shared assets).
    template <class T>
    std::unique_ptr<T> CreateCopy(const T& asset, Content* content) {
        std::unique_ptr<DataAsset> copy = Copy(asset, content);
        if (auto* t = dynamic_cast<T*>(copy.get())) {
            copy.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }
    // Adds an asset made in code (tests); replaces one with the same id.
    DataAsset* Add(std::unique_ptr<DataAsset> asset);
    void ValidateAll(ContentProblems& problems) const;
    size_t size() const { return byId_.size(); }

    // Creates and reads one asset from a JSON object; used for files and inline fields.
    static std::unique_ptr<DataAsset> ReadAsset(const Json& j, ReadContext& ctx, const std::string& id,
                                                const std::string& path);

private:
    void ReadFile(const Json& root, const std::string& file, ReadContext& ctx);
    std::unique_ptr<DataAsset> Copy(const DataAsset& asset, Content* content);

    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> byId_;
    std::map<const DataAsset*, Json> sources_;
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void Read(const Json& j, AssetRef<T>& out, ReadContext& ctx, const std::string& path);
};

// Looks an id up for an AssetRef; defined in Assets.cpp to keep Content out of this header.
DataAsset* FindAssetForRef(ReadContext& ctx, const std::string& id);

template <class T>
void FieldCodec<AssetRef<T>>::Read(const Json& j, AssetRef<T>& out, ReadContext& ctx, const std::string& path) {
    if (j.is_null()) {
        out.Set(nullptr);
        return;
    }
    if (j.is_object()) {
        std::unique_ptr<DataAsset> inlineAsset = AssetDatabase::ReadAsset(j, ctx, ctx.asset + "." + path, path);
        if (!inlineAsset) return;
        T* typed = dynamic_cast<T*>(inlineAsset.get());
        if (!typed) {
            ctx.Problem(path, "inline asset of type \"" + std::string(inlineAsset->TypeName()) +
                                  "\" does not fit this field");
            return;
        }
        out.Set(typed);
        if (ctx.inlineSink) ctx.inlineSink->push_back(std::move(inlineAsset));
        else inlineAsset.release();  // no owner given: kept for the process (content is read once)
        return;
    }
    if (!j.is_string()) {
        ctx.Problem(path, std::string("expected an asset id, found ") + JsonTypeName(j));
        return;
    }
    std::string id = j.get<std::string>();
    AssetRef<T>* slot = &out;
    ReadContext* c = &ctx;
    std::string file = ctx.file, asset = ctx.asset;
    ctx.deferred.push_back([slot, c, id, path, file, asset] {
        DataAsset* found = FindAssetForRef(*c, id);
        if (!found) {
            c->problems.Add(file, asset, path, "unknown asset id \"" + id + "\"");
            return;
        }
        T* typed = dynamic_cast<T*>(found);
        if (!typed) {
            c->problems.Add(file, asset, path,
                            "asset \"" + id + "\" is a " + std::string(found->TypeName()) + ", not what the field needs");
            return;
        }
        slot->Set(typed);
    });
}

}  // namespace engine
