/*
 * Reads and writes named text files under the resources folder, and grows a JSON array by editing
 * the file's text without parsing it. Appending relies on the exact ending this code writes, so
 * both branches of the append must keep finishing the same way. Writing a complete array deletes
 * the old file and appends one by one, so each non-null element costs a rewrite of the whole file.
 */
#include "app/components/FileManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace {
std::string PathOf(const std::string& name) {
    return engine::Files::Join(engine::Application::ResourcesPath(), name);
}
}  // namespace

void FileManager::Write(const std::string& name, const std::string& text) {
    engine::Files::WriteAtomic(PathOf(name), text);
}

std::optional<std::string> FileManager::Read(const std::string& name) {
    const std::string path = PathOf(name);
    if (!engine::Files::Exists(path)) return std::nullopt;
    return engine::Files::ReadAll(path);
}

void FileManager::WriteJSONArrayElement(const std::string& path, const std::string& arrayName,
                                        const nlohmann::json& element) {
    if (element.is_null()) return;
    const std::string file = PathOf(path);
    std::string text;
    if (engine::Files::Exists(file)) {
        // Just before the closing line feed, bracket and brace.
        text = engine::Files::ReadAll(file);
        // The ending "\n]}" is three characters: an array holding 1 loses them, then gains
        // ",\n\t2\n]}" when 2 is appended.
        text.resize(text.size() >= 3 ? text.size() - 3 : 0);
        text += ",\n\t" + element.dump() + "\n]}";
    } else {
        text = "{\"" + arrayName + "\": [\n\t" + element.dump() + "\n]}";
    }
    engine::Files::WriteAtomic(file, text);
}

void FileManager::WriteCompleteJSONArray(const std::string& path, const std::string& arrayName,
                                         const std::vector<nlohmann::json>& elements) {
    const std::string file = PathOf(path);
    if (engine::Files::Exists(file)) engine::Files::Delete(file);
    for (const auto& element : elements)
        WriteJSONArrayElement(path, arrayName, element);
}

void FileManager::DeleteJSONArrayElement(const std::string&, const nlohmann::json& element) {
    engine::Log::Info(element.dump());
}
