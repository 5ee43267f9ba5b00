// A component that records its lifecycle calls into a shared journal, for the engine's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine_tests {

// Components here append their lifecycle calls as "label:event" to one process-wide list, so a
// test can check the order of calls across objects. The list is shared by every file that includes
// this header and keeps its entries until someone clears it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
public:
    std::string label = "r";
    engine::Ref<engine::GameObject> other;
    int updates = 0, fixedUpdates = 0;

    void Read(engine::FieldReader& r) override {
        r.Field("label", label);
        r.Field("other", other);
    }

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        // The old count is compared, so only the first update is journalled; later frames just
        // raise the number.
        if (updates++ == 0) Note("update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { Journal().push_back(label + ":" + what); }
};

}  // namespace engine_tests
