#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

// The bug report: a mail to the support address, opened in the system's mail handler.
class BugReportFromInspector : public engine::Component {
public:
    // Subject: the translation of `subjectId`, the product's name and version; body: `content` and
    // whether a real account is signed in. Both URI-escaped.
    static void ReportBug(const std::string& subjectId, const std::string& content);
    // The mailto link ReportBug opens.
    static std::string MailLink(const std::string& subjectId, const std::string& content);
    // Every byte but the unreserved characters as %XX.
    static std::string EscapeUri(std::string_view text);
};
