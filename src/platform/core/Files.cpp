#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Guid.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::function<bool(const std::string&)>& Fault() {
    static std::function<bool(const std::string&)> fault;
    return fault;
}
std::string SystemError(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}
}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) throw FileError("Could not create the folder '" + path + "': " + ec.message());
}

std::string Files::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(SystemError("Could not open", path));
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) throw FileError(SystemError("Could not read", path));
    return std::move(out).str();
}

void Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string temp = (folder / ("." + target.filename().string() + "." + Guid::NewGuid().ToString() + ".tmp")).string();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(SystemError("Could not create", temp));
    auto fail = [&](const std::string& message) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw FileError(message);
    };
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(SystemError("Could not write", temp));
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail(SystemError("Could not flush", temp));
    if (Fault() && Fault()(path)) fail("Write of '" + path + "' was interrupted");
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw FileError(SystemError("Could not close", temp));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string message = SystemError("Could not replace", path);
        ::unlink(temp.c_str());
        throw FileError(message);
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) throw FileError("Could not delete '" + path + "': " + ec.message());
}

std::vector<std::string> Files::List(const std::string& folder, bool recursive, std::string_view extension) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    auto consider = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file()) return;
        if (!extension.empty() && e.path().extension().string() != extension) return;
        out.push_back(e.path().string());
    };
    if (recursive) {
        for (auto& e : fs::recursive_directory_iterator(folder, ec)) consider(e);
    } else {
        for (auto& e : fs::directory_iterator(folder, ec)) consider(e);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Files::Join(std::string_view a, std::string_view b) { return (fs::path(a) / fs::path(b)).string(); }

std::string Files::SafeNamePart(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        const bool dotPair = c == '.' && i + 1 < out.size() && out[i + 1] == '.';
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || dotPair) out[i] = '_';
    }
    return out;
}

void Files::SetWriteFaultForTests(std::function<bool(const std::string&)> fault) { Fault() = std::move(fault); }

}  // namespace engine
