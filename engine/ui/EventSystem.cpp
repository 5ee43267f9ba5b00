// Pointer routing: raycasts into the canvases, enter and exit, press, drag, release and click.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Each frame BeginFrame lays out the canvases, finds what lies under every pointer, and only then
// sends events, first for the mouse, then for the fingers, and ends with Navigate. The layout has
// to come first because the hit tests use the rectangles it produces. What must outlast a frame
// (hovered objects, the pressed and dragged objects, the button held) stays in the pointer's
// record in pointers_, which Hover, Press and Release update. Handlers are looked up from the hit
// object upwards, so a graphic can pass events on to a widget above it.
void CollectHits(GameObject& o, Vec2 p, std::vector<RaycastResult>& out) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->HitTest(p) && GroupStateOf(o).blocksRaycasts)
            out.push_back({&o, g});
    // Parents go in before their children and siblings in child order, which RaycastAll relies on
    // when it reverses the list. An inactive object has already returned, so its whole subtree is
    // left out.
    for (auto& child : o.children()) CollectHits(*child, p, out);
}

// Calls a handler method on the nearest handler of `object` or its parents.
template <class H, class F>
GameObject* Send(GameObject* object, F&& call) {
    GameObject* owner = nullptr;
    // A null object finds no handler, so callers may pass an empty hit; the result is then null.
    if (H* h = FindHandler<H>(object, &owner)) call(*h);
    return owner;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const World& world, Vec2 p) const {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : CanvasesInDrawOrder(world)) CollectHits(canvas->gameObject(), p, hits);
    std::reverse(hits.begin(), hits.end());  // drawn last = on top
    return hits;
}

GameObject* EventSystem::Hit(Vec2 p) const {
    // No world is known until the first BeginFrame, so nothing is hit before it.
    if (!world_) return nullptr;
    auto hits = RaycastAll(*world_, p);
    return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.hit;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that changes the selection from inside OnSelect or OnDeselect is ignored, which
    // keeps the two loops below from nesting.
    if (selecting_ || selected_.Get() == object) return;
    selecting_ = true;
    if (GameObject* old = selected_.Get())
        for (auto& c : old->components())
            if (auto* h = dynamic_cast<SelectHandler*>(c.get())) h->OnDeselect();
    // Assigned between the two loops: during OnDeselect the old object still counts as selected,
    // during OnSelect the new one does.
    selected_ = object;
    if (object)
        for (auto& c : object->components())
            if (auto* h = dynamic_cast<SelectHandler*>(c.get())) h->OnSelect();
    selecting_ = false;
}

// Compares the hit object and its parents with last frame's chain, so that only the difference
// gets events. Going from a button's label to the button itself, the label exits while the button
// and its parents hear nothing. Exits go out before enters.
void EventSystem::Hover(Pointer& p, GameObject* hit, const PointerEventData& e) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == o; });
    };
    for (auto& old : p.hovered)
        if (GameObject* o = old.Get(); o && !contains(chain, o))
            for (auto& c : o->components())
                if (auto* h = dynamic_cast<PointerExitHandler*>(c.get()); h && c->isActiveAndEnabled())
                    h->OnPointerExit(e);
    for (auto& now : chain)
        if (GameObject* o = now.Get(); o && !contains(p.hovered, o))
            for (auto& c : o->components())
                if (auto* h = dynamic_cast<PointerEnterHandler*>(c.get()); h && c->isActiveAndEnabled())
                    h->OnPointerEnter(e);
    // Replaced only now, since the enter loop above still needs the old chain.
    p.hovered = std::move(chain);
}

void EventSystem::Press(Pointer& p, GameObject* hit, PointerEventData& e) {
    p.down = true;
    p.pressPosition = e.position;
    e.pressPosition = e.position;
    GameObject* downOwner = Send<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    GameObject* clickOwner = nullptr;
    FindHandler<PointerClickHandler>(hit, &clickOwner);
    // The click handler's object is preferred to the one that took the press. If a child handles
    // only the press and its parent the click, the parent is remembered: the child gets
    // OnPointerDown, but the later OnPointerUp starts from the parent.
    p.pressed = clickOwner ? clickOwner : downOwner;
    GameObject* dragOwner = nullptr;
    FindHandler<DragHandler>(hit, &dragOwner);
    p.dragged = dragOwner;
    // Pressing selects what can be selected, and clears the selection elsewhere.
    GameObject* selectable = nullptr;
    FindHandler<SelectHandler>(hit, &selectable);
    // With no SelectHandler up the chain this is null, which clears the selection.
    SetSelectedGameObject(selectable);
}

