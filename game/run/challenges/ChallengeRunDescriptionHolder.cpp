// The challenges' description texts.
#include "game/run/challenges/ChallengeRunDescriptionHolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Gives each description entry a text key made from its position and finds the key that belongs to
// a challenge. Collection, id list and lookup all build keys with Key, so they agree with one
// another, but inserting or moving an entry changes the keys of the entries it shifts.
void ChallengeRunDescriptionHolder::ChallengeDescriptionData::Read(engine::FieldReader& r) {
    r.Required("challenge", challenge);
    r.Required("text", text);
}

void ChallengeRunDescriptionHolder::Read(engine::FieldReader& r) {
    r.Required("datas", datas);
}

std::vector<LocalizedString> ChallengeRunDescriptionHolder::OnLocalizationCollection() const {
    std::vector<LocalizedString> texts;
    for (size_t i = 0; i < datas.size(); ++i) texts.push_back({Key(i), datas[i].text});
    return texts;
}

std::vector<std::string> ChallengeRunDescriptionHolder::GetLocalizationIDs() const {
    std::vector<std::string> keys;
    for (size_t i = 0; i < datas.size(); ++i) keys.push_back(Key(i));
    return keys;
}

std::string ChallengeRunDescriptionHolder::GetLocalizationId(const ChallengeRunData* challenge) const {
    if (!challenge) return {};
    // Compares names, not pointers, so another asset with the same Name finds the text too.
    // Entries without a challenge are passed over but still count in the index.
    for (size_t i = 0; i < datas.size(); ++i)
        if (datas[i].challenge && datas[i].challenge->Name == challenge->Name) return Key(i);
    return {};
}

ENGINE_ASSET(ChallengeRunDescriptionHolder);

}  // namespace game
