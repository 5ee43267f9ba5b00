// The currency counters, the spend button and the window's choice of counters.
#include "game/presentation/ui/CurrencyWidgets.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/ui/MainMobileGameUIManager.h"

namespace game {

// --- CurencyUICounter ---

void CurencyUICounter::Read(engine::FieldReader& r) {
    r.Field("currency", type);
    r.Field("counter", counter);
    r.Field("maxCount", maxCount);
    r.Field("isSubCounter", isSubCounter);
}

void CurencyUICounter::Start() {
    if (!counter) return;
    // Kept so that OnDestroy can leave the same list this counter joined.
    manager_ = MainMobileGameUIManager::Instance;
    if (!isSubCounter && manager_) manager_->curencyUICounters.emplace_back(this);
    MainCurencyController::CurencyChanged.Add(*this, [this](MainCurencyController::CurencyType t) { UpdateUI(t); });
    // The listener hears only of changes, so the first value is written here; passing the
    // counter's own type gets it past the filter in UpdateUI.
    UpdateUI(type);
}

void CurencyUICounter::OnDestroy() {
    // The manager may be gone first (a scene unloads all at once): it is asked only while it is the scene's.
    if (manager_ && manager_ == MainMobileGameUIManager::Instance) {
        auto& list = manager_->curencyUICounters;
        // Matches by object, so a sub-counter, which never joined the list, removes nothing.
        list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& c) { return c.Get() == this; }),
                   list.end());
    }
}

void CurencyUICounter::UpdateUI(MainCurencyController::CurencyType t) {
    if (t != type || !counter) return;
    const MainCurencyController* wallet = MainCurencyController::Instance;
    const int value = wallet ? wallet->GetCurency(type) : 0;
    // The limit itself still shows in full: with maxCount 999, a value of 999 gives "999" and 1000
    // gives "999+". Without a wallet the counter shows 0.
    counter->SetText(value > maxCount ? std::to_string(maxCount) + "+" : std::to_string(value));
}

// --- SpendCurrencyButton ---

void SpendCurrencyButton::Read(engine::FieldReader& r) {
    r.Field("button", button);
    r.Field("curency", curency);
    r.Field("Ammount", Ammount);
    r.Field("AmmountText", AmmountText);
    r.Field("curencySpriteId", curencySpriteId);
}

void SpendCurrencyButton::Awake() {
    // A button named in the data is kept; the one on this object is only the fallback.
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.Add(*this, [this] { OnClick(); });
}

void SpendCurrencyButton::Start() {
    SetText();
}

void SpendCurrencyButton::OnClick() {
    if (!isActiveAndEnabled()) return;  // a button switched off sells nothing
    MainCurencyController* wallet = MainCurencyController::Instance;
    if (!wallet || !wallet->HasEnogh(Ammount, curency)) return;
    // Stored before the wallet changes and the event is raised, so a listener can call SetAmmount
    // or RefundLast and the refund still equals what was paid.
    cashedAmmount = Ammount;
    wallet->RemoveCurency(Ammount, curency);
    OnSpendSuccess.Invoke();
}

void SpendCurrencyButton::SetText() {
    if (!AmmountText) return;
    std::string text = std::to_string(Ammount);
    // Sprite 0 is a valid id, so only -1 leaves the bare number.
    if (curencySpriteId != -1) text += " <sprite=" + std::to_string(curencySpriteId) + ">";
    AmmountText->SetText(text);
}

void SpendCurrencyButton::SetAmmount(int newAmmount) {
    Ammount = newAmmount;
    SetText();
}

// Pays back cashedAmmount and not Ammount, since the price may have changed after the purchase.
// The amount is kept afterwards, so call this at most once per purchase; before the first purchase
// it adds 0.
void SpendCurrencyButton::RefundLast() {
    if (MainCurencyController* wallet = MainCurencyController::Instance) wallet->AddCurency(cashedAmmount, curency);
}

// --- OpenCurrencyCounter ---

void OpenCurrencyCounter::Read(engine::FieldReader& r) {
    r.Field("currencyToOpen", currencyToOpen);
    r.Field("openOnStart", openOnStart);
    r.Field("closeOnEnd", closeOnEnd);
}

void OpenCurrencyCounter::OnEnable() {
    if (openOnStart) OpenCurencyCounters();
}

void OpenCurrencyCounter::OnDisable() {
    if (closeOnEnd) CloseCurencyCounters();
}

void OpenCurrencyCounter::OpenCurencyCounters() {
    // Must be read before the loops below change what is visible. If money and itemBoxes are
    // showing and the window wants reviveTockens, those two are saved here and only reviveTockens
    // stays on screen.
    savedCounters = MainMobileGameUIManager::GetActiveCyrencyWindowTypes();
    // Only the currencies in allTypes are hidden; a counter of a currency not listed there stays
    // as it was.
    for (CurencyType t : allTypes) MainMobileGameUIManager::HideCurencyCounter(t);
    for (CurencyType t : currencyToOpen) MainMobileGameUIManager::ShowCurencyCounter(t);
}

void OpenCurrencyCounter::CloseCurencyCounters() {
    // Hiding comes before restoring, so a currency that is both in the window's list and in the
    // saved one ends up visible. In the reverse order it would disappear when the window closes.
    for (CurencyType t : currencyToOpen) MainMobileGameUIManager::HideCurencyCounter(t);
    for (CurencyType t : savedCounters) MainMobileGameUIManager::ShowCurencyCounter(t);
}

ENGINE_COMPONENT(CurencyUICounter);
ENGINE_COMPONENT(SpendCurrencyButton);
ENGINE_COMPONENT(OpenCurrencyCounter);

}  // namespace game
