// Hand-made tutorial levels.
#include "game/presentation/tutorial/levels/TutorialLevelHolder.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/views/Room_GM_TypeHolder.h"

namespace game {

// Reads the settings of one hand-made level and collects its room views from the scene on request.
void TutorialLevelHolder::Read(engine::FieldReader& r) {
    r.Required("levelHolder", levelHolder);
    r.Field("tutorialChapterID", tutorialChapterID);
    r.Field("OpenBookOnStart", OpenBookOnStart);
}

// Searches the hierarchy at each call and keeps no list. Without the true argument, a holder that
// is kept inactive would give no views; a holder that is not set gives an empty list.
std::vector<Room_GM_TypeHolder*> TutorialLevelHolder::GetAllRooms() const {
    return levelHolder ? levelHolder->GetComponentsInChildren<Room_GM_TypeHolder>(true)
                       : std::vector<Room_GM_TypeHolder*>{};
}

ENGINE_COMPONENT(TutorialLevelHolder);

}  // namespace game
