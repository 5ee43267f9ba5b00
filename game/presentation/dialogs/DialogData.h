// A dialog: its messages in order, each by a speaker with its default English text, the in-dialog triggers
// with the actions they run, and an optional achievement unlocked once the dialog has been read. The text
// key of message i is "dialog_" + the asset's name (its id after the last '/') + "_" + the speaker's
// SpeakerName + "_" + i.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class Achievment;
class DialogAction;
class DialogTrigger;
class SpeakerData_SO;

struct DialogMessage {
    engine::AssetRef<SpeakerData_SO> speaker;
    std::string message;  // the default English text

    void Read(engine::FieldReader& r);
};

class DialogData : public engine::DataAsset, public ILocalizationCollectable {
public:
    struct TriggerActionPair {
        engine::AssetRef<DialogTrigger> trigger;
        std::vector<engine::AssetRef<DialogAction>> actions;

        void Read(engine::FieldReader& r);
    };

    std::vector<DialogMessage> messages;
    std::vector<TriggerActionPair> triggerActionPairs;
    engine::AssetRef<Achievment> AchievemntOnDialogRead;  // may be null

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    std::string GetLcName(const DialogMessage& message, int index) const;
    // The distinct speakers of the messages, in order of first appearance.
    std::vector<const SpeakerData_SO*> Speakers() const;

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }
};

// The running dialog's place: the message shown now.
class DialogCounter {
public:
    explicit DialogCounter(const DialogData& data) : dialogData(&data) {}

    const DialogData* dialogData;
    int index = 0;

    // The message at the index, none past the end.
    const DialogMessage* GetCurent() const { return At(index); }
    // Moves on, then the message there, none past the end (the index keeps growing).
    const DialogMessage* GetNext() { return At(++index); }
    int GetIndex() const { return index; }

private:
    const DialogMessage* At(int i) const {
        return i >= 0 && i < static_cast<int>(dialogData->messages.size()) ? &dialogData->messages[i] : nullptr;
    }
};

}  // namespace game
