/*
 * Shows short-lived panels in two stages. PopUpUISystem answers a request by taking a panel of the
 * right template from the pool, hanging it under the canvas and raising an initialize event.
 * PopUpPanelSystem answers that event by filling the panel in, then moves it along its curves each
 * frame and takes it out of play when its time is up. Spawning has to be announced before
 * initialization, because the announcement resets the panel's runtime data.
 */
#include "game/world/interface/pop_ups.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"

namespace Kelvane {

void PopUpUIComponent::Describe(Fields& fields) {
    fields("panelTemplate", panelTemplate);
    fields("panelTemplate_Calm", panelTemplate_Calm);
    fields("panelTemplate_Special", panelTemplate_Special);
    fields("panelTemplate_Message", panelTemplate_Message);
    fields("panelTemplate_Success", panelTemplate_Success);
}

void PopUpUIComponent::ResetRuntimeData() {
    // Clears away panels that are still under the canvas from before.
    for (const auto& child : owner->sceneObject->Children()) child->Destroy();
    lastSpecialPopUpSpawnedTime = 0;
}

void PopUpPanelComponent::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("titleText", titleText);
    fields("canvasGroup", canvasGroup);
    fields("animationDuration", animationDuration);
    fields("animationOpacityCurve", animationOpacityCurve);
    fields("animationScaleCurve", animationScaleCurve);
    fields("animationIncrementPosY", animationIncrementPosY);
    fields("animationIncrementPosYCurve", animationIncrementPosYCurve);
}

void PopUpPanelComponent_Special::Describe(Fields& fields) {
    // The shared fields come from the base, so a special panel is described like a plain one with
    // one more text.
    PopUpPanelComponent::Describe(fields);
    fields("upperText", upperText);
}

void PopUpUISystem::SetupEvents() {
    KeepFirst<PopUpUIComponent>(component, [](PopUpUIComponent& canvas) { canvas.ResetRuntimeData(); });
    gameEvent->OnSpawnPopUpPanel.Add(this, &PopUpUISystem::SpawnPopUpPanel_Default);
    gameEvent->OnSpawnPopUpPanel_Calm.Add(this, &PopUpUISystem::SpawnPopUpPanel_Calm);
    gameEvent->OnSpawnPopUpPanel_Special.Add(this, &PopUpUISystem::SpawnPopUpPanel_Special);
    gameEvent->OnSpawnPopUpPanel_Message.Add(this, &PopUpUISystem::SpawnPopUpPanel_Message);
    gameEvent->OnSpawnPopUpPanel_Success.Add(this, &PopUpUISystem::SpawnPopUpPanel_Success);
}

// The item pop-up stands over a pickup, whose place on the screen is known in pixels; the panel is placed in canvas
// units, which are as many pixels as the canvas is scaled to the window.
void PopUpUISystem::SpawnPopUpPanel_Default(const PopUpParameter& parameter) {
    if (!component) return;
    const Canvas* canvas = component->owner->sceneObject->GetBehaviour<Canvas>();
    PopUpParameter placed = parameter;
    // At a scale factor of 1.5, pixel 300 becomes canvas unit 200. Without a canvas the position
    // is used as it came.
    if (canvas) placed.Pos = parameter.Pos / canvas->ScaleFactor();
    SpawnPlain(component->panelTemplate, placed);
}

// The position is passed on unchanged, so callers give it in canvas units, unlike for the default
// pop-up.
void PopUpUISystem::SpawnPopUpPanel_Calm(const PopUpParameter& parameter) {
    if (component) SpawnPlain(component->panelTemplate_Calm, parameter);
}

void PopUpUISystem::SpawnPopUpPanel_Special(const PopUpParameter_Special& parameter) {
    if (!component) return;
    const auto now = static_cast<float>(Time::Now());
    // A request within the cooldown is dropped, not queued. Message and success pop-ups have no
    // such limit.
    if (now < component->lastSpecialPopUpSpawnedTime + PopUpUIComponent::COOLDOWN_DURATION) return;
    component->lastSpecialPopUpSpawnedTime = now;
    SpawnSpecial(component->panelTemplate_Special, parameter);
}

void PopUpUISystem::SpawnPopUpPanel_Message(const PopUpParameter_Special& parameter) {
    if (component) SpawnSpecial(component->panelTemplate_Message, parameter);
}

void PopUpUISystem::SpawnPopUpPanel_Success(const PopUpParameter_Special& parameter) {
    if (component) SpawnSpecial(component->panelTemplate_Success, parameter);
}

