// The fame tutorial as the editor would have placed it on the fame reward: the guide explains the fame
// slots before the first points fill them; "Next" reads on, and the points fill once it ends.
#include "content/tutorials/TutorialCutScene.h"
#include "content/tutorials/TutorialsContent.h"
#include "platform/ui/Button.h"
#include "tutorials/menu/FamePointsTutorial.h"

namespace content {

Utilities::Tutorial::FamePointsTutorial* BuildFameTutorial(engine::SceneObject& screen) {
    tutorials::TutorialCutScene cut(screen, "Fame Tutorial", {-700, -260}, false);
    cut.Line("tutorial.fame_1", 0.2, 3.0);
    cut.Line("tutorial.fame_2", 3.4, 3.4);
    cut.Show(*cut.ContinueButton(), 0.2, 3.0);
    cut.Show(*cut.ContinueButton(), 3.4, 3.4);
    auto* tutorial = cut.Finish<Utilities::Tutorial::FamePointsTutorial>("result_fame", 7.0);
    tutorial->continueBtn = cut.ContinueButton();
    // It completes as its cut scene stops (its own listener); completing on the finish as well would
    // record it twice and fill the points twice.
    tutorial->completeOnFinish = false;
    return tutorial;
}

}  // namespace content
