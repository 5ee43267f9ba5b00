// Building object trees from scene and template descriptions.
#include "engine/core/ObjectBuilder.h"

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Turns JSON descriptions into object trees in two phases: the whole tree is built between
// BeginContentBuild and EndContentBuild, and only then woken. Builder recurses through children
// and template instances, while a scene first builds the scene it is based on. A ReadContext
// travels along and carries where problems are reported, how object paths resolve and the work
// deferred until the objects exist. A bad component, override or child is reported and skipped,
// and the rest is still built.
constexpr int kMaxTemplateDepth = 32;

// depth counts nested templates only, not children, and is shared by the whole recursion of one
// Builder.
struct Builder {
    World& world;
    ContentProblems& problems;
    int depth = 0;

    void ReadTransform(FieldReader& r, GameObject& o) {
        r.Field("position", o.transform().localPosition);
        r.Field("scale", o.transform().localScale);
        r.Field("rotation", o.transform().localRotation);
        bool active = true;
        // SetActive runs only when the field was read, so an override that gives just a position
        // leaves the active state alone.
        if (r.Field("active", active)) o.SetActive(active);
    }

    void ReadComponents(const Json* list, GameObject& o, ReadContext& ctx) {
        if (!list) return;
        if (!list->is_array()) return ctx.Problem("components", "expected an array");
        // While components are read, the context names this object and collects inline assets into
        // it. Both settings must be undone before returning, because the caller goes on using the
        // same context for other objects.
        const std::string previous = ctx.asset;
        ctx.asset = o.Path();
        ctx.inlineSink = &o.ownedAssets();
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& cj = (*list)[i];
            const std::string where = "components[" + std::to_string(i) + "]";
            // The order matters: a const Json may be indexed only with a key it holds, so contains
            // comes before the lookup.
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                ctx.Problem(where, "expected an object with a \"type\"");
                continue;
            }
            const std::string type = cj["type"].get<std::string>();
            std::unique_ptr<Component> c = TypeRegistry<Component>::Instance().Create(type);
            if (!c) {
                ctx.Problem(where + ".type", "unknown component type \"" + type + "\"");
                continue;
            }
            FieldReader r(cj, ctx, type);
            // The type was already read above; taking it here marks it as known, so that
            // ReportUnknown does not list it.
            r.Take("type");
            bool enabled = true;
            r.Field("enabled", enabled);
            c->Read(r);
            r.ReportUnknown();
            // Attached only after its fields are read. Unknown fields are reported but do not keep
            // the component out.
            Component* raw = o.Attach(std::move(c));
            if (!enabled) raw->SetEnabled(false);
        }
        ctx.asset = previous;
        ctx.inlineSink = nullptr;
    }

    // Overrides of an instance's (or a base scene's) objects: {"object": path, "type": component, fields...}
    // changes fields of a component; without "type" it changes the object itself ("active", "position",
    // "scale", "rotation"). `find` looks a path up inside what is overridden.
    template <class Find>
    void ApplyOverrides(const Json* list, const std::string& owner, Find find, ReadContext& ctx) {
        if (!list) return;
        if (!list->is_array()) return ctx.Problem("overrides", "expected an array");
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& oj = (*list)[i];
            const std::string where = owner + "overrides[" + std::to_string(i) + "]";
            const bool onObject = oj.is_object() && !oj.contains("type");
            if (!oj.is_object() || (!onObject && !oj["type"].is_string())) {
                ctx.Problem(where, "expected an object (with \"object\", a path inside the instance, and "
                                   "\"type\" for a component)");
                continue;
            }
            std::string path = oj.value("object", std::string());
            GameObject* target = find(path);
            if (!target) {
                ctx.Problem(where + ".object", "no object \"" + path + "\" in the instance");
                continue;
            }
            if (onObject) {
                FieldReader r(oj, ctx, "");
                r.Take("object");
                ReadTransform(r, *target);
                r.ReportUnknown();
                continue;
            }
            const std::string type = oj["type"].get<std::string>();
            Component* found = nullptr;
            // The loop does not stop at a match, so with two components of the same type the last
            // one is changed.
            for (auto& c : target->components())
                if (c->TypeName() == type) found = c.get();
            if (!found) {
                ctx.Problem(where + ".type", "the object has no component \"" + type + "\"");
                continue;
            }
            const std::string previous = ctx.asset;
            ctx.asset = target->Path();
            ctx.inlineSink = &target->ownedAssets();
            FieldReader r(oj, ctx, type);
            r.Take("type");
            r.Take("object");
            found->Read(r);
            r.ReportUnknown();
            ctx.asset = previous;
            ctx.inlineSink = nullptr;
        }
    }

    GameObject* BuildTemplate(const Template& t, GameObject* parent) {
        // The 32nd nested level still builds and the 33rd is refused. Each exit lowers the counter
        // again, so templates side by side do not add up.
        if (++depth > kMaxTemplateDepth) {
            problems.Add(t.file, t.id, "template", "templates nest too deep (a template that contains itself?)");
            --depth;
            return nullptr;
        }
        // A template gets its own context: its object paths start at its own root, and its
        // problems name its own file.
        ReadContext ctx{problems, &world.content(), t.file};
        GameObject* root = nullptr;
        // Captures root by reference because it is still null here; lookups succeed only once
        // Build has returned, which is when RunDeferred makes them.
        ctx.resolveObject = [&root](std::string_view path) { return root ? root->FindByPath(path) : nullptr; };
        root = Build(t.source, parent, ctx);
        ctx.RunDeferred();
        --depth;
        return root;
    }

    GameObject* Build(const Json& j, GameObject* parent, ReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Problem("objects", "expected an object description");
            return nullptr;
        }
        // Content left out is no problem: it returns null without a report, and its children go
        // with it.
        if (world.content().LeavesOut(j)) return nullptr;
        FieldReader r(j, ctx, "");
        r.Take("developerOnly");
        GameObject* o = nullptr;
        if (const Json* tj = r.Take("template")) {
            const Template* t = tj->is_string() ? world.content().FindTemplate(tj->get<std::string>()) : nullptr;
            if (!t) {
                ctx.Problem("template", "unknown template " + tj->dump());
                return nullptr;
            }
            // The template is finished first, its deferred work included; the instance's name,
            // transform, components and children are then applied on top, read in the outer
            // context.
            o = BuildTemplate(*t, parent);
            if (!o) return nullptr;
            r.Field("name", o->name);
        } else {
            std::string name = "Object";
            r.Field("name", name);
            o = world.CreateObject(name, parent);
        }
        ReadTransform(r, *o);
        ReadComponents(r.Take("components"), *o, ctx);
        if (const Json* children = r.Take("children")) {
            if (!children->is_array()) {
                ctx.Problem(o->Path() + ".children", "expected an array");
            } else {
                for (auto& cj : *children) Build(cj, o, ctx);
            }
        }
        // Runs after components and children are in place, so a path can also reach the ones this
        // description added.
        ApplyOverrides(r.Take("overrides"), o->Path() + ".", [o](std::string_view path) { return o->FindByPath(path); },
                       ctx);
        const std::string previous = ctx.asset;
        ctx.asset = o->Path();
        r.ReportUnknown();
        ctx.asset = previous;
        return o;
    }
};

}  // namespace

