// GamePlayOptions: the holder of the "GamePlayOptions" record (gameplay and accessibility switches), read by
// every part of the game through its static record `data`.
//
// Minimal for now: the static record with its defaults, so that its readers (the board's drawing) exist
// before the holder that loads and saves it with the profile; the options' owner completes it.
#pragma once

#include "game/foundation/profile/ProfileRecords.h"

namespace game {

class GamePlayOptions {
public:
    static inline GamePlayOptionSaveData data;  // the record every reader uses
};

}  // namespace game
