// GameServicesController: signs the player in to the game services when it starts and forwards every new
// achievement unlock to them. Kept across scene loads; the first one wins (a later copy destroys its object).
// The signed-in state is false at launch and follows each sign-in's result, automatic or asked for by the
// player; both raise GameServicesEnabledEvent. Without a client (world service) the player stays signed out.
//
//   if (engine::GameServicesClient* services = GameServicesController::SignedInClient()) ...
//   GameServicesController::GameServicesEnabledEvent.Add(*this, [this](bool signedIn) { ... });
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/GameServicesClient.h"

namespace game {

class Achievment;
class AchievementsController;
class Achivement_GameService_Translator;

class GameServicesController : public engine::Component {
public:
    static inline GameServicesController* Instance = nullptr;
    // Each sign-in's result; it outlives every controller.
    static inline engine::Event<bool> GameServicesEnabledEvent;

    bool gameServicesEnabled = false;  // signed in
    engine::AssetRef<Achivement_GameService_Translator> ach_translator;
    engine::AssetRef<game::AchievementsController> AchievementsController;

    void Read(engine::FieldReader& r) override;

    // The client while the player is signed in, else null.
    static engine::GameServicesClient* SignedInClient();
    // The world's client, signed in or not (null without one).
    engine::GameServicesClient* Client() const;

    void ProcessAuthentication(engine::SignInStatus status);
    // The player's own sign-in (the greeting's button); its result is handled as the automatic one's.
    void Request_ManualLogIn();
    void ProcessAuthentication_manual(engine::SignInStatus status) { ProcessAuthentication(status); }
    // Forwards a new unlock when signed in and the translator knows the achievement.
    void Request_UnlockAchievement(Achievment& achievment);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
