// Dialog messages, their text keys and speakers.
#include "game/presentation/dialogs/DialogData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/Achievment.h"
#include "game/presentation/dialogs/DialogAction.h"
#include "game/presentation/dialogs/DialogTrigger.h"
#include "game/presentation/dialogs/SpeakerData_SO.h"

namespace game {

// Reads a dialog and derives from its messages what others need: the text keys and the list of
// distinct speakers. The window looks texts up with GetLcName and the localization collection
// builds its entries with the same method, so both sides agree on a key as long as they pass the
// same 0-based index.
void DialogMessage::Read(engine::FieldReader& r) {
    r.Required("speaker", speaker);
    r.Required("message", message);
}

void DialogData::TriggerActionPair::Read(engine::FieldReader& r) {
    r.Required("trigger", trigger);
    r.Field("actions", actions);
}

void DialogData::Read(engine::FieldReader& r) {
    r.Required("messages", messages);
    r.Field("triggerActionPairs", triggerActionPairs);
    r.Field("AchievemntOnDialogRead", AchievemntOnDialogRead);
}

void DialogData::Validate(engine::ContentProblems& problems) const {
    if (messages.empty()) Problem(problems, "messages", "a dialog needs at least one message");
}

std::string DialogData::GetLcName(const DialogMessage& message, int index) const {
    // Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the whole id is the name. An id
    // "story/Intro" with SpeakerName "Hero" and index 2 gives "dialog_Intro_Hero_2". Moving a
    // message or renaming its speaker therefore changes its key.
    const std::string name = id.substr(id.rfind('/') + 1);
    const std::string speaker = message.speaker ? message.speaker->SpeakerName : std::string();
    return "dialog_" + name + "_" + speaker + "_" + std::to_string(index);
}

std::vector<const SpeakerData_SO*> DialogData::Speakers() const {
    std::vector<const SpeakerData_SO*> speakers;
    // The order matters, as the window deals its boxes out by it. Messages without a speaker share
    // one null entry: speakers A, none, A give two entries.
    for (const DialogMessage& message : messages)
        if (std::find(speakers.begin(), speakers.end(), message.speaker.Get()) == speakers.end())
            speakers.push_back(message.speaker.Get());
    return speakers;
}

std::vector<LocalizedString> DialogData::OnLocalizationCollection() const {
    std::vector<LocalizedString> out;
    for (size_t i = 0; i < messages.size(); ++i)
        out.emplace_back(GetLcName(messages[i], static_cast<int>(i)), messages[i].message);
    return out;
}

std::vector<std::string> DialogData::GetLocalizationIDs() const {
    std::vector<std::string> out;
    for (const LocalizedString& text : OnLocalizationCollection()) out.push_back(text.id);
    return out;
}

ENGINE_ASSET(DialogData);

}  // namespace game
