/*
 * Holds the data side of a health: its described fields, the reset that starts each life, and the
 * values derived from the counters. The first reset records every listed renderer's colour and
 * mesh, and later resets write them back, so a reused entity looks as it did at first. Both kinds
 * of mesh record sort their renderer into a skinned or a plain pointer, and the free helpers read
 * and write the mesh through whichever is set. Apart from the reset, nothing here changes the
 * health value.
 */
#include "game/combat/health/health.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/saturate.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/systems/event_invoker.h"
#include "game/combat/health/health_bar.h"

namespace Kelvane {
namespace {

/// The renderer's own value, which starts as the material's own.
Color ColorOf(const Engine::Renderer& renderer, const std::string& name) {
    // These two names have fields of their own in the property block; other names are looked up,
    // and one that is not found counts as white.
    if (name == "_Color") return renderer.properties.tint;
    if (name == "_EmissionColor") return renderer.properties.emission;
    const Vec4* value = renderer.properties.Find(name);
    return value ? Color{value->x, value->y, value->z, value->w} : WHITE;
}

/// A skinned renderer, or else a plain mesh renderer, or neither.
void Resolve(Engine::Renderer* renderer, Ref<Engine::SkinnedMeshRenderer>& skinned, Ref<Engine::MeshRenderer>& plain,
             bool& isSkinned) {
    // The plain cast is tried only after the skinned one fails, so at most one pointer is set. A
    // null renderer leaves both null, since a dynamic_cast of null gives null.
    skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer);
    plain = skinned ? nullptr : dynamic_cast<Engine::MeshRenderer*>(renderer);
    isSkinned = skinned != nullptr;
}

Engine::Mesh* MeshOf(Engine::SkinnedMeshRenderer* skinned, Engine::MeshRenderer* plain) {
    if (skinned) return skinned->mesh;
    return plain ? plain->mesh : nullptr;
}

void ShowMesh(Engine::SkinnedMeshRenderer* skinned, Engine::MeshRenderer* plain, Engine::Mesh* mesh) {
    if (skinned) {
        skinned->mesh = mesh;
    } else if (plain) {
        plain->mesh = mesh;
    }
}

}  // namespace

// Must run before the first tint or mesh swap, because what is read here is what Reset later
// restores.
HealthComponent::MeshRuntime::MeshRuntime(Engine::Renderer& renderer, const std::string& colorPropertyName)
    : Renderer(&renderer), InitialColor(ColorOf(renderer, colorPropertyName)) {
    Resolve(&renderer, SkinnedMesh, MeshFilter, IsSkinnedMesh);
    InitialMesh = MeshOf(SkinnedMesh, MeshFilter);
}

void HealthComponent::MeshRuntime::SetMesh(Engine::Mesh* mesh) {
    ShowMesh(SkinnedMesh, MeshFilter, mesh);
}

void HealthComponent::MeshRuntime::Reset(const std::string& colorPropertyName) {
    if (Renderer) Renderer->properties.SetColor(colorPropertyName, InitialColor);
    SetMesh(InitialMesh);
}

void HealthComponent::MeshHealthBelow::Describe(Fields& fields) {
    fields("healthBelow", healthBelow);
    fields("mesh", mesh);
}

void HealthComponent::MeshHealthRatio::Describe(Fields& fields) {
    fields("renderer", renderer);
    fields("meshesByHealth", meshesByHealth);
}

void HealthComponent::MeshHealthRatio::Init() {
    Resolve(renderer, SkinnedMesh, MeshFilter, IsSkinnedMesh);
}

void HealthComponent::MeshHealthRatio::SetMesh(Engine::Mesh* mesh) {
    // With neither pointer set, MeshOf gives null and ShowMesh does nothing, so an unresolved
    // renderer is harmless here.
    if (MeshOf(SkinnedMesh, MeshFilter) != mesh) ShowMesh(SkinnedMesh, MeshFilter, mesh);
}

