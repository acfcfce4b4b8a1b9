/*
 * Sends the frame's pointer events to the interface. `HitInterface` tries canvases from the
 * topmost down, and `TargetAt` climbs from the graphic hit to the object that listens. `Press`,
 * `Move` and `Release` keep the hovered, pressed and dragged objects in one process-wide
 * `InterfacePointer`, and `Tell` calls the hook on that object's active targets. A press that has
 * begun to drag a scroll view no longer counts as a click.
 */
#include "engine/ui/interface_input.h"

#include "engine/core/process_wide.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

/// How far a press may travel before it becomes a drag of the scroll view under it, in pixels.
constexpr float DRAG_THRESHOLD = 12;

// `pressed` may be null while `isDown` is true: a press on a graphic without a target can still
// start a drag.
struct InterfacePointer {
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<ScrollView> dragged;
    Vec2 pressedAt{0};
    Vec2 lastPosition{0};
    bool isDown = false;
};

/// Where the screen point falls on the canvas's plane, in world space.
std::optional<Vec3> OnCanvasPlane(const Canvas& canvas, Vec2 screen) {
    if (canvas.space == Canvas::Space::Screen) return Vec3(screen, 0);
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    const Vec3 normal = canvas.GetTransform().Forward();
    const float facing = glm::dot(ray.direction, normal);
    // The ray runs along the plane and has no single crossing.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(canvas.GetTransform().Position() - ray.origin, normal) / facing;
    // The plane lies behind the ray's start.
    if (distance < 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

std::optional<InterfaceHit> HitCanvas(Canvas& canvas, Vec2 screen) {
    const std::optional<Vec3> point = OnCanvasPlane(canvas, screen);
    if (!point) return std::nullopt;
    std::optional<InterfaceHit> topmost;
    // Later in drawing order is on top.
    ForEachElement(canvas, [&](SceneObject& object, const ElementState& state) {
        // The clip is in world units, which on a screen canvas are pixels, so the screen point is
        // compared as it is.
        if (!state.blocksRaycasts || !state.IsInsideClip(screen)) return;
        for (const auto& behaviour : object.Behaviours()) {
            auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
            if (graphic && graphic->IsEnabled() && graphic->raycastTarget && graphic->Rectangle() &&
                graphic->Rectangle()->ContainsWorldPoint(*point)) {
                topmost = InterfaceHit{&canvas, graphic, state};
            }
        }
    });
    return topmost;
}

bool HasTarget(const SceneObject& object) {
    for (const auto& behaviour : object.Behaviours()) {
        if (dynamic_cast<PointerTarget*>(behaviour.get()) && behaviour->IsActiveAndEnabled()) return true;
    }
    return false;
}

/// The object that hears of the pointer at that point: the nearest with a target at or above what it hit.
SceneObject* TargetAt(Vec2 screen) {
    const std::optional<InterfaceHit> hit = HitInterface(screen);
    // What ignores the pointer still blocks it: the search does not go on to what lies beneath.
    if (!hit || !hit->state.interactable) return nullptr;
    const SceneObject& top = hit->canvas->Object();
    for (SceneObject* object = &hit->graphic->Object(); object; object = object->Parent()) {
        if (HasTarget(*object)) return object;
        if (object == &top) break;
    }
    return nullptr;
}

template <class Hook>
void Tell(SceneObject* object, Hook hook) {
    if (!object) return;
    // Gathered before the calls, as a hook may change the object's behaviours during the loop;
    // each is checked again just before its turn.
    std::vector<Ref<PointerTarget>> targets;
    for (const auto& behaviour : object->Behaviours()) {
        if (auto* target = dynamic_cast<PointerTarget*>(behaviour.get())) targets.emplace_back(target);
    }
    for (const Ref<PointerTarget>& target : targets) {
        if (target && target->IsActiveAndEnabled()) ((*target).*hook)();
    }
}

void Hover(InterfacePointer& pointer, SceneObject* now) {
    if (now == pointer.hovered.Get()) return;
    SceneObject* before = pointer.hovered;
    pointer.hovered = now;
    Tell(before, &PointerTarget::OnPointerExit);
    Tell(now, &PointerTarget::OnPointerEnter);
}

void Press(InterfacePointer& pointer, Vec2 at) {
    pointer.isDown = true;
    pointer.pressed = TargetAt(at);
    pointer.pressedAt = at;
    pointer.dragged = nullptr;
    Tell(pointer.pressed, &PointerTarget::OnPointerDown);
}

void Move(InterfacePointer& pointer, Vec2 at) {
    Hover(pointer, TargetAt(at));
    const bool isPressed = pointer.isDown;
    if (isPressed && !pointer.dragged && glm::distance(at, pointer.pressedAt) > DRAG_THRESHOLD) {
        // Looks where the press began, not where the pointer is now, which may have left the
        // scroll view.
        const std::optional<InterfaceHit> hit = HitInterface(pointer.pressedAt);
        pointer.dragged = hit ? hit->graphic->Object().GetBehaviourInParents<ScrollView>() : nullptr;
        // Makes up the whole way since the press: from 100 to 115 drags by 15, then on to 120 by
        // 5.
        if (pointer.dragged) pointer.dragged->Drag(at - pointer.pressedAt);
    } else if (isPressed && pointer.dragged) {
        pointer.dragged->Drag(at - pointer.lastPosition);
    }
    pointer.lastPosition = at;
}

void Release(InterfacePointer& pointer, Vec2 at) {
    pointer.isDown = false;
    // Cleared before the hooks run, while the copy serves the click below.
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    Tell(pressed, &PointerTarget::OnPointerUp);
    // A click needs the press and the release on the same target and no drag in between; `dragged`
    // is cleared only after this test.
    if (pressed && !pointer.dragged && TargetAt(at) == pressed.Get()) Tell(pressed, &PointerTarget::OnPointerClick);
    pointer.dragged = nullptr;
}

}  // namespace

std::optional<InterfaceHit> HitInterface(Vec2 screen) {
    for (Canvas* canvas : Canvas::TopmostFirst()) {
        if (std::optional<InterfaceHit> hit = HitCanvas(*canvas, screen)) return hit;
    }
    return std::nullopt;
}

bool IsOverInterface(Vec2 screen) {
    // Also true over graphics that are not interactable or have no target.
    return HitInterface(screen).has_value();
}

void DispatchPointerToInterface() {
    InterfacePointer& pointer = ProcessWide<InterfacePointer>();
    // Events are taken one by one, so a press and release within one frame still make a click.
    for (const PointerEvent& event : Pointer::Get().FrameEvents()) {
        switch (event.kind) {
            case PointerEvent::Kind::Press: Press(pointer, event.position); break;
            case PointerEvent::Kind::Move: Move(pointer, event.position); break;
            case PointerEvent::Kind::Release: Release(pointer, event.position); break;
        }
    }
}

}  // namespace Engine
