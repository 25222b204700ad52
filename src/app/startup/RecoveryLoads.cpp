#include "app/startup/RecoveryLoads.h"

#include "tutorials/FeaturesManager.h"

std::vector<RecoveryLoads::Load> RecoveryLoads::Standard() {
    std::vector<Load> loads;
    // The features record ("features.save" converted the first time).
    loads.push_back([](Done done, Error error) {
        Utilities::Tutorial::FeaturesManager::Instance().Saver().Load(
            [done](auto) {
                if (done) done();
            },
            [error] {
                if (error) error();
            });
    });
    return loads;
}
