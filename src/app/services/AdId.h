#pragma once
#include <string>

// The ad units of one placement.
struct AdId {
    std::string label;
    std::string debugAndroidId;
    std::string androidId;
    std::string iosId;
    std::string debugIosId;

    // The release unit for Android: the one this game always uses.
    const std::string& GetId() const { return androidId; }
};
