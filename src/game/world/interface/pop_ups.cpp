#include "game/world/interface/pop_ups.h"

#include "engine/content/fields.h"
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
    PopUpPanelComponent::Describe(fields);
    fields("upperText", upperText);
}

}  // namespace Kelvane
