// Checks the language tables against the keys the content uses.
#include "game/foundation/localization/LocalizationContentCheck.h"

#include <map>
#include <set>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/foundation/localization/LocalizationFileReader.h"
#include "game/foundation/localization/MainLocalizationController.h"

namespace game {

namespace {

// A text key and where the content uses it.
struct KeyUse {
    // A key used in several places gets one entry for each use, so a missing key is reported at
    // every place that asks for it.
    std::string key;
    std::string file;
    std::string where;
};

// Turns each collectable's keys into KeyUse entries. All strings are copied, so the entries stay
// valid after the scratch world that held the components is gone.
void CollectFrom(const std::vector<ILocalizationCollectable*>& collectables, const std::string& file,
                 std::vector<KeyUse>& uses) {
    for (ILocalizationCollectable* c : collectables) {
        // A label with an empty lc_name skips itself here. Otherwise its empty key would be
        // reported as missing from the default table.
        if (c->SkipLocalization()) continue;
        // ILocalizationCollectable is not derived from Component, so this casts sideways between
        // the bases of one object. It gives null for a data asset, whose use then has an empty
        // `where` and is located by its file alone.
        auto* component = dynamic_cast<engine::Component*>(c);
        const std::string where =
            component ? component->gameObject().Path() + " (" + std::string(component->TypeName()) + ")"
                      : std::string();
        for (const std::string& key : c->GetLocalizationIDs()) uses.push_back({key, file, where});
    }
}

// Reads a language's table; the keys it has, or nothing (with problems) when it cannot be read.
std::optional<std::set<std::string>> ReadKeys(engine::Content& content, const LocalizationData& language,
                                              engine::ContentProblems& problems) {
    Lc_WriteData data;
    std::vector<std::string> entryProblems;
    if (!LocalizationFileReader::TryReadLocalizationFile(content, language.lc_fileName, data,
                                                         &entryProblems)) {
        // The reader returns false without a report when the file is absent, so an empty list
        // means there is no table. Otherwise the first entry says why the file was refused.
        problems.Add(
            language.file, language.id, "lc_fileName",
            entryProblems.empty() ? "no language table " + language.TablePath() : entryProblems.front());
        return std::nullopt;
    }
    // Bad entries do not make the table unreadable: they are reported, and the remaining keys
    // still take part in the comparisons.
    for (const std::string& p : entryProblems) problems.Add(language.TablePath(), "", "", p);
    std::set<std::string> keys;
    for (const auto& entry : data.localizationText) {
        // insert() returns false in `second` for a repeated id. The entries "A", "B", "A" give the
        // set {A, B} and one report. A key without text stays in the set, so it is reported here
        // once and not again as absent.
        if (!keys.insert(entry.id).second)
            problems.Add(language.TablePath(), "", entry.id, "the key appears twice (the first text counts)");
        else if (!entry.text)
            problems.Add(language.TablePath(), "", entry.id, "the key has no text");
    }
    return keys;
}

}  // namespace

// Works in three steps: gather the key uses and the default language, read every language's table,
// then compare the uses with the default table and the other tables with it.
void CheckLocalizationContent(engine::Content& content, engine::ContentProblems& problems) {
    std::vector<KeyUse> uses;
    const LocalizationData* defaultLanguage = nullptr;
    for (const std::string& name : content.SceneNames()) {
        // Each scene is built in its own world, which ends with the loop pass, so components of
        // one scene are never found while collecting from another.
        engine::World scratch(content);
        engine::ContentProblems ignored;  // the scene's own problems are reported by the scene check
        engine::ObjectBuilder::BuildScene(scratch, *content.FindScene(name), "scenes/" + name + ".json",
                                          ignored, false);
        CollectFrom(scratch.FindObjectsOfType<ILocalizationCollectable>(true), "scenes/" + name + ".json",
                    uses);
        // Only the boot scene's controller decides the default language; a controller in another
        // scene has no say here.
        if (name == content.bootScene())
            if (auto* controller = scratch.FindObjectOfType<MainLocalizationController>(true))
                defaultLanguage = controller->default_LocalizationData.Get();
    }
    for (const engine::Template* t : content.Templates())
        if (engine::GameObject* prototype = t->Prototype())
            CollectFrom(prototype->GetComponentsInChildren<ILocalizationCollectable>(true), t->file, uses);
    for (engine::DataAsset* asset : content.assets().All<engine::DataAsset>())
        if (auto* c = dynamic_cast<ILocalizationCollectable*>(asset)) CollectFrom({c}, asset->file, uses);

    std::map<const LocalizationData*, std::set<std::string>> tables;
    // A language whose table cannot be read is left out of `tables`. It gets its one problem from
    // ReadKeys instead of a further one for each default key.
    for (LocalizationData* language : content.assets().All<LocalizationData>())
        if (auto keys = ReadKeys(content, *language, problems)) tables[language] = std::move(*keys);

    if (!defaultLanguage) {
        // Content that uses no text keys needs no default language, so that case ends without a
        // problem.
        if (!uses.empty())
            problems.Add(
                "scenes/" + content.bootScene() + ".json", "", "default_LocalizationData",
                "the content uses text keys but the boot scene has no MainLocalizationController with a "
                "default language");
        return;
    }
    // Tables are keyed by the asset's address, so this relies on the controller's reference
    // leading to the same object that the asset list returned.
    auto found = tables.find(defaultLanguage);
    if (found == tables.end()) return;  // its table's problem is reported above
    const std::set<std::string>& defaults = found->second;
    for (const KeyUse& use : uses)
        if (!defaults.count(use.key))
            problems.Add(
                use.file, use.where, use.key,
                "the text key is missing from the default language table " + defaultLanguage->TablePath());
    // The default table is in the map too, but compared with itself it cannot lack a key. Extra
    // keys in another table are not reported, as only the default's keys are looked for.
    for (auto& [language, keys] : tables)
        for (const std::string& key : defaults)
            if (!keys.count(key))
                problems.Add(
                    language->TablePath(), "", key,
                    "the key of the default table " + defaultLanguage->TablePath() + " has no text here");
}

// The initializer runs during static initialization and adds the check, so no other code has to
// call it. The bool exists only to give the lambda a place to run.
[[maybe_unused]] static const bool registered = [] {
    engine::Content::AddCheck("language tables", CheckLocalizationContent);
    return true;
}();

}  // namespace game