void HealthComponent::Describe(Fields& fields) {
    fields("isSaveable", isSaveable);
    fields("id", id);
    fields("useAnalyticsCustomEvent", useAnalyticsCustomEvent);
    fields("canInitiallyBeDamaged", canInitiallyBeDamaged);
    fields("removeEntityWhenDied", removeEntityWhenDied);
    fields("baseMaxHealth", baseMaxHealth);
    fields("canBeKnockbacked", canBeKnockbacked);
    fields("hvTypes", hvTypes);
    fields("rigidbody", rigidbody);
    fields("model", model);
    fields("modelAfterDied", modelAfterDied);
    fields("meshes", meshes);
    fields("meshByHealth", meshByHealth);
    fields("colliders", colliders);
    fields("isInitiallyShowHealthBar", isInitiallyShowHealthBar);
    fields("healthBarTemplate", healthBarTemplate);
    fields("healthBarPos", healthBarPos);
    fields("sceneEvent_OnDied", sceneEvent_OnDied);
    fields("animator", animator);
    fields("colorPropertyName", colorPropertyName);
    fields("damagedColor", damagedColor);
    fields("damagedColorTransitionDuration", damagedColorTransitionDuration);
    fields("damagedScaleCurve", damagedScaleCurve);
    fields("damagedVFXTemplate", damagedVFXTemplate);
    fields("damagedVFXPos", damagedVFXPos);
    fields("healVFXTemplate", healVFXTemplate);
    fields("splitAnimationTemplate", splitAnimationTemplate);
    fields("dieVFXTemplate", dieVFXTemplate);
    fields("dieVFXPosition", dieVFXPosition);
    fields("diedSFX", diedSFX);
    fields("colorResurrected", colorResurrected);
    fields("ressurectedAnimationCooldownDuration", ressurectedAnimationCooldownDuration);
    fields("ressurectedAnimationDuration", ressurectedAnimationDuration);
    fields("ressurectedScaleCurveY", ressurectedScaleCurveY);
    fields("ressurectedScaleCurveXZ", ressurectedScaleCurveXZ);
    fields("ressurectedVFXTemplate", ressurectedVFXTemplate);
    fields("ressurectedVFXPos", ressurectedVFXPos);
}

void HealthComponent::ResetRuntimeData() {
    // The records are built once. Building them again on a later life could take a leftover hit
    // tint or a swapped mesh for the initial look.
    if (!isInitialized) {
        isInitialized = true;
        for (const Ref<Engine::Renderer>& renderer : meshes) {
            // A null entry gets no record, so an index into meshRuntime need not match the same
            // index in meshes.
            if (renderer) meshRuntime.emplace_back(*renderer, colorPropertyName);
        }
    } else {
        for (MeshRuntime& runtime : meshRuntime) runtime.Reset(colorPropertyName);
    }
    for (MeshHealthRatio& ratio : meshByHealth) ratio.Init();

    isDead = false;
    canBeDamaged = canInitiallyBeDamaged;
    if (model) model->Object().SetActive(true);
    for (const Ref<Engine::Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }

    upgradedMaxHealth = 0;
    // The bonus was zeroed just above, so the base value is also the current maximum and a
    // positive base starts at ratio 1.
    currentHealth = baseMaxHealth;

    // Starts the short immunity: a reset at time 10 ignores such damage until 10.5.
    lastDamagedTime = Time::Now();
    canUseAnimator = true;
    healthBar = nullptr;
    // Handlers from the previous life go here, so reactions for the new life have to be added
    // after the reset.
    OnDamaged.Clear();
    OnDied.Clear();
    OnResurrected.Clear();
}

int HealthComponent::CurrentMaxHealth() const {
    // Two large values stop at the integer limit instead of wrapping to a negative maximum.
    return SaturatingAdd(baseMaxHealth, upgradedMaxHealth);
}

float HealthComponent::HealthRatio() const {
    const int max = CurrentMaxHealth();
    // The cast comes before the division: 30 of 120 gives 0.25, where integers would give 0. The
    // result is not clamped, so health above the maximum gives more than 1.
    return max > 0 ? static_cast<float>(currentHealth) / static_cast<float>(max) : 0.0f;
}

bool HealthComponent::IsTemporarilyImmune() const {
    // The comparison is strict, so immunity has ended at exactly 0.5 seconds. A lastDamagedTime in
    // the future lengthens it: 12 means immune until 12.5.
    return Time::Now() < lastDamagedTime + IMMUNITY_COOLDOWN_DURATION;
}

}  // namespace Kelvane
