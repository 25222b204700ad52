#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Label;

// A choice of one option from a list. A click (or Return while selected) opens the list over everything
// else, below the element or above it when there is no room; choosing an option closes it, and so do a
// click outside it and Escape. The arrow keys move through an open list. The value is the chosen
// option's index; it always names an option while there are any (0 with none).
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
    };
    // The look of the list it opens (canvas units).
    struct ListStyle {
        Color background{0.09f, 0.11f, 0.16f, 0.98f};
        Color item{0.16f, 0.19f, 0.26f, 1.0f};
        Color chosenItem{0.22f, 0.45f, 0.78f, 1.0f};
        Color text = Color::White();
        float itemHeight = 56.0f;
        float fontSize = 28.0f;
        int maxVisibleItems = 6;  // a longer list scrolls
    };

    std::vector<OptionData> options;
    Ref<Label> captionText;  // shows the chosen option's text
    ListStyle listStyle;
    BoundEvent<int> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text again (after the options changed).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's option buttons, in order (tests and the keyboard use them).
    std::vector<SceneObject*> ItemObjects() const;

    void OnPointerClicked(PointerEventData& event) override;
    void OnSubmit() override;
    void OnCancel() override;
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void Set(int value, bool notify);
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    Ref<SceneObject> items_;
    int value_ = 0;
};

}  // namespace engine
