// The behaviours of the score lines:
// - ScoreBehaviour_RunWin: the run is won: stack 1, positive, special.
// - ScoreBehaviour_RoomUnlock: each secret room found: stack + 1.
// - ScoreBehaviour_Combo: each secret room found while the player's room-reward combo is at its most: stack + 1.
// - ScoreBehaviour_FastFinish: the run is won within the period run's time limit L: value L - t (the play
//   time t, rounded to the nearest integer, ties to even), stack 1, positive, special; later: value 0, plain.
//   The limit is the run's own, weekly or daily.
// - ScoreBehaviour_NoDamage: a heart lost: stack 0, plain; the run lost: stack 0.
// - ScoreBehaviour_NoItems: an item other than the pickaxe gained, or the run lost: stack 0, plain.
#pragma once

#include <string>

#include "game/meta/score/ScoreEntryData.h"

namespace game {

// A behaviour whose listeners are owned by itself: UnSubscribeEnrtry removes them all.
class OwnedScoreBehaviour : public ScoreEntryBehaviourBase {
public:
    void UnSubscribeEnrtry(MainGameLevelMapController* main, GameProgressionController* progression,
                           Player* player) override;
};

class ScoreBehaviour_RunWin : public OwnedScoreBehaviour {
public:
    void SubscribeEntry(MainGameLevelMapController* main, GameProgressionController* progression,
                        Player* player) override;
};

class ScoreBehaviour_RoomUnlock : public OwnedScoreBehaviour {
public:
    void SubscribeEntry(MainGameLevelMapController* main, GameProgressionController* progression,
                        Player* player) override;
};

class ScoreBehaviour_Combo : public OwnedScoreBehaviour {
public:
    Player* player = nullptr;

    void SubscribeEntry(MainGameLevelMapController* main, GameProgressionController* progression,
                        Player* player) override;
};

class ScoreBehaviour_FastFinish : public OwnedScoreBehaviour {
public:
    void SubscribeEntry(MainGameLevelMapController* main, GameProgressionController* progression,
                        Player* player) override;
    // The line for a run won after `seconds` with a limit of `limit` seconds.
    static void Score(ScoreEntryData& line, double seconds, double limit);
};

class ScoreBehaviour_NoDamage : public OwnedScoreBehaviour {
public:
    void SubscribeEntry(MainGameLevelMapController* main, GameProgressionController* progression,
                        Player* player) override;
};

class ScoreBehaviour_NoItems : public OwnedScoreBehaviour {
public:
    std::string pickaxe = "Pickaxe";  // the Name of the item that does not count

    void Read(engine::FieldReader& r) override;
    void SubscribeEntry(MainGameLevelMapController* main, GameProgressionController* progression,
                        Player* player) override;
};

}  // namespace game
