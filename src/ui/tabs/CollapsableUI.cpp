/*
 * Sends a click to the hide or show event by current state.
 */
#include "ui/tabs/CollapsableUI.h"

void CollapsableUI::Click() {
    if (IsShowing()) {
        clickHideAction.Invoke();
    } else {
        clickShowAction.Invoke();
    }
}