// Needs `component`, which each public handler checks first. Returns null when the pool gives
// nothing, and the callers then skip the initialization.
Entity* PopUpUISystem::Spawn(const Template<EntityComponent>& panelTemplate) {
    Entity* panel = gameEvent->OnSpawnEntityFromPool(panelTemplate);
    if (!panel) return nullptr;
    panel->transform->SetParent(component->owner->transform, false);
    // This lets PopUpPanelSystem reset the panel. Raised after the initialization, it would undo
    // the values just set.
    gameEvent->OnSpawnedEntity(*panel);
    return panel;
}

void PopUpUISystem::SpawnPlain(const Template<EntityComponent>& panelTemplate, const PopUpParameter& parameter) {
    Entity* panel = Spawn(panelTemplate);
    if (auto* plain = panel ? panel->GetComponent<PopUpPanelComponent>() : nullptr)
        gameEvent->OnInitializePopUpPanel(*plain, parameter);
}

void PopUpUISystem::SpawnSpecial(const Template<EntityComponent>& panelTemplate,
                                 const PopUpParameter_Special& parameter) {
    Entity* panel = Spawn(panelTemplate);
    if (auto* special = panel ? panel->GetComponent<PopUpPanelComponent_Special>() : nullptr)
        gameEvent->OnInitializePopUpPanel_Special(*special, parameter);
}

void PopUpPanelSystem::SetupEvents() {
    OnSpawned<PopUpPanelComponent>([](PopUpPanelComponent& panel) { panel.ResetRuntimeData(); });
    OnSpawned<PopUpPanelComponent_Special>([](PopUpPanelComponent_Special& panel) { panel.ResetRuntimeData(); });
    gameEvent->OnInitializePopUpPanel.Add(this, &PopUpPanelSystem::ShowPopUpPanel);
    gameEvent->OnInitializePopUpPanel_Special.Add(this, &PopUpPanelSystem::ShowPopUpPanel_Special);
}

void PopUpPanelSystem::ShowPopUpPanel(PopUpPanelComponent& panel, const PopUpParameter& parameter) {
    if (panel.iconImage) panel.iconImage->sprite = parameter.Icon;
    if (panel.titleText) {
        panel.titleText->text = parameter.Text;
        panel.titleText->color = parameter.TextColor;
    }
    // Kept apart from the transform, because Apply works out each frame's position from it.
    panel.spawnPos = parameter.Pos;
    panel.owner->transform->SetLocalPosition(Vec3(parameter.Pos, 0));
    panel.isShow = true;
    panel.animationTime = 0;
    // Applies the start of the curves at once. A panel from the pool would otherwise appear with
    // the scale and opacity that its last showing ended on.
    Apply(panel, 0);
}

void PopUpPanelSystem::ShowPopUpPanel_Special(PopUpPanelComponent_Special& panel,
                                              const PopUpParameter_Special& parameter) {
    if (panel.upperText) panel.upperText->text = parameter.UpperText;
    // The rest is the same as for a plain panel, which the special one derives from.
    ShowPopUpPanel(panel, parameter);
}

// Sets the panel to one moment of its animation. The height is always taken from `spawnPos`, never
// added to the current one, so frames do not pile up: a curve value of 0.5 with an increment of
// 100 puts the panel 50 above its start.
void PopUpPanelSystem::Apply(PopUpPanelComponent& panel, float ratio) {
    if (panel.canvasGroup) panel.canvasGroup->alpha = panel.animationOpacityCurve.Evaluate(ratio);
    Transform& transform = *panel.owner->transform;
    transform.SetLocalScale(panel.animationScaleCurve.Evaluate(ratio));
    const float rise = panel.animationIncrementPosYCurve.Evaluate(ratio) * panel.animationIncrementPosY;
    transform.SetLocalPosition(Vec3(panel.spawnPos.x, panel.spawnPos.y + rise, 0));
}

// Plain and special panels are held in separate groups, so both are walked; one Animate serves
// them through the base type.
void PopUpPanelSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<PopUpPanelComponentGroup>([&](auto& group) { Animate(*group.data1, deltaTime); });
    entityManager->Foreach<PopUpPanelComponentGroup_Special>([&](auto& group) { Animate(*group.data1, deltaTime); });
}

void PopUpPanelSystem::Animate(PopUpPanelComponent& panel, float deltaTime) {
    // Passes over panels that are not initialized yet or have already finished.
    if (!panel.isShow) return;
    panel.animationTime += deltaTime;
    Apply(panel, panel.animationTime / panel.animationDuration);
    if (panel.animationTime < panel.animationDuration) return;
    panel.isShow = false;
    // The last step usually overshoots, such as 1.02 seconds of 1, so the panel is set to exactly
    // the end of its curves.
    Apply(panel, 1);
    panel.owner->sceneObject->SetActive(false);
    // Comes last, since the panel is not to be touched once its removal is announced.
    gameEvent->OnRemovedEntity(*panel.owner);
}

}  // namespace Kelvane
