// Keys and gamepads on the UI: moving the selection, the selected widget's own moves, submit and cancel.
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Turns the named UI actions into steps of the selection. Navigate picks at most one direction a
// frame and calls Move, which offers it to the selected widget and otherwise looks for another
// with Neighbour, or with Topmost when nothing is selected. Both accept only widgets that pass
// IsReachable, which raycasts at the widget's centre and so depends on the world and layout set up
// by BeginFrame.
constexpr float kRepeatDelay = 0.4f;  // a held move repeats after this long
constexpr float kRepeatEvery = 0.12f;

struct MoveAction {
    const char* name;
    MoveDirection direction;
    Vec2 vector;
};
constexpr MoveAction kMoves[] = {{"UI_Up", MoveDirection::Up, {0, 1}},
                                 {"UI_Down", MoveDirection::Down, {0, -1}},
                                 {"UI_Left", MoveDirection::Left, {-1, 0}},
                                 {"UI_Right", MoveDirection::Right, {1, 0}}};

// The first enabled handler of interface H on the object itself.
template <class H>
H* OwnHandler(const GameObject& o) {
    // Parents are not searched, unlike in FindHandler: keys concern the selected object alone.
    for (auto& c : o.components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) return h;
    return nullptr;
}

Vec2 Centre(const GameObject& o) {
    const auto* rect = o.GetComponent<RectTransform>();
    if (!rect) return {};
    const Rect r = rect->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

void EventSystem::Navigate(const World& world) {
    if (!actions_) return;
    // The first active entry of kMoves wins, so while Up is held a press of Down does nothing. All
    // directions share one timer. With frames of 0.25 s it runs 0.4, 0.15, -0.1 and moves on the
    // second frame after the press.
    for (const MoveAction& m : kMoves) {
        if (actions_->GetButtonDown(m.name)) {
            repeatIn_ = kRepeatDelay;
            Move(world, m.direction);
            break;
        }
        if (actions_->GetButton(m.name)) {
            repeatIn_ -= world.time().unscaledDeltaTime;
            if (repeatIn_ <= 0) {
                repeatIn_ = kRepeatEvery;
                Move(world, m.direction);
            }
            break;
        }
    }
    if (actions_->GetButtonDown("UI_Submit")) Submit();
}

void EventSystem::Move(const World& world, MoveDirection direction) {
    GameObject* from = selected_.Get();
    // An inactive selection counts as none, so the move starts again from the topmost widget.
    if (from && !from->activeInHierarchy()) from = nullptr;
    if (from)
        if (auto* h = OwnHandler<MoveHandler>(*from); h && h->OnMove(direction)) return;
    if (Selectable* next = from ? Neighbour(world, *from, direction) : Topmost(world))
        SetSelectedGameObject(&next->gameObject());
}

void EventSystem::Submit() {
    GameObject* s = selected_.Get();
    if (!s || !s->activeInHierarchy()) return;
    if (auto* h = OwnHandler<SubmitHandler>(*s)) h->OnSubmit();
}

bool EventSystem::SendCancel() {
    GameObject* s = selected_.Get();
    if (!s || !s->activeInHierarchy()) return false;
    auto* h = OwnHandler<CancelHandler>(*s);
    return h && h->OnCancel();
}

bool EventSystem::IsReachable(const Selectable& widget) const {
    if (!widget.isActiveAndEnabled() || !widget.IsInteractable()) return false;
    const GameObject& o = widget.gameObject();
    if (!o.GetComponent<RectTransform>()) return false;
    // The topmost hit may be a child such as the widget's label, hence the walk up through the
    // parents. No hit at all means not reachable.
    for (GameObject* hit = Hit(Centre(o)); hit; hit = hit->parent())
        if (hit == &o) return true;
    return false;
}

// The reachable widget that way which lies closest to the line of the move: the one with the highest
// distance along the move over squared distance.
Selectable* EventSystem::Neighbour(const World& world, const GameObject& from, MoveDirection direction) const {
    Vec2 way;
    for (const MoveAction& m : kMoves)
        if (m.direction == direction) way = m.vector;
    const Vec2 start = Centre(from);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : world.FindObjectsOfType<Selectable>()) {
        if (&s->gameObject() == &from || !IsReachable(*s)) continue;
        const Vec2 d = Centre(s->gameObject()) - start;
        const float along = d.x * way.x + d.y * way.y;
        // Drops widgets behind or level with the start, and keeps the divisor below above zero.
        if (along < 1) continue;
        // Moving right, a widget at (100, 0) scores 100 / 10000 = 0.01 and one at (60, 60) scores
        // 60 / 7200 = 0.0083, so the straight one wins although it is farther away. On a tie the
        // first found stays.
        const float score = along / (d.x * d.x + d.y * d.y);
        if (score > bestScore) best = s, bestScore = score;
    }
    return best;
}

Selectable* EventSystem::Topmost(const World& world) const {
    Selectable* best = nullptr;
    Vec2 bestAt{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (Selectable* s : world.FindObjectsOfType<Selectable>()) {
        if (!IsReachable(*s)) continue;
        const Vec2 at = Centre(s->gameObject());
        // Centres within half a pixel in height count as one row, where the leftmost wins: (100,
        // 499.7) beats (300, 500).
        if (at.y > bestAt.y + 0.5f || (std::fabs(at.y - bestAt.y) <= 0.5f && at.x < bestAt.x)) best = s, bestAt = at;
    }
    return best;
}

}  // namespace engine
