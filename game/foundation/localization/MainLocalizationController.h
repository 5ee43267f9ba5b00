// MainLocalizationController: the persistent holder of the language tables. At start it picks the language
// (the one asked for at launch, else the one saved in the "Options" record, else the device's, else the
// default; the record keeps what was picked), loads the default table and
// the chosen one, and answers GetString(key) from the chosen table with the default table as fallback.
//
//     std::string title = MainLocalizationController::GetString("Menu_Play");
//
// Code that needs text before the controller has started waits for SetUpComplete (or checks IsSetUp).
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/localization/LocalizationData.h"
#include "game/foundation/localization/LocalizedString.h"

namespace game {

class MainLocalizationController : public engine::Component {
public:
    // Key to text; a key whose text is null counts as missing.
    using Table = std::unordered_map<std::string, std::optional<std::string>>;

    static MainLocalizationController* instance;
    static engine::Event<> SetUpComplete;
    // After the language changed and the fixed-key labels were reloaded, with the new language.
    static engine::Event<const game::LocalizationData*> OnReload;
    static bool IsSetUp;

    Table hashData;                                            // the current language's table
    Table default_hashData;                                    // the default language's table
    const game::LocalizationData* LocalizationData = nullptr;  // the current language, null until chosen
    engine::AssetRef<game::LocalizationData> default_LocalizationData;
    std::vector<engine::AssetRef<game::LocalizationData>> all_languages;  // the saved index points in here

    void Read(engine::FieldReader& r) override;

    // The text for the key in the current language, else in the default one; "" (with two error lines) when
    // neither has it.
    static std::string GetString(const std::string& lc_name);
    static bool TryGetString(const std::string& lc_name, std::string& data);
    // Switches language, reloads every fixed-key label and raises OnReload; nothing when it is current.
    static void SetLocalizationDataAndReload(const game::LocalizationData* data);
    // Switches language and loads its table, without reloading labels or raising OnReload.
    static void SetLocalizationData(const game::LocalizationData* data);
    static const game::LocalizationData* GetCurentData();
    static const std::vector<engine::AssetRef<game::LocalizationData>>* GetAllLanguages();
    // Null without a controller or when the index is outside the list.
    static const game::LocalizationData* GetLanguage(int index);
    static bool HasCustomFont(std::string& font);
    static void ClearTable();
    static bool IsLocalSetUp() { return instance != nullptr; }
    // Adds one text to the current table (the first text of a key wins).
    static bool TryAddToHash(const LocalizedString& str);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const game::LocalizationData* ChooseLanguage();
    // The index in all_languages of the language with this device code or asset id, else -1.
    int IndexOfLanguage(const std::string& code) const;
    void LoadDeafaultTable();
    void LoadNewHashTable();
    // Empties the table and fills it from the language's file; logs the entry count when it was read.
    void FillTable(Table& table, const game::LocalizationData* language);
    std::string Lookup(const std::string& key) const;
    static bool Find(const Table& table, const std::string& key, std::string& text);
};

}  // namespace game
