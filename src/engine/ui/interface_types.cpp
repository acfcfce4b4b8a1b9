/*
 * Binds type names to C++ classes in the registry it is given, along with the file locations of
 * two asset kinds and a few operations that can be called by name. The strings are the contract
 * with data: renaming one here breaks the data that uses it, while renaming the class does not.
 */
#include "engine/ui/interface_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/world_sprite_renderer.h"

namespace Engine {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.AddAssetFolder<Sprite>("sprites", ".svg");
    types.AddAssetFolder<Font>("fonts");
    types.AddBehaviour<Canvas>("Canvas");
    types.AddBehaviour<RectTransform>("RectTransform");
    types.AddBehaviour<CanvasGroup>("CanvasGroup");
    types.AddBehaviour<RectMask>("RectMask");
    types.AddBehaviour<RowLayout>("RowLayout");
    types.AddBehaviour<ColumnLayout>("ColumnLayout");
    types.AddBehaviour<GridLayout>("GridLayout");
    // The target is a plain field, so a small lambda stands in for a setter; the template argument
    // is the type of the operation's one value.
    types.AddBehaviour<Image>("Image").Operation<float>("SetFillAmount",
                                                        [](Image& image, float amount) { image.fillAmount = amount; });
    types.AddBehaviour<Label>("Label").Operation<std::string>(
        "SetText", [](Label& label, std::string text) { label.text = std::move(text); });
    // Click takes no value, so no argument type is given.
    types.AddBehaviour<Button>("Button").Operation("Click", &Button::Click);
    types.AddBehaviour<PointerEventTrigger>("PointerEventTrigger");
    types.AddBehaviour<InputField>("InputField").Operation("Focus", &InputField::Focus);
    types.AddBehaviour<ScrollView>("ScrollView")
        .Operation<Vec2>("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
    types.AddBehaviour<WorldSpriteRenderer>("WorldSpriteRenderer");
}

}  // namespace Engine
