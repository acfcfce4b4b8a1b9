#include "game/combat/staged_scenes.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/graphics/material.h"
#include "game/flow/game_manager.h"

namespace Kelvane {

void Test_AttackPlayer_Boss::Describe(Fields& fields) {
    fields("animator", animator);
}

void Ads_DelayEnableVCam::Describe(Fields& fields) {
    fields("delay", delay);
}

void Ads_DisableNavigationAgentOnEnter::Describe(Fields& fields) {
    fields("forceDownPower", forceDownPower);
}

void Ads_ForceHealthToOne::Describe(Fields& fields) {
    fields("currentHealth", currentHealth);
}

void Ads_RotateSkybox::Describe(Fields& fields) {
    fields("skybox", skybox);
    fields("delay", delay);
    fields("rotationSpeed", rotationSpeed);
    fields("skyboxColor", skyboxColor);
    fields("skyboxColorLerpSpeed", skyboxColorLerpSpeed);
    fields("rotateSelf", rotateSelf);
}

}  // namespace Kelvane
