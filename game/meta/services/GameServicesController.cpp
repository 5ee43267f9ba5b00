// Sign-in and the achievements forwarded to the game services.
#include "game/meta/services/GameServicesController.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/services/Achivement_GameService_Translator.h"

namespace game {

// Keeps a single controller alive, signs in through the world's client and forwards unlocks while
// signed in. Awake claims Instance, then Start listens for unlocks and asks for the sign-in.
// Automatic and manual results both end in ProcessAuthentication, which sets the flag that
// SignedInClient depends on.
void GameServicesController::Read(engine::FieldReader& r) {
    r.Field("ach_translator", ach_translator);
    r.Field("AchievementsController", AchievementsController);
}

void GameServicesController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
}

void GameServicesController::OnDestroy() {
    // A destroyed duplicate also comes through here and must not clear the Instance of the
    // controller that stays.
    if (Instance == this) Instance = nullptr;
}

engine::GameServicesClient* GameServicesController::Client() const {
    return world().Service<engine::GameServicesClient>();
}

engine::GameServicesClient* GameServicesController::SignedInClient() {
    return Instance && Instance->gameServicesEnabled ? Instance->Client() : nullptr;
}

void GameServicesController::Start() {
    // Keeps a duplicate that still reaches Start from listening for unlocks and signing in a
    // second time.
    if (Instance != this) return;
    if (AchievementsController)
        AchievementsController->OnNewAchievmentUnlocked.Add(*this,
                                                           [this](Achievment& a) { Request_UnlockAchievement(a); });
    engine::GameServicesClient* client = Client();
    if (!client) {
        engine::Log::Warning("Game services: no client; the game plays offline");
        return;
    }
    client->Activate();
    // The answer may arrive after this controller is destroyed; the life token then no longer
    // locks, and the dangling this is not used.
    client->Authenticate([life = LifeToken(), this](engine::SignInStatus status) {
        if (life.lock()) ProcessAuthentication(status);
    });
}

void GameServicesController::ProcessAuthentication(engine::SignInStatus status) {
    // Set before the event is raised, so a listener calling SignedInClient sees the new state. A
    // later failed sign-in turns it back to false.
    gameServicesEnabled = status == engine::SignInStatus::Success;
    GameServicesEnabledEvent.Invoke(gameServicesEnabled);
}

void GameServicesController::Request_ManualLogIn() {
    if (engine::GameServicesClient* client = Client())
        client->ManuallyAuthenticate([life = LifeToken(), this](engine::SignInStatus status) {
            if (life.lock()) ProcessAuthentication_manual(status);
        });
}

void GameServicesController::Request_UnlockAchievement(Achievment& achievment) {
    std::string id;
    // Null while signed out, in which case the unlock is dropped here and not queued for a later
    // sign-in.
    engine::GameServicesClient* client = SignedInClient();
    if (client && ach_translator && ach_translator->TryGetAchId_GameServices(&achievment, id))
        client->UnlockAchievement(id);
}

ENGINE_COMPONENT(GameServicesController);

}  // namespace game
