/*
 * Fills the label and the tinted thumbnail from one reward; given a null reward, the widgets keep
 * what they showed before.
 */
#include "ui/achievements/AchievementRewardUI.h"

#include <utility>

#include "meta/achievements/rewards/TuskvaleRewardBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void AchievementRewardUI::Setup(std::shared_ptr<TuskvaleRewardBase> value) {
    reward = std::move(value);
    if (!reward) return;
    if (text) text->text = reward->NameId();
    if (thumbnail) {
        thumbnail->sprite = reward->Thumbnail();
        thumbnail->color = reward->Color();
    }
}
