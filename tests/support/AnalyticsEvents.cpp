/*
 * Reads the local analytics file back, one JSON object per line, and turns its resource events
 * into short texts that a test can compare.
 */
#include "support/AnalyticsEvents.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/services/LocalAnalytics.h"

namespace testsupport {

std::vector<std::string> ResourceEvents() {
    std::vector<std::string> lines;
    const std::string path = engine::services::LocalAnalytics::FilePath();
    if (!engine::Files::Exists(path)) return lines;
    std::istringstream in(engine::Files::ReadAll(path));
    for (std::string line; std::getline(in, line);) {
        // parse throws on a malformed line, so a damaged file fails the test instead of losing
        // events.
        auto j = nlohmann::json::parse(line);
        if (j.value("event", "") != "resource") continue;
        std::ostringstream text;
        // Default stream formatting drops trailing zeros: an amount of 5.0 ends the line as "5",
        // 2.5 as "2.5".
        text << j.value("currency", "") << " " << j.value("itemType", "") << " " << j.value("itemId", "")
             << " " << j.value("amount", 0.0);
        lines.push_back(text.str());
    }
    return lines;
}

}  // namespace testsupport
