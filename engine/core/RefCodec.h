// Reading Ref<GameObject> and Ref<SomeComponent> fields: a path of object names, resolved after the scene or
// template has been built (relative to the template's root, or to the scene's roots). For a component type
// the first component of that type on the object is taken.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, ReadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Problem(path, std::string("expected an object path, found ") + JsonTypeName(j));
            return;
        }
        std::string target = j.get<std::string>();
        Ref<T>* slot = &out;
        ReadContext* c = &ctx;
        std::string file = ctx.file, asset = ctx.asset;
        ctx.deferred.push_back([slot, c, target, path, file, asset] {
            GameObject* object = c->resolveObject ? c->resolveObject(target) : nullptr;
            if (!object) {
                c->problems.Add(file, asset, path, "no object at path \"" + target + "\"");
                return;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                slot->Set(object);
            } else {
                T* component = object->GetComponent<T>();
                if (!component) {
                    c->problems.Add(file, asset, path, "object \"" + target + "\" has no component of the field's type");
                    return;
                }
                slot->Set(component);
            }
        });
    }
};

}  // namespace engine
