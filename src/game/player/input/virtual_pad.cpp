#include "game/player/input/virtual_pad.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/systems/event_invoker.h"

namespace Kelvane {
namespace {

constexpr float STILL_DISTANCE = 0.00001f;

/// Pixels per canvas unit where the panel hangs: its own show scale left out.
float PixelsPerUnit(const RectTransform& panel) {
    const Transform* parent = panel.GetTransform().Parent();
    return parent ? parent->WorldScale().x : 1;
}

/// Before its first layout a panel has no rectangle yet, but its size says what it will be.
float HalfWidth(const RectTransform& panel) {
    const float width = panel.LocalRect().Size().x;
    return (width > 0 ? width : panel.size.x) * 0.5f;
}

/// The rectangle that the panel is laid out in: its parent element's, or its canvas's.
Rect ParentRect(const RectTransform& panel) {
    const Transform* parent = panel.GetTransform().Parent();
    if (!parent) return {};
    if (const auto* element = parent->Object().GetBehaviour<RectTransform>()) return element->LocalRect();
    const auto* canvas = parent->Object().GetBehaviour<Canvas>();
    return canvas ? canvas->RootRect() : Rect{};
}

/// Puts the panel's pivot on a screen point in the terms that its layout keeps, so that it holds from the first
/// layout of a panel that was never laid out.
void PlaceAt(RectTransform& panel, Vec2 screen) {
    const Transform* parent = panel.GetTransform().Parent();
    const Vec2 local = parent ? Vec2(parent->InverseTransformPoint(Vec3(screen, 0))) : screen;
    const Rect area = ParentRect(panel);
    const Vec2 low = area.min + area.Size() * panel.anchorMin;
    const Vec2 high = area.min + area.Size() * panel.anchorMax;
    panel.position = local - (low + (high - low) * panel.pivot);
}

}  // namespace

void VirtualPadComponent::Describe(Fields& fields) {
    fields("panel", panel);
    fields("pad", pad);
    fields("showCurve", showCurve);
}

void VirtualPadSystem::SetupEvents() {
    KeepFirst<VirtualPadComponent>(component, [](VirtualPadComponent& pad) { pad.ResetRuntimeData(); });
    gameEvent->OnInputTapPos.Add(this, &VirtualPadSystem::OnInputTapPos);
    gameEvent->OnInputReleaseTap.Add(this, &VirtualPadSystem::Hide);
}

void VirtualPadSystem::OnInputTapPos(Vec2 position) {
    if (!component || !component->panel) return;
    if (component->isShowing) {
        Move(position);
    } else {
        Show(position);
    }
}

void VirtualPadSystem::Show(Vec2 position) {
    RectTransform& panel = *component->panel;
    panel.Object().SetActive(true);
    component->isShowing = true;
    component->centre = position;
    PlaceAt(panel, position);
    if (component->pad) component->pad->position = Vec2(0);
    ShowAnimation();
    gameEvent->OnVirtualPadShowed();
}

// The knob keeps within half the panel's width; the offset is reported in halves of that width.
void VirtualPadSystem::Move(Vec2 position) {
    RectTransform& panel = *component->panel;
    const float half = HalfWidth(panel);
    const Vec2 delta = (position - component->centre) / PixelsPerUnit(panel);
    const float length = glm::length(delta);
    const Vec2 knob = length <= STILL_DISTANCE ? Vec2(0) : delta / length * std::min(length, half);
    if (component->pad) component->pad->position = knob;
    gameEvent->OnVirtualPadPos(half > 0 ? knob / half : Vec2(0));
}

void VirtualPadSystem::Hide() {
    if (!component) return;
    component->isShowing = false;
    gameEvent->OnVirtualPadHidden();
    HideAnimation();
}

void VirtualPadSystem::ShowAnimation() {
    Animate(0, 1, {});
}

void VirtualPadSystem::HideAnimation() {
    Ref<RectTransform> panel = component->panel;
    Animate(VirtualPadComponent::SHOW_DURATION, -1, [panel] {
        if (panel) panel->Object().SetActive(false);
    });
}

void VirtualPadSystem::Animate(float startTime, float direction, Action onDone) {
    if (component->handleShowEvent) gameEvent->OnRemoveInvoke(component->handleShowEvent);
    auto time = std::make_shared<float>(startTime);
    Ref<VirtualPadComponent> pad = component;
    auto isRunning = [time, direction] {
        return direction > 0 ? *time < VirtualPadComponent::SHOW_DURATION : *time > 0;
    };
    auto step = [time, direction, pad](float deltaTime) {
        *time += direction * deltaTime;
        if (!pad || !pad->panel) return;
        pad->panel->GetTransform().SetLocalScale(pad->showCurve.Evaluate(*time / VirtualPadComponent::SHOW_DURATION));
    };
    component->handleShowEvent = std::make_shared<UpdateEvent>(step, isRunning, std::move(onDone));
    gameEvent->OnUpdateInvoke(component->handleShowEvent);
}

}  // namespace Kelvane
