// ISaveLoadComponent: what the profile store calls on each record holder, in the order of its set-up.
#pragma once

namespace game {

class SaveLoadController;

class ISaveLoadComponent {
public:
    virtual ~ISaveLoadComponent() = default;

    virtual int GetOrder() const = 0;
    virtual void SetUp(SaveLoadController& store) = 0;  // assigns the key (and, for some holders, the order)
    virtual void OnAwake(SaveLoadController& store) = 0;
    virtual void OnAfterAwake(SaveLoadController& store) = 0;
    virtual void OnStart(SaveLoadController& store) = 0;
    virtual void Load_SaveData(SaveLoadController& store) = 0;
    virtual void ResetData(SaveLoadController& store) = 0;
    virtual void Save_SaveData(SaveLoadController& store) = 0;
};

}  // namespace game
