// Help texts by step and their keys.
#include "game/run/campaign/CampaingHelpData.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/tips/LevelTipsHolder.h"

namespace game {

// Looks up a campaign's help by step and derives the text keys that the lookup's users and the
// localization share.
void CampaingHelpData::Holder::Read(engine::FieldReader& r) {
    r.Required("levelIndex", levelIndex);
    r.Field("helpText", helpText);
    r.Field("tipsHolder", tipsHolder);
}

std::string CampaingHelpData::Key(const Holder& holder) const {
    const std::string& assetId = DataAsset::id;
    // With the id "campaigns/first" and levelIndex 2 the key is "help_first_2". An id without a
    // slash is used whole, because npos + 1 wraps to 0.
    const std::string name = assetId.substr(assetId.rfind('/') + 1);
    return "help_" + name + "_" + std::to_string(holder.levelIndex);
}

const CampaingHelpData::Holder* CampaingHelpData::Find(int actionCount) const {
    // The count is one ahead of the index: levelIndex 0 matches a count of 1.
    for (const Holder& holder : helpDatas)
        if (holder.levelIndex + 1 == actionCount) return &holder;
    return nullptr;
}

std::vector<LocalizedString> CampaingHelpData::OnLocalizationCollection() const {
    std::vector<LocalizedString> out;
    for (const Holder& holder : helpDatas)
        if (!holder.helpText.empty()) out.emplace_back(Key(holder), holder.helpText);
    return out;
}

std::vector<std::string> CampaingHelpData::GetLocalizationIDs() const {
    std::vector<std::string> out;
    // Taken from the collected texts, so both lists leave out the same holders.
    for (const LocalizedString& text : OnLocalizationCollection()) out.push_back(text.id);
    return out;
}

ENGINE_ASSET(CampaingHelpData);

}  // namespace game
