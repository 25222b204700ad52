/*
 * Hides and shows a feature's scene object by switching its active state.
 */
#include "tutorials/HideFeatureObject.h"

namespace Utilities::Tutorial {

void HideFeatureObject::OnCreated() {
    // Runs only when no object was set.
    if (!go) go = &Owner();
}

void HideFeatureObject::Hide() {
    if (go) go->SetActive(false);
}

void HideFeatureObject::Show() {
    if (go) go->SetActive(true);
}

}  // namespace Utilities::Tutorial
