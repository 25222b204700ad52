#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Label;
class InputFieldCaret;

// A one-line text field. Selecting it (a press, the keyboard, code) starts editing: typed UTF-8 text
// (the platform's text input, so input methods work; their text in composition shows at the caret)
// goes in at the caret, replacing the selection. Left and Right move the caret (with Shift they extend
// the selection), Home and End jump, Backspace and Delete remove, Ctrl+A selects everything, Ctrl+C,
// Ctrl+X and Ctrl+V copy, cut and paste through the clipboard. A press places the caret, a drag selects.
// Return ends the edit (onEndEdit) and keeps the field selected; typing again resumes it. Deselecting
// ends it too. Up and Down leave the field along its navigation.
//
// Positions are byte offsets into the UTF-8 text, always on character boundaries. Text that is not
// valid UTF-8, control characters and line breaks never get in (a pasted line break becomes a space).
class InputField : public Selectable {
public:
    enum class ContentType { Standard, Password };

    Ref<Label> textComponent;  // shows the text; left-aligned, one line
    Ref<Label> placeholder;    // shown while the text is empty
    Ref<InputFieldCaret> caret;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters; 0: none
    BoundEvent<const std::string&> onValueChanged;
    BoundEvent<const std::string&> onEndEdit;
    BoundEvent<const std::string&> onSubmit;  // Return ended the edit (after onEndEdit); not a deselect

    const std::string& Text() const { return text_; }
    // Raises onValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    // Keeps the placeholder hidden even while the text is empty (something else shows there).
    void SetPlaceholderHidden(bool hidden);

    bool IsEditing() const { return editing_; }
    int CaretPosition() const { return caret_; }
    int SelectionAnchor() const { return anchor_; }
    // Clamped to the text and to character boundaries.
    void SetSelection(int anchor, int caretPosition);
    void SelectAll();
    std::string SelectedText() const;

    // What the label shows: the text (masked for a password) with the composition at the caret, and
    // where in it the caret and the selection fall.
    std::string DisplayText() const;
    int DisplayOffset(int textPosition) const;
    int DisplayCaret() const;

    // Selects the field (in the current event system) and resumes editing, as a press on it would.
    void Activate();

    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;
    void OnSubmit() override;
    void OnPointerPressed(PointerEventData& event) override;
    void OnDragged(PointerEventData& event) override;
    void OnDragStarted(PointerEventData& event) override;
    void OnCreated() override;
    void Tick() override;

private:
    void Insert(const std::string& typed);
    void DeleteSelection();
    void Changed(bool notify);
    void EndEdit();
    void StartTextInput();
    int PositionAt(float screenX) const;
    void Refresh();

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    bool editing_ = false;
    bool placeholderHidden_ = false;
};

}  // namespace engine
