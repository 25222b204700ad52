/*
 * Builds a bug report as a mailto link and asks the platform to open it, leaving the sending to
 * the player's mail program. The subject carries the product name and version, and the body adds
 * whether an account is signed in.
 */
#include "app/services/BugReportFromInspector.h"

#include <fmt/format.h>

#include "app/login/LoginManager.h"
#include "app/services/ServiceSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"

std::string BugReportFromInspector::EscapeUri(std::string_view text) {
    std::string out;
    // Works byte by byte, so a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9". The unsigned
    // type matters: a signed byte above 127 would be negative and would not format as two hex
    // digits.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

std::string BugReportFromInspector::MailLink(const std::string& subjectId, const std::string& content) {
    using engine::Application;
    const std::string subject = engine::Localization::Get(subjectId) + " -  " + Application::ProductName() +
                                " " + Application::Version() + " ";
    const bool account = Quillmoss::Backend::Login::LoginManager::Current().IsLoggedAndNotAGuest();
    const std::string body = content + "\n Logged in: " + (account ? "true" : "false");
    std::string address;
    try {
        address = ServiceSettings::Get().supportAddress;
    } catch (const std::exception& e) {
        // The report still opens, with no recipient filled in.
        engine::Log::Error(std::string("The bug report has no support address: ") + e.what());
    }
    // Escaping turns an "&" in the text into "%26", so it cannot end the body early.
    return "mailto:" + address + "?subject=" + EscapeUri(subject) + "&body=" + EscapeUri(body);
}

void BugReportFromInspector::ReportBug(const std::string& subjectId, const std::string& content) {
    engine::Application::OpenURL(MailLink(subjectId, content));
}
