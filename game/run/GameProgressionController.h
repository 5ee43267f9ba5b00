// The run: the campaign's steps and the transitions between them.
//
// Minimal for now, with a plain default: StartLevel is the level step (set the board up, start its drawing,
// raise levelStarted), and the run fails when the player dies or when no level could be generated; it also
// holds the run's item catalogue. The campaign's owner completes it (steps, transitions, the run save's
// progression part).
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/IGameProgressionController.h"

namespace game {

class ItemHolder_SO;

class GameProgressionController : public engine::Component, public IGameProgressionController {
public:
    static inline GameProgressionController* Instance = nullptr;

    engine::Event<> transitionStarted;
    engine::Event<> OnRunCompleted;
    engine::Event<> OnRunFailed;
    bool startLevelOnStart = false;             // designer data: play a level as soon as the scene starts
    engine::AssetRef<ItemHolder_SO> all_items;  // the run's item catalogue

    void Read(engine::FieldReader& r) override;

    // The level step: sets a new level up on the board hub, starts its drawing and raises levelStarted.
    void StartLevel();

    void AddTransitionStartedListener(const engine::Object& owner, Listener listener) override {
        transitionStarted.Add(owner, std::move(listener));
    }
    void AddRunCompletedListener(const engine::Object& owner, Listener listener) override {
        OnRunCompleted.Add(owner, std::move(listener));
    }
    void AddRunFailedListener(const engine::Object& owner, Listener listener) override {
        OnRunFailed.Add(owner, std::move(listener));
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
