/*
 * Passes shake requests on to the assigned shaker, timed or continuous, and ignores them when none
 * is set.
 */
#include "ui/UIShakerFromInspector.h"

void UIShakerFromInspector::ShakeFor(float seconds) {
    if (shaker) StartRoutine(shaker->ShakeRoutine(seconds));
}

void UIShakerFromInspector::StartShaking() {
    if (shaker) shaker->continuousShaking = true;
}

void UIShakerFromInspector::StopShaking() {
    if (shaker) shaker->continuousShaking = false;
}
