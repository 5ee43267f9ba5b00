// The installed generation context.
#include "game/generation/settings/GenerationContext.h"

namespace game {

namespace {
const GenerationContext kPlainContext;
const GenerationContext* current = nullptr;
engine::World* currentWorld = nullptr;
}  // namespace

const GenerationContext& GenerationContext::Current() {
    return current ? *current : kPlainContext;
}

engine::World* GenerationContext::CurrentWorld() {
    return currentWorld;
}

// The initialisers save the installed pair before the body overwrites it, so scopes nest: ending
// an inner scope brings back what the outer one installed. The context is kept by address and must
// outlive the scope.
GenerationScope::GenerationScope(const GenerationContext& context, engine::World* world)
    : previousContext_(current), previousWorld_(currentWorld) {
    current = &context;
    currentWorld = world;
}

GenerationScope::~GenerationScope() {
    current = previousContext_;
    currentWorld = previousWorld_;
}

}  // namespace game
