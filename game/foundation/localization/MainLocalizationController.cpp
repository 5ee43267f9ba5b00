// The language tables: choosing the language, loading the tables, lookups with fallback and switching.
#include "game/foundation/localization/MainLocalizationController.h"

#include "engine/core/DeviceLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/LanguageChoice.h"
#include "game/foundation/localization/LocalizationFileReader.h"
#include "game/foundation/localization/StaticLocalizedTextCollector.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/SaveLoadController.h"

namespace game {

// These statics are shared by the whole process. `instance` does not own the controller: Awake
// sets it and OnDestroy clears it.
MainLocalizationController* MainLocalizationController::instance = nullptr;
engine::Event<> MainLocalizationController::SetUpComplete;
engine::Event<const LocalizationData*> MainLocalizationController::OnReload;
bool MainLocalizationController::IsSetUp = false;

namespace {
constexpr const char* kNoInstance = "MainLocal Instance was null!!";
}

void MainLocalizationController::Read(engine::FieldReader& r) {
    r.Field("default_LocalizationData", default_LocalizationData);
    r.Field("all_languages", all_languages);
}

void MainLocalizationController::Awake() {
    // The first controller to wake stays. A later one, for example from a scene loaded again,
    // removes only its own component and leaves the loaded tables alone.
    if (instance && instance != this) {
        world().Destroy(this);
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(&gameObject());
}

void MainLocalizationController::OnDestroy() {
    // A refused duplicate must not clear the state of the controller that is in use.
    if (instance != this) return;
    instance = nullptr;
    IsSetUp = false;
}

void MainLocalizationController::Start() {
    if (instance != this) return;
    const game::LocalizationData* chosen = ChooseLanguage();
    // The default table is loaded before the switch, because the switch reloads the labels and
    // their lookups may need the fallback.
    LoadDeafaultTable();
    SetLocalizationDataAndReload(chosen);
    // Set before the event, so that a listener that checks IsSetUp already sees true.
    IsSetUp = true;
    SetUpComplete.Invoke();
}

// The language asked for at launch wins and is stored; else the saved one; else the device's or the default,
// which the record then keeps (written with the profile), so that the player's language does not change with
// the device's setting between two starts.
const LocalizationData* MainLocalizationController::ChooseLanguage() {
    OptionsSaveLoadDataHolder* options = nullptr;
    SaveLoadController* store = SaveLoadController::Instance;
    // Without a store or an "Options" holder the language is still chosen, but nothing is
    // recorded.
    if (store && !store->TryGetSaveLoadComponent(options)) options = nullptr;
    if (const auto* choice = world().Service<LanguageChoice>())
        if (const int index = IndexOfLanguage(choice->code); index >= 0) {
            if (options) {
                options->GetSaveData().selectedLanguage = index;
                options->Save_SaveData(*store);
            }
            return all_languages[static_cast<size_t>(index)].Get();
        }
    // GetLanguage gives null for an index outside the list, so with three languages a saved 5
    // falls through to the device's language. The index is a position: reordering all_languages
    // changes what existing records mean.
    if (options && options->HasSaveData())
        if (const game::LocalizationData* saved = GetLanguage(options->GetSaveData().selectedLanguage))
            return saved;
    // The default stands unless the device's code matches a listed language; the first match in
    // list order wins.
    const game::LocalizationData* chosen = default_LocalizationData.Get();
    if (const auto* device = world().Service<engine::DeviceLanguage>()) {
        const std::string code = device->LanguageCode();
        for (const auto& language : all_languages)
            if (language && !code.empty() && language->language == code) {
                chosen = language.Get();
                break;
            }
    }
    // The record stores an index, so the chosen asset is looked up by address. A default that is
    // not in all_languages leaves the record as it was.
    if (options)
        for (size_t i = 0; i < all_languages.size(); ++i)
            if (all_languages[i].Get() == chosen) options->GetSaveData().selectedLanguage = static_cast<int>(i);
    return chosen;
}

// Compares exactly, with case: "ru" matches the language field and "Language_Russian" the asset
// id. Unresolved references are skipped, so a returned index always leads to a language.
int MainLocalizationController::IndexOfLanguage(const std::string& code) const {
    for (size_t i = 0; i < all_languages.size(); ++i)
        if (const game::LocalizationData* language = all_languages[i].Get();
            language && !code.empty() && (language->language == code || language->id == code))
            return static_cast<int>(i);
    return -1;
}

void MainLocalizationController::FillTable(Table& table, const game::LocalizationData* language) {
    // Cleared before reading, so a failed read leaves an empty table, not the previous language's
    // texts.
    table.clear();
    Lc_WriteData data;
    if (!language ||
        !LocalizationFileReader::TryReadLocalizationFile(world().content(), language->lc_fileName, data))
        return;
    // emplace keeps the first entry of a repeated id, even when its text is null. The logged
    // number counts entries: ids "A", "B", "A" log 3 while the table holds 2.
    for (auto& entry : data.localizationText) table.emplace(entry.id, entry.text);
    engine::Log::Info("Added Localized strings to hash: " + std::to_string(data.localizationText.size()));
}

void MainLocalizationController::LoadDeafaultTable() {
    if (default_LocalizationData) FillTable(default_hashData, default_LocalizationData.Get());
}

void MainLocalizationController::LoadNewHashTable() {
    // A null language means the default one, so SetLocalizationData(nullptr) switches to it.
    // Inside the class this member's name hides the type, which is why the type is written
    // game::LocalizationData.
    if (!LocalizationData) LocalizationData = default_LocalizationData.Get();
    FillTable(hashData, LocalizationData);
}

void MainLocalizationController::SetLocalizationDataAndReload(const game::LocalizationData* data) {
    // Languages are compared by address; choosing the current one again does not read its file or
    // touch the labels.
    if (!instance || data == instance->LocalizationData) return;
    SetLocalizationData(data);
    // Labels are reloaded after the new table is in place and before OnReload, so listeners find
    // them already updated.
    for (auto* label : instance->world().FindObjectsOfType<StaticLocalizedTextCollector>(true))
        label->Reload();
    // Passes the member and not `data`, because a null `data` has been replaced by the default
    // language.
    OnReload.Invoke(instance->LocalizationData);
}

void MainLocalizationController::SetLocalizationData(const game::LocalizationData* data) {
    if (!instance) return;
    instance->LocalizationData = data;
    instance->LoadNewHashTable();
}

bool MainLocalizationController::Find(const Table& table, const std::string& key, std::string& text) {
    auto it = table.find(key);
    // A null text counts as not found, which lets the default table answer. An empty string counts
    // as found and is returned as it is.
    if (it == table.end() || !it->second) return false;
    text = *it->second;
    return true;
}

std::string MainLocalizationController::Lookup(const std::string& key) const {
    std::string text;
    // The default table is asked only when the current one has no text, and the errors are logged
    // only when both fail.
    if (Find(hashData, key, text) || Find(default_hashData, key, text)) return text;
    engine::Log::Error("Trying to get key not present in hash");
    engine::Log::Error("Cant get localized string: " + key);
    return "";
}

std::string MainLocalizationController::GetString(const std::string& lc_name) {
    if (!instance) {
        engine::Log::Error(kNoInstance);
        return "";
    }
    return instance->Lookup(lc_name);
}

bool MainLocalizationController::TryGetString(const std::string& lc_name, std::string& data) {
    data.clear();
    if (!instance) {
        engine::Log::Error(kNoInstance);
        return false;
    }
    data = instance->Lookup(lc_name);
    return true;
}

const LocalizationData* MainLocalizationController::GetCurentData() {
    // Also null between Awake and the choice made in Start, when the controller exists but has no
    // language yet.
    return instance ? instance->LocalizationData : nullptr;
}

const std::vector<engine::AssetRef<LocalizationData>>* MainLocalizationController::GetAllLanguages() {
    return instance ? &instance->all_languages : nullptr;
}

const LocalizationData* MainLocalizationController::GetLanguage(int index) {
    if (!instance || index < 0 || index >= static_cast<int>(instance->all_languages.size())) return nullptr;
    return instance->all_languages[static_cast<size_t>(index)].Get();
}

bool MainLocalizationController::HasCustomFont(std::string& font) {
    // Cleared first, so on false the caller is not left with an earlier font name.
    font.clear();
    const game::LocalizationData* current = GetCurentData();
    if (!current || !current->usesCustomFont) return false;
    font = current->customFont;
    return true;
}

void MainLocalizationController::ClearTable() {
    // Only the current table is emptied; lookups then get their texts from the default one.
    if (instance) instance->hashData.clear();
}

bool MainLocalizationController::TryAddToHash(const LocalizedString& str) {
    if (!instance) {
        engine::Log::Error(kNoInstance);
        return false;
    }
    instance->hashData.emplace(str.id, str.text);
    return true;
}

ENGINE_COMPONENT(MainLocalizationController);

}  // namespace game
