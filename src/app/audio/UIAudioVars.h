#pragma once
#include <memory>

#include "app/audio/ClipInfo.h"
#include "platform/core/DataAsset.h"

// The interface's default sounds. Only the default select and click and the tab click are played by
// code; the others are kept for the interface's own use.
class UIAudioVars : public engine::DataAsset {
public:
    using ClipInfo = Utilities::Audio::ClipInfo;
    static constexpr const char* kFolder = "Data/Audio";

    ClipInfo backSound, buttonDefaultSelect, buttonDefaultClick, buttonDefaultError, buttonTabClick,
        notificationGoodClip, notificationErrorClip, dragClip, dropGoodClip, dropErrorClip, dropdownOpen,
        dropdownChangeValue;

    static const UIAudioVars* Instance() { return instance_.get(); }
    static void SetInstance(std::shared_ptr<UIAudioVars> vars) { instance_ = std::move(vars); }
    // The first asset of this class among the game's audio data; none when there is none.
    static void Init();

    template <class V>
    void Fields(V& v) {
        v("backSound", backSound);
        v("buttonDefaultSelect", buttonDefaultSelect);
        v("buttonDefaultClick", buttonDefaultClick);
        v("buttonDefaultError", buttonDefaultError);
        v("buttonTabClick", buttonTabClick);
        v("notificationGoodClip", notificationGoodClip);
        v("notificationErrorClip", notificationErrorClip);
        v("dragClip", dragClip);
        v("dropGoodClip", dropGoodClip);
        v("dropErrorClip", dropErrorClip);
        v("dropdownOpen", dropdownOpen);
        v("dropdownChangeValue", dropdownChangeValue);
        DataAsset::Fields(v);
    }

private:
    static inline std::shared_ptr<UIAudioVars> instance_;
};
