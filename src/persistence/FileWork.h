#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Utilities::Saves {

// The guarded work of the file stores. A failure is written to the log as an error line naming the
// action and the file and comes back as false; the stores call their callbacks afterwards, outside
// the guarded work, so an operation never reports both success and failure.
class FileWork {
public:
    // `path` gives the file's path for the log line.
    template <class Path, class Work>
    static bool Run(const char* action, Path&& path, Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& e) {
            LogFailure(action, path, e.what());
        } catch (...) {
            LogFailure(action, path, "unknown failure");
        }
        return false;
    }

    static void Report(bool ok, const std::function<void()>& onDone, const std::function<void()>& onError) {
        if (ok) {
            if (onDone) onDone();
        } else if (onError) {
            onError();
        }
    }

    // Creates `folder` when it is missing, then replaces `path` atomically.
    static void Write(const std::string& folder, const std::string& path, std::string_view bytes) {
        if (!engine::Files::IsDirectory(folder)) engine::Files::CreateDirectories(folder);
        engine::Files::WriteAtomic(path, bytes);
    }

private:
    template <class Path>
    static void LogFailure(const char* action, Path& path, const char* what) {
        std::string file;
        try {
            file = path();
        } catch (...) {
            file = "?";
        }
        engine::Log::Error(std::string("Could not ") + action + " the save file '" + file + "': " + what);
    }
};

}  // namespace Utilities::Saves
