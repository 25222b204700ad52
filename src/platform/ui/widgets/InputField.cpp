/*
 * Edits one line of UTF-8 text and mirrors it into a label. Tick reads the input of a selected
 * field in a fixed order: typed text, clipboard shortcuts, deletion, then caret keys, and reports
 * at most one change at the end. Pointer handlers turn a screen x into a text offset through the
 * caret graphic's measured positions. Starting an edit sets editing_ and starts the platform's
 * text input. Return clears just the flag, so typing can resume the edit, while deselecting also
 * stops the text input.
 */
#include "platform/ui/widgets/InputField.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/TextInput.h"
#include "platform/core/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/InputFieldCaret.h"

namespace engine {

namespace {
constexpr const char* kMask = "\xE2\x80\xA2";  // a bullet for each character of a password

bool Control() {
    return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
}
bool Shift() {
    return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
}
}  // namespace

void InputField::OnCreated() {
    Selectable::OnCreated();
    Refresh();
}

void InputField::SetText(const std::string& text) {
    // Compared after cleaning and cutting, so a new text that ends up equal to the old one raises
    // nothing.
    const std::string old = text_;
    SetTextWithoutNotify(text);
    if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Utf8::SingleLine(text);
    if (characterLimit > 0) {
        // The limit counts characters while the size is in bytes: a limit of 2 on \"éab\" keeps
        // \"éa\", which is 3 bytes.
        size_t end = 0;
        for (int n = 0; n < characterLimit && end < text_.size(); ++n)
            end = Utf8::Next(text_, end);
        text_.resize(end);
    }
    // The old offsets may lie past the end of the new text, so both go to its end, which also
    // drops the selection.
    caret_ = anchor_ = static_cast<int>(text_.size());
    Refresh();
}

void InputField::SetSelection(int anchor, int caretPosition) {
    const auto clamp = [&](int p) {
        return static_cast<int>(
            Utf8::Boundary(text_, static_cast<size_t>(std::clamp(p, 0, static_cast<int>(text_.size())))));
    };
    anchor_ = clamp(anchor);
    caret_ = clamp(caretPosition);
}

void InputField::SelectAll() {
    SetSelection(0, static_cast<int>(text_.size()));
}

std::string InputField::SelectedText() const {
    // The caret lies before the anchor when the selection was extended to the left.
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    return text_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

// Turns a byte offset in the text into one in the shown text. A password shows a 3-byte mask for
// each character, so in \"aé\" offset 3, after two characters, becomes 6.
int InputField::DisplayOffset(int textPosition) const {
    if (contentType == ContentType::Password) {
        const size_t chars =
            Utf8::CharacterCount(std::string_view(text_).substr(0, static_cast<size_t>(textPosition)));
        return static_cast<int>(chars * std::char_traits<char>::length(kMask));
    }
    return textPosition;
}

std::string InputField::DisplayText() const {
    std::string shown;
    if (contentType == ContentType::Password) {
        for (size_t n = Utf8::CharacterCount(text_); n > 0; --n)
            shown += kMask;
    } else {
        shown = text_;
    }
    // The conditional yields a temporary string, and binding it to the reference keeps it alive to
    // the end of the function.
    const std::string& composing = editing_ ? Input::CompositionString() : std::string();
    // The composition goes into the shown copy; text_ gets it when it arrives as typed text.
    if (!composing.empty()) shown.insert(static_cast<size_t>(DisplayOffset(caret_)), composing);
    return shown;
}

int InputField::DisplayCaret() const {
    int at = DisplayOffset(caret_);
    if (editing_ && !Input::CompositionString().empty()) at += Input::CompositionCursor();
    return at;
}

// Gives the platform the whole field's rectangle, from two opposite corners, as the place of the
// caret.
void InputField::StartTextInput() {
    Rect caretRect;
    if (const RectTransform* rt = Owner().GetComponent<RectTransform>()) {
        const auto c = rt->GetWorldCorners();
        caretRect = {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    TextInput::Start(caretRect);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (!IsInteractable()) return;
    editing_ = true;
    // With everything selected, the first typed character replaces the old text.
    SelectAll();
    StartTextInput();
    Refresh();
}

void InputField::Activate() {
    if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelectedObject() != &Owner())
        events->SetSelectedObject(&Owner());
    // Covers a field that was already selected but whose edit had ended with Return; it resumes
    // with its caret and selection as they were.
    if (!editing_ && IsInteractable()) {
        editing_ = true;
        StartTextInput();
        Refresh();
    }
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // After Return the edit is already over, so onEndEdit is not raised a second time.
    if (editing_) EndEdit();
    TextInput::Stop();
    anchor_ = caret_;
    Refresh();
}

void InputField::EndEdit() {
    // Cleared before the event, so a listener that deselects the field does not end the edit
    // again.
    editing_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnSubmit() {
    if (editing_) {
        EndEdit();
        // Drops any composition from the label before the onSubmit listeners run.
        Refresh();
        onSubmit.Invoke(text_);
    } else if (IsInteractable()) {
        editing_ = true;
        StartTextInput();
        Refresh();
    }
}

void InputField::OnMove(MoveDirection direction) {
    // Left and Right move the caret (in Tick); only Up and Down leave the field.
    if (direction == MoveDirection::Up || direction == MoveDirection::Down) Selectable::OnMove(direction);
}

int InputField::PositionAt(float screenX) const {
    const int display = caret ? caret->OffsetAt(screenX) : -1;
    // Without a caret graphic, or before its first draw, the position falls back to the end of the
    // text.
    if (display < 0) return static_cast<int>(text_.size());
    // Back from the shown text to the text: walk the characters until their display offset passes it.
    int best = 0;
    // Keeps the last character start whose display offset does not pass the target. For the
    // password \"aé\", text offsets 0, 1 and 3 show at 0, 3 and 6, so display offset 3 gives 1.
    // The end of the text is tested before the loop stops, so it can be the result too.
    for (size_t i = 0;; i = Utf8::Next(text_, i)) {
        if (DisplayOffset(static_cast<int>(i)) <= display) best = static_cast<int>(i);
        if (i >= text_.size()) break;
    }
    return best;
}

void InputField::OnPointerPressed(PointerEventData& event) {
    // Read before the base class handles the press, since that may select the field.
    const bool wasSelected = IsSelected();
    Selectable::OnPointerPressed(event);
    if (event.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (!editing_) {
        editing_ = true;
        StartTextInput();
    }
    // The first press selects everything (OnSelect); a press on a field already edited places the caret.
    if (wasSelected) {
        const int at = PositionAt(event.position.x);
        SetSelection(at, at);
    }
    Refresh();
}

void InputField::OnDragStarted(PointerEventData& event) {
    if (!editing_) return;
    // The selection runs from where the press began.
    const int from = PositionAt(event.pressPosition.x);
    // Sets the anchor anew, because the press that selected the field may have left everything
    // selected.
    SetSelection(from, PositionAt(event.position.x));
    Refresh();
}

void InputField::OnDragged(PointerEventData& event) {
    if (!editing_) return;
    // The anchor stays where the drag began and the caret end follows the pointer.
    SetSelection(anchor_, PositionAt(event.position.x));
    Refresh();
}

void InputField::Insert(const std::string& typed) {
    std::string clean = Utf8::SingleLine(typed);
    // Input that is empty after cleaning leaves the selection alone.
    if (clean.empty()) return;
    // Deleted before the room is counted, so a full field can still have text replaced: with a
    // limit of 5 and two characters of \"hello\" selected, there is room for 2.
    DeleteSelection();
    if (characterLimit > 0) {
        const int room = characterLimit - static_cast<int>(Utf8::CharacterCount(text_));
        if (room <= 0) return;
        size_t end = 0;
        for (int n = 0; n < room && end < clean.size(); ++n)
            end = Utf8::Next(clean, end);
        clean.resize(end);
    }
    text_.insert(static_cast<size_t>(caret_), clean);
    caret_ += static_cast<int>(clean.size());
    anchor_ = caret_;
}

// With nothing selected both ends are equal and nothing is erased, so Insert can call it without a
// check.
void InputField::DeleteSelection() {
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    text_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    caret_ = anchor_ = from;
}

void InputField::Changed(bool notify) {
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Tick() {
    if (!IsSelected() || !IsInteractable()) {
        // An idle field is refreshed too, so a change to a public member such as contentType
        // reaches the label.
        Refresh();
        return;
    }
    // Compared at the end, so several edits in one tick raise a single event, and edits that
    // cancel out raise none.
    const std::string before = text_;
    const std::string& typed = Input::InputString();
    // Typed text or a composition resumes an edit that Return had ended.
    if (!typed.empty() || !Input::CompositionString().empty()) {
        if (!editing_) {
            editing_ = true;
            StartTextInput();
        }
    }
    if (!editing_) {
        Refresh();
        return;
    }
    if (!typed.empty()) Insert(typed);
    const int size = static_cast<int>(text_.size());
    const bool hasSelection = anchor_ != caret_;
    if (Control() && Input::GetKeyDown(Key::A)) SelectAll();
    if (Control() && (Input::GetKeyDown(Key::C) || Input::GetKeyDown(Key::X)) && hasSelection) {
        // A password is never copied out.
        if (contentType != ContentType::Password) TextInput::SetClipboard(SelectedText());
        if (Input::GetKeyDown(Key::X)) DeleteSelection();
    }
    if (Control() && Input::GetKeyDownOrRepeat(Key::V)) Insert(TextInput::Clipboard());
    if (Input::GetKeyDownOrRepeat(Key::Backspace)) {
        if (anchor_ != caret_) {
            DeleteSelection();
        } else if (caret_ > 0) {
            // Selects the previous character and deletes it as a selection, so the bytes of a
            // longer character go together: behind \"é\" at offset 2, the anchor moves to 0.
            anchor_ = static_cast<int>(Utf8::Previous(text_, static_cast<size_t>(caret_)));
            DeleteSelection();
        }
    }
    if (Input::GetKeyDownOrRepeat(Key::Delete)) {
        if (anchor_ != caret_) {
            DeleteSelection();
        } else if (caret_ < size) {
            anchor_ = static_cast<int>(Utf8::Next(text_, static_cast<size_t>(caret_)));
            DeleteSelection();
        }
    }
    // With Shift the anchor stays behind and the selection grows or shrinks; without it the
    // selection collapses at the new position.
    const auto moveTo = [&](int at) {
        caret_ = at;
        if (!Shift()) anchor_ = caret_;
    };
    if (Input::GetKeyDownOrRepeat(Key::LeftArrow)) {
        // An arrow without Shift first collapses a selection to its edge instead of stepping: from
        // a selection of 2 to 5, Left goes to 2 and Right to 5.
        if (anchor_ != caret_ && !Shift()) {
            moveTo(std::min(anchor_, caret_));
        } else {
            moveTo(static_cast<int>(Utf8::Previous(text_, static_cast<size_t>(caret_))));
        }
    }
    if (Input::GetKeyDownOrRepeat(Key::RightArrow)) {
        if (anchor_ != caret_ && !Shift()) {
            moveTo(std::max(anchor_, caret_));
        } else {
            moveTo(static_cast<int>(Utf8::Next(text_, static_cast<size_t>(caret_))));
        }
    }
    if (Input::GetKeyDown(Key::Home)) moveTo(0);
    if (Input::GetKeyDown(Key::End)) moveTo(static_cast<int>(text_.size()));
    Changed(text_ != before);
}

void InputField::Refresh() {
    const std::string shown = DisplayText();
    if (textComponent) {
        // Typed tags then show as plain characters, and the display offsets match what is drawn.
        textComponent->richText = false;
        textComponent->text = shown;
    }
    // The shown text includes a composition, so the placeholder gives way as soon as one begins.
    if (placeholder) placeholder->SetEnabled(shown.empty() && !placeholderHidden_);
}

void InputField::SetPlaceholderHidden(bool hidden) {
    placeholderHidden_ = hidden;
    Refresh();
}

}  // namespace engine
