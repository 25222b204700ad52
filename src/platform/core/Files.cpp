#include "platform/core/Files.h"

#include <fmt/format.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr size_t kGuidLength = 36;

// The temporary file of an atomic write of `file`: ".<file>.<guid>.tmp" beside it.
std::string TemporaryName(const std::string& file) {
    return fmt::format(".{}.{}{}", file, Guid::NewGuid().ToString(), kTemporarySuffix);
}

// The file a temporary name of ours belongs to; nothing for any other name.
std::optional<std::string_view> TemporaryOwner(std::string_view name) {
    if (name.size() < 3 + kGuidLength + kTemporarySuffix.size() || name[0] != '.' ||
        !name.ends_with(kTemporarySuffix))
        return std::nullopt;
    const size_t guidAt = name.size() - kTemporarySuffix.size() - kGuidLength;
    if (name[guidAt - 1] != '.' || !Guid::Parse(name.substr(guidAt, kGuidLength))) return std::nullopt;
    return name.substr(1, guidAt - 2);
}

// Whether `path` still names the file open as `fd` (a sweep may have removed it meanwhile).
bool StillNamed(int fd, const std::string& path) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Creates the temporary file of a write and locks it: the lock, held until the rename, tells a sweep
// (of this or another process) that the file is in use; a killed writer loses it.
int CreateLockedTemporary(const fs::path& folder, const std::string& file, std::string& temp) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        temp = (folder / TemporaryName(file)).string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) throw FileError(SystemError("Could not create", temp));
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (StillNamed(fd, temp)) return fd;
        ::close(fd);  // swept between its creation and the lock: take a new name
    }
    throw FileError("Could not create a temporary file in '" + folder.string() + "'");
}

// Removes our temporary file `path` when no process holds it.
bool RemoveIfStale(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool removed =
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path.string()) && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

// Sweeps the folder's own entries whose owner passes `owned`.
template <class Owned>
int RemoveStaleIn(const fs::path& folder, Owned&& owned) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto owner = TemporaryOwner(name);
        if (owner && owned(*owner) && RemoveIfStale(it->path())) ++removed;
    }
    return removed;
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
    if (fs::exists(path, ec) && !fs::is_directory(path, ec))
        throw FileError("'" + path + "' is a file, not a folder");
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path))
        throw FileError("Could not create the folder '" + path + "': " + ec.message());
}

std::string Files::ReadAll(const std::string& path) {
    if (IsDirectory(path)) throw FileError("Could not read '" + path + "': it is a folder, not a file");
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
    if (IsDirectory(path)) throw FileError("Could not write '" + path + "': it is a folder, not a file");
    const std::string file = target.filename().string();
    RemoveStaleIn(folder, [&](std::string_view owner) { return owner == file; });
    std::string temp;
    const int fd = CreateLockedTemporary(folder, file, temp);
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
    // Renamed while still locked, so a sweep never takes it away in between; the data is already on disk.
    if (::rename(temp.c_str(), path.c_str()) != 0) fail(SystemError("Could not replace", path));
    ::close(fd);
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

int Files::RemoveStaleTemporaries(const std::string& folder, bool recursive) {
    auto any = [](std::string_view) { return true; };
    int removed = RemoveStaleIn(folder, any);
    if (!recursive) return removed;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) removed += RemoveStaleIn(it->path(), any);
    }
    return removed;
}

void Files::RequireWritableFolder(const std::string& path) {
    CreateDirectories(path);
    // Only a write shows whether the folder takes files (permissions don't tell for every user and
    // file system); the probe is named like a temporary file, so a crash here leaves nothing foreign.
    const std::string probe = (fs::path(path) / TemporaryName("write-check")).string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(SystemError("Files cannot be written in the folder", path));
    ::close(fd);
    ::unlink(probe.c_str());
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
