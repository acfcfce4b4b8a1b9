/*
 * Keeps a field's text, and which field has the focus, one for the whole process. A click leads to
 * `Focus`, which first submits the field that had it; `Type` and `Backspace` then edit the text,
 * refresh the label through `Show` and raise `onValueChanged`.
 */
#include "engine/ui/input_field.h"

#include "engine/content/fields.h"
#include "engine/core/process_wide.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

struct FocusedField {
    Ref<InputField> field;
};

size_t CodepointCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) NextCodepoint(text, at);
    return count;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    fields("text", text);
    fields("characterLimit", characterLimit);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("onValueChanged", onValueChanged);
    fields("onEndEdit", onEndEdit);
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    // Gives up the focus without raising `onEndEdit`.
    if (Focused() == this) ProcessWide<FocusedField>().field = nullptr;
}

void InputField::OnPointerClick() {
    Focus();
}

InputField* InputField::Focused() {
    return ProcessWide<FocusedField>().field;
}

void InputField::Focus() {
    InputField* before = Focused();
    if (before == this) return;
    // Must come before the focus moves, as `Submit` does nothing for a field without it.
    if (before) before->Submit();
    ProcessWide<FocusedField>().field = this;
}

void InputField::Submit() {
    if (Focused() != this) return;
    // Cleared first, so a handler that submits again does not raise the event twice.
    ProcessWide<FocusedField>().field = nullptr;
    onEndEdit();
}

void InputField::Type(std::string_view utf8) {
    for (size_t at = 0; at < utf8.size();) {
        const size_t start = at;
        NextCodepoint(utf8, at);
        // Checked for each code point: with a limit of 5 and 4 in the text, "ab" adds only the a.
        if (characterLimit > 0 && CodepointCount(text) >= static_cast<size_t>(characterLimit)) break;
        text += utf8.substr(start, at - start);
    }
    Show();
    onValueChanged();
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Steps back over continuation bytes, so that C3 A9 goes as a whole.
    size_t last = text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    text.erase(last);
    Show();
    onValueChanged();
}

void InputField::Show() {
    if (label) label->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
}

}  // namespace Engine
