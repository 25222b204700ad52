#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// File access for the game (nothing outside the platform makes its own system calls). Writes are atomic:
// a temporary file in the same folder is written, flushed to disk and renamed over the old one, so a
// crash or a full disk never leaves a truncated file behind.
class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // Creates the folder and its parents; throws FileError when it cannot.
    static void CreateDirectories(const std::string& path);
    // The whole file; throws FileError when it is missing, a folder or unreadable.
    static std::string ReadAll(const std::string& path);
    // Throws FileError; the old file is untouched when the write fails. Temporary files that earlier
    // writes of the same file left behind (a killed process) are removed first.
    static void WriteAtomic(const std::string& path, std::string_view bytes);
    // Removes the temporary files of atomic writes that no process is writing any more: only names of
    // our own pattern (".<file>.<guid>.tmp"), in `folder` and, when `recursive`, below it. Nothing else
    // is touched; failures are ignored. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder, bool recursive);
    // Creates the folder when it is missing and makes sure files can be written in it; throws FileError
    // naming the path when it is a file or cannot be written.
    static void RequireWritableFolder(const std::string& path);
    // Deletes when present; throws FileError when a present file cannot be deleted.
    static void Delete(const std::string& path);
    // Files in a folder (with the extension, when given), sorted by path.
    static std::vector<std::string> List(const std::string& folder, bool recursive,
                                         std::string_view extension = {});
    static std::string Join(std::string_view a, std::string_view b);
    // Text from outside (a player name) made safe to be part of a file name: path separators and
    // control characters become '_', and no ".." is left; an ordinary name comes back unchanged.
    static std::string SafeNamePart(std::string_view text);

    // Tests: called before each atomic write's rename; returning true fails the write there, as a
    // crash or a full disk would.
    static void SetWriteFaultForTests(std::function<bool(const std::string& path)> fault);
};

}  // namespace engine
