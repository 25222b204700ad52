/*
 * Builds the list of gems products once, on the first tick, giving each new button its catalogue
 * entry and then moving the scroll view to its start.
 */
#include "ui/shops/store/GemsIAPUICreator.h"

#include "app/Helper.h"
#include "progression/store/GemsIAPManager.h"
#include "ui/shops/store/GemsButtonIAP.h"

void GemsIAPUICreator::OnFirstTick() {
    if (GemsIAPManager* manager = GemsIAPManager::Instance()) {
        for (const GemsIAPManager::GemsIAP& product : manager->Products()) {
            if (auto* button = Utilities::Helper::CreateFromTemplate<GemsButtonIAP>(
                    container.Get(), buttonTemplate, product.id))
                button->Setup(product);
        }
    }
    // Runs after the buttons are added and also when there is no manager, in which case the list
    // stays empty.
    UpdateScroll();
}

void GemsIAPUICreator::UpdateScroll() {
    if (m_scroll) m_scroll->SetHorizontalNormalizedPosition(0.0f);
}
