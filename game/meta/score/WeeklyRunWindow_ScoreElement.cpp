// A score line of the timed-run end window.
#include "game/meta/score/WeeklyRunWindow_ScoreElement.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/score/ScoreEntryData.h"

namespace game {

// Fills one row of the end window from a score line, colours first and then texts. The values are
// copied when SetUp is called, so a later change of the stack does not reach the row.
void WeeklyRunWindow_ScoreElement::Read(engine::FieldReader& r) {
    r.Field("score", score);
    r.Field("stack", stack);
    r.Field("displayName", displayName);
    r.Field("regular", regular);
    r.Field("red", red);
    r.Field("green", green);
    r.Field("special", special);
    r.Field("elemDelay", elemDelay);
}

void WeeklyRunWindow_ScoreElement::SetUp(const ScoreEntryData& line) {
    // All three texts start from the regular colour, so the rules below only need to set the
    // exceptions.
    for (engine::Text* text : {score.Get(), stack.Get(), displayName.Get()})
        if (text) text->color = regular;
    if (line.positive) {
        if (score) score->color = green;
    } else {
        if (displayName) displayName->color = red;
        if (score) score->color = red;
    }
    // Applied last so that it overrides the red name: a line that is special but not positive
    // keeps red points, with a regular name and a special stack.
    if (line.specail) {
        if (stack) stack->color = special;
        if (displayName) displayName->color = regular;
    }
    if (displayName) {
        displayName->SetText(MainLocalizationController::GetString(line.NameKey()));
        displayName->gameObject().SetActive(true);
    }
    if (score) {
        score->SetText(" : " + std::to_string(line.CurentStack * line.Value));
        score->gameObject().SetActive(true);
    }
    if (stack) {
        stack->SetText(" x" + std::to_string(line.CurentStack));
        // A stack of 0 still shows as " x0"; a negative one hides the text.
        stack->gameObject().SetActive(line.CurentStack >= 0);
    }
}

ENGINE_COMPONENT(WeeklyRunWindow_ScoreElement);

}  // namespace game
