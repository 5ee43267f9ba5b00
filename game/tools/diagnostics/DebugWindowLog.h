// DebugWindowLog: an on-screen log text for developer probes (the leaderboard test writes its results here).
// Log(message) appends the message and a line break to the newest log's text, showing the text when it is
// hidden; without a log or a text nothing happens.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class DebugWindowLog : public engine::Component {
public:
    static inline DebugWindowLog* instance = nullptr;  // the newest log to wake

    engine::Ref<engine::Text> windowText;  // own object's text when not set

    void Read(engine::FieldReader& r) override;

    static void Log(const std::string& message);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
