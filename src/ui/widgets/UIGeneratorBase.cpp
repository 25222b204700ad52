/*
 * Drives a subclass's build steps from a routine on the host component. StartGeneration drops the
 * old steps and begins anew, while CancelGeneration stops only the routine and keeps steps_, so
 * RestartGenerator can go on from there.
 */
#include "ui/widgets/UIGeneratorBase.h"

#include "ui/UIAnimator.h"

void UIGeneratorBase::StartGeneration() {
    CancelGeneration();
    if (!executer) return;
    steps_ = GenerateUIRoutine();
    pending_ = true;
    announced_ = false;
    generator = executer->StartRoutine(GenerateUIMainRoutine());
}

engine::Routine UIGeneratorBase::GenerateUIMainRoutine() {
    // A resumed build goes on where it stopped: it was started (and announced) already.
    if (!announced_) {
        announced_ = true;
        ShowLoadingScreen();
        if (OnGenerationStarted) OnGenerationStarted();
    }
    while (!steps_.Done()) {
        engine::Wait wait = steps_.Next();
        // The last Next runs the code after the final co_yield and hands back the previous wait
        // again. With two yields there are three calls, and the third one's wait is dropped here.
        if (steps_.Done()) break;
        co_await std::move(wait);
    }
    pending_ = false;
    announced_ = false;
    generator = {};
    if (OnGenerationFinish) OnGenerationFinish();
    HideLoadingScreen();
}

void UIGeneratorBase::CancelGeneration() {
    if (generator && executer) executer->StopRoutine(generator);
    generator = {};
}

void UIGeneratorBase::RestartGenerator() {
    if (!pending_ || !executer) return;
    CancelGeneration();
    generator = executer->StartRoutine(GenerateUIMainRoutine());
}

void UIGeneratorBase::ShowLoadingScreen() {
    if (loadingAnim) loadingAnim->Show();
}

void UIGeneratorBase::HideLoadingScreen() {
    if (loadingAnim) loadingAnim->Hide();
}