void EventSystem::Release(Pointer& p, GameObject* hit, PointerEventData& e) {
    p.down = false;
    e.pressPosition = p.pressPosition;
    if (GameObject* pressed = p.pressed.Get()) {
        // Goes to the object that was pressed, wherever the pointer is now.
        Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        GameObject* clickOwner = nullptr;
        PointerClickHandler* click = FindHandler<PointerClickHandler>(hit, &clickOwner);
        // Pressing one button and releasing over another gives no click, while releasing over a
        // different child of the same button does.
        if (click && clickOwner == pressed) click->OnPointerClick(e);
    }
    p.pressed.Reset();
    p.dragged.Reset();
}

void EventSystem::BeginFrame(World& world) {
    world_ = &world;
    Render(world);
    if (!input_) return;

    // Every pointer's hit first: the events below and the rest of the frame's pointer-over answers use it.
    for (auto& [id, p] : pointers_) p.seen = false;
    // Creates the record of a new pointer as well, so the lookups by id further down find one with
    // its hit filled in.
    auto find = [&](int id, Vec2 position) {
        Pointer& p = pointers_[id];
        p.seen = true;
        p.hit = Hit(position);
    };
    find(-1, input_->mousePosition());
    for (const Touch& t : input_->touches()) find(t.fingerId, t.position);
    // Drops the fingers that are no longer reported, with their press and hover state. The mouse
    // is looked up every frame and so stays.
    std::erase_if(pointers_, [](const auto& kv) { return !kv.second.seen; });

    // The mouse: hover always; presses unless the left button is already a finger.
    {
        Pointer& p = pointers_[-1];
        PointerEventData e;
        e.pointerId = -1;
        e.position = input_->mousePosition();
        e.delta = e.position - p.last;
        p.last = e.position;
        GameObject* hit = p.hit.Get();
        e.hit = hit;
        Hover(p, hit, e);
        // One button at a time holds the pointer down; a drag needs a press from an earlier frame.
        if (p.down && p.dragged && e.delta != Vec2{}) {
            e.button = p.button;
            Send<DragHandler>(p.dragged.Get(), [&](DragHandler& h) { h.OnDrag(e); });
        }
        const int first = input_->mouseAsTouch ? 1 : 0;  // the right button still clicks
        // Press sets p.down, which ends the loop. While one button holds the pointer, presses of
        // the others are passed over.
        for (int b = first; b < 3 && !p.down; ++b)
            if (input_->GetMouseButtonDown(b)) {
                e.button = p.button = b;
                Press(p, hit, e);
            }
        // Comes after the press check, so a press and release within one frame still make a click.
        if (p.down && input_->GetMouseButtonUp(p.button)) {
            e.button = p.button;
            Release(p, hit, e);
        }
    }

    // Fingers (the mouse's own finger included when the mouse acts as a touch).
    for (const Touch& t : input_->touches()) {
        Pointer& p = pointers_[t.fingerId];
        PointerEventData e;
        e.pointerId = t.fingerId;
        e.position = t.position;
        e.delta = t.deltaPosition;
        GameObject* hit = p.hit.Get();
        e.hit = hit;
        // A finger only hovers while it touches; the mouse's finger leaves hovering to the mouse pointer.
        if (!t.fromMouse)
            Hover(p, t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled ? nullptr : hit, e);
        if (t.phase == TouchPhase::Began) Press(p, hit, e);
        if (t.phase == TouchPhase::Moved && p.dragged)
            Send<DragHandler>(p.dragged.Get(), [&](DragHandler& h) { h.OnDrag(e); });
        // For a real finger Hover has already run with no hit, so a widget hears OnPointerExit
        // before OnPointerUp and OnPointerClick.
        if (t.phase == TouchPhase::Ended) Release(p, hit, e);
        if (t.phase == TouchPhase::Canceled) {
            // A cancelled touch ends without OnPointerUp or a click.
            p.pressed.Reset();
            p.dragged.Reset();
            p.down = false;
        }
    }
    // Runs after the pointer events, so keys act on the selection a press has just made.
    Navigate(world);
}

void EventSystem::Render(World& world) {
    const Vec2Int screen = ScreenSize(world);
    for (Canvas* canvas : CanvasesInDrawOrder(world)) canvas->LayOut(screen);
}

}  // namespace engine
