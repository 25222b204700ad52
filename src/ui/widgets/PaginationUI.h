#pragma once
#include <functional>

#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// Previous and next buttons over numbered pages (0 based, shown from 1). A button that would leave the
// pages is not interactable, and a step past either end does nothing.
class PaginationUI : public engine::Component {
public:
    engine::Ref<engine::Label> pageNumber;
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::Button> next;
    Utilities::Audio::ClipInfo nextAudio;
    Utilities::Audio::ClipInfo previousAudio;
    int MaxPages = 0;
    std::function<void(int)> OnChangePage;

    int CurrentPage() const { return _currentPage; }
    void Previous();
    void Next();
    void ChangeCurrentPageWithoutNotify(int page);
    void OnCreated() override;

private:
    void Changed(const Utilities::Audio::ClipInfo& sound);
    int _currentPage = 0;
};
