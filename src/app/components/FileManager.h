#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// A development helper over text files in the game's data-files folder, and JSON arrays grown one
// element at a time. Every write replaces the file atomically.
class FileManager {
public:
    static void Write(const std::string& name, const std::string& text);
    // None when the file does not exist.
    static std::optional<std::string> Read(const std::string& name);
    // Appends the element to the file's one array: {"NAME": [\n\t...,\n\tELEMENT\n]}; a null element
    // writes nothing.
    static void WriteJSONArrayElement(const std::string& path, const std::string& arrayName,
                                      const nlohmann::json& element);
    static void WriteCompleteJSONArray(const std::string& path, const std::string& arrayName,
                                       const std::vector<nlohmann::json>& elements);
    // Logs the element and changes nothing.
    static void DeleteJSONArrayElement(const std::string& path, const nlohmann::json& element);
};
