// A field that takes typed text once it is clicked, and shows it in its label, or its placeholder while empty.
#pragma once

#include <string>

#include "engine/core/callbacks.h"
#include "engine/ui/pointer_target.h"

namespace Engine {

class Label;

class InputField : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick() override;

    std::string text;
    /// 0: no limit. Counted in code points.
    int characterLimit = 0;
    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<SceneObject> placeholder;
    SceneEvent onValueChanged;
    SceneEvent onEndEdit;

    /// The field that typing goes to, if any. The platform hands it what the keyboard types.
    static InputField* Focused();
    void Focus();
    /// Ends the editing, and raises `onEndEdit`.
    void Submit();
    void Type(std::string_view utf8);
    /// Removes the last code point.
    void Backspace();

private:
    void Show();
};

}  // namespace Engine
