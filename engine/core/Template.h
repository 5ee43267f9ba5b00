// Templates: object trees described in content/templates/, instantiated as deep copies.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"

namespace engine {

class GameObject;
class World;

class Template {
public:
    std::string id;    // path under content/templates/ without ".json", e.g. "items/Pickaxe"
    std::string file;
    Json source;       // the root object's description

    // A built copy that is never woken, for reading a template's components without instantiating it.
    GameObject* Prototype() const;

private:
    friend class Content;
    Content* content_ = nullptr;
    mutable GameObject* prototype_ = nullptr;
};

// A reference to a template by id.
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(const Template* t) : ptr_(t) {}
    const Template* Get() const { return ptr_; }
    const Template* operator->() const { return ptr_; }
    const Template& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const TemplateRef& o) const { return ptr_ == o.ptr_; }

private:
    const Template* ptr_ = nullptr;
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& j, TemplateRef& out, ReadContext& ctx, const std::string& path);
};

}  // namespace engine
