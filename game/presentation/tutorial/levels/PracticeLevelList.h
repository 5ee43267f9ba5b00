// The practice scene's choice of kind: one button a practised kind (made from `entryTemplate` under the
// list: the kind's icon and name), which plays that kind's level; the kind being played is marked.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class MainPracticeController;

class PracticeLevelList : public engine::Component {
public:
    engine::Ref<MainPracticeController> practice;  // the scene's when not set
    engine::TemplateRef entryTemplate;  // a Button with the children "Icon" (Image) and "Name" (Text)
    float spacing = 64;                 // between two entries, downwards

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;

private:
    void MarkChosen(int index);
    std::vector<engine::Ref<engine::GameObject>> entries_;
};

}  // namespace game