namespace {

// The scene itself is depth 0, so a chain of 8 bases builds and a ninth is refused.
constexpr int kMaxSceneBaseDepth = 8;

// Builds a scene's objects (its base scene's first) into the world's target scene; the roots built, in order.
bool BuildSceneObjects(World& world, const Json& sceneDesc, const std::string& file, ContentProblems& problems,
                       std::vector<Ref<GameObject>>& roots, int depth) {
    ReadContext ctx{problems, &world.content(), file};
    Scene& scene = world.TargetScene();
    ctx.resolveObject = [&scene](std::string_view path) { return scene.FindByPath(path); };
    FieldReader r(sceneDesc, ctx, "");
    std::string base;
    const bool hasBase = r.Field("base", base);
    const Json* overrides = r.Take("overrides");
    const Json* objects = r.Take("objects");
    r.ReportUnknown();
    // This check and those on the base run before any object is built at any level, so a false
    // result means that the scene created nothing.
    if (!objects || !objects->is_array()) {
        ctx.Problem("objects", "a scene needs an array \"objects\"");
        return false;
    }
    if (hasBase) {
        const Json* baseDesc = world.content().FindScene(base);
        if (!baseDesc) {
            ctx.Problem("base", "no scene named \"" + base + "\"");
            return false;
        }
        if (depth >= kMaxSceneBaseDepth) {
            ctx.Problem("base", "scene bases nest too deep (a scene built on itself?)");
            return false;
        }
        if (!BuildSceneObjects(world, *baseDesc, "scenes/" + base + ".json", problems, roots, depth + 1))
            return false;
    } else if (overrides) {
        ctx.Problem("overrides", "only a scene with a \"base\" has overrides");
    }
    Builder b{world, problems};
    // Applied between the base's objects and this scene's own, so a path cannot land on an object
    // listed below.
    if (hasBase)
        b.ApplyOverrides(overrides, "", [&scene](std::string_view path) { return scene.FindByPath(path); }, ctx);
    for (auto& oj : *objects)
        if (GameObject* o = b.Build(oj, nullptr, ctx)) roots.emplace_back(o);
    // Waits for all of this scene's objects, so one may refer to another listed later. The base's
    // deferred work already ran in its own call, before the overrides.
    ctx.RunDeferred();
    return true;
}

}  // namespace

// Returns true even when single objects were skipped; those show only in problems.
bool ObjectBuilder::BuildScene(World& world, const Json& sceneDesc, const std::string& file,
                               ContentProblems& problems, bool wake) {
    // Handles rather than plain pointers: waking one tree may destroy another root, so each is
    // tested just before its turn.
    std::vector<Ref<GameObject>> roots;
    world.BeginContentBuild();
    const bool built = BuildSceneObjects(world, sceneDesc, file, problems, roots, 0);
    // Called before the result is checked, so a failed build also closes what BeginContentBuild
    // opened.
    world.EndContentBuild();
    if (!built) return false;
    if (wake)
        for (auto& root : roots)
            if (root) world.ActivateTree(*root);
    return true;
}

GameObject* ObjectBuilder::BuildTemplate(World& world, const Template& tmpl, GameObject* parent,
                                         ContentProblems& problems, bool wake) {
    Builder b{world, problems};
    world.BeginContentBuild();
    GameObject* root = b.BuildTemplate(tmpl, parent);
    world.EndContentBuild();
    // If the world is still building after this call's own EndContentBuild, the call came from
    // inside another build, and the tree is returned without being woken.
    if (root && wake && !world.buildingContent()) world.ActivateTree(*root);
    return root;
}

}  // namespace engine
