/*
 * Counts a timer down on each component of the group and switches its object off once the time has
 * run out; the spawn handler refills the timer, so a reused object starts again with its full
 * duration.
 */
#include "framework/systems/auto_disable.h"

#include "engine/content/fields.h"

namespace Zentho {

void AutoDisableComponent::Describe(Fields& fields) {
    fields("duration", duration);
    fields("nullifyParent", nullifyParent);
}

void AutoDisableSystem::SetupEvents() {
    OnSpawned<AutoDisableComponent>([](AutoDisableComponent& component) { component.ResetRuntimeData(); });
}

void AutoDisableSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<AutoDisableComponentGroup>([this, deltaTime](AutoDisableComponentGroup& member) {
        AutoDisableComponent& component = *member.data1;
        component.cooldown -= deltaTime;
        // The limit is strict: a cooldown of exactly 0 lasts one more frame, so a duration of 0
        // ends at the first update with a positive time step.
        if (component.cooldown < 0) Disable(component);
    });
}

void AutoDisableSystem::Disable(AutoDisableComponent& component) {
    if (component.nullifyParent) component.owner->transform->SetParent(nullptr);
    component.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*component.owner);
}

}  // namespace Zentho
