/*
 * Gives the game one shared analytics service through ServiceHolder, with a factory that makes the
 * local one.
 */
#include "platform/services/Analytics.h"

#include "platform/services/LocalAnalytics.h"
#include "platform/services/ServiceHolder.h"

namespace engine::services {

namespace {
std::shared_ptr<IAnalytics> MakeDefault() {
    return std::make_shared<LocalAnalytics>();
}
}  // namespace

// The reference carries no ownership; a caller that must keep the service across SetInstance holds
// Shared instead.
IAnalytics& Analytics::Instance() {
    return *Shared();
}
std::shared_ptr<IAnalytics> Analytics::Shared() {
    return ServiceHolder<IAnalytics>::Shared(&MakeDefault);
}
void Analytics::SetInstance(std::shared_ptr<IAnalytics> instance) {
    ServiceHolder<IAnalytics>::Set(std::move(instance));
}

}  // namespace engine::services
