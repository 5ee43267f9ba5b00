// The wallet's small widgets: a counter that shows one currency (and registers with the scene's window
// manager, which can show, hide and find counters by currency), a button that spends a price of one
// currency, and the component by which a window shows only the counters it needs while it is open.
//
//   {"type": "CurencyUICounter", "currency": "reviveTockens", "counter": "Count"}   // "currency": its type
//   {"type": "SpendCurrencyButton", "curency": "reviveTockens", "Ammount": 1, "AmmountText": "Price",
//    "curencySpriteId": 4}
//   {"type": "OpenCurrencyCounter", "currencyToOpen": ["money"], "openOnStart": true, "closeOnEnd": true}
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/wallet/MainCurencyController.h"

namespace game {

class MainMobileGameUIManager;

class CurencyUICounter : public engine::Component {
public:
    MainCurencyController::CurencyType type = MainCurencyController::CurencyType::money;  // "currency"
    engine::Ref<engine::Text> counter;  // a counter without it does nothing
    int maxCount = 999999;              // larger values show as "999999+"
    bool isSubCounter = false;          // not registered with the window manager

    void Read(engine::FieldReader& r) override;
    // Shows the wallet's count when `t` is this counter's currency.
    void UpdateUI(MainCurencyController::CurencyType t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MainMobileGameUIManager* manager_ = nullptr;
};

class SpendCurrencyButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // own object's
    engine::Event<> OnSpendSuccess;
    MainCurencyController::CurencyType curency = MainCurencyController::CurencyType::money;
    int Ammount = 0;
    engine::Ref<engine::Text> AmmountText;  // optional
    int curencySpriteId = -1;               // the currency's inline sprite; -1: none
    int cashedAmmount = 0;                  // the last amount spent

    void Read(engine::FieldReader& r) override;

    // Spends the price and raises OnSpendSuccess; with too little in the wallet nothing happens.
    void OnClick();
    // The price label: "3 <sprite=4>".
    void SetText();
    void SetAmmount(int newAmmount);
    // Gives the last amount spent back.
    void RefundLast();

protected:
    void Awake() override;
    void Start() override;
};

class OpenCurrencyCounter : public engine::Component {
public:
    using CurencyType = MainCurencyController::CurencyType;

    std::vector<CurencyType> currencyToOpen;
    bool openOnStart = true, closeOnEnd = true;
    std::vector<CurencyType> savedCounters;  // the counters visible before the window opened
    std::vector<CurencyType> allTypes{CurencyType::money, CurencyType::reviveTockens, CurencyType::itemBoxes};

    void Read(engine::FieldReader& r) override;

    // Hides every counter but this window's (keeping which were visible), and shows the window's.
    void OpenCurencyCounters();
    // Hides the window's counters and shows the ones that were visible before.
    void CloseCurencyCounters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
