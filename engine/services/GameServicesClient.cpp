// The game-services client's delivery of answers on a later frame.
#include "engine/services/GameServicesClient.h"

namespace engine {

void GameServicesClient::BeginFrame(World&) { DeliverAnswers(); }

void GameServicesClient::DeliverAnswers() {
    // Answers posted while these run wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(posted_);
    for (auto& answer : due) answer();
}

GameServicesClient* InstallGameServices(World& world, std::shared_ptr<GameServicesClient> client) {
    GameServicesClient* raw = client.get();
    if (GameServicesClient* previous = world.Service<GameServicesClient>()) world.RemoveSystem(previous);
    world.SetService<GameServicesClient>(std::move(client));
    if (raw) world.AddSystem(raw);
    return raw;
}

}  // namespace engine
