/*
 * Forwards each call to whichever navigator is the instance at that moment; with no instance the
 * call has no effect.
 */
#include "ui/MenuNavigationInspector.h"

#include "ui/MenuNavigation.h"

void MenuNavigationInspector::ShowMenu(const std::string& menuId) {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowMenu(menuId);
}

void MenuNavigationInspector::ShowMenu(MenuBase* menu) {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowMenu(menu);
}

void MenuNavigationInspector::Previous() {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowPrevious();
}
