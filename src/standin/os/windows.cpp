#include <qbt/platform/services/files.h>
#include <standin/os/system.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace QBN {
namespace {

/// Others may read, write, rename and delete whatever is opened here.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

constexpr long long ticksPerSecond = 10'000'000;
constexpr long long secondsFrom1601To1970 = 11'644'473'600;

std::wstring widen(const std::string& text) {
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), length));
    return wide;
}

std::string narrow(const std::wstring& wide) {
    const int length = static_cast<int>(wide.size());
    std::string text(wide.size() * 3, '\0');
    text.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), length * 3,
                                    nullptr, nullptr));
    return text;
}

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

/// Null on failure.
Handle open(const std::string& path, DWORD access, DWORD creation = OPEN_EXISTING,
            DWORD flags = 0) {
    HANDLE handle =
        CreateFileW(widen(path).c_str(), access, shareAll, nullptr, creation, flags, nullptr);
    return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, CloseHandle};
}

}  // namespace

int statU(const char* path, QBNFileStatus* status) {
    const Handle file = open(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    FILETIME time;
    if (!file || !GetFileTime(file.get(), nullptr, nullptr, &time)) return -1;
    const long long ticks = static_cast<long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    status->modificationTime = ticks / ticksPerSecond - secondsFrom1601To1970;
    return 0;
}

bool canOpenForWriting(const char* path) { return open(path, GENERIC_WRITE) != nullptr; }

int setFileTimes(const char* path, long long time) {
    const long long ticks = (time + secondsFrom1601To1970) * ticksPerSecond;
    const FILETIME stamp{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    const Handle file = open(path, FILE_WRITE_ATTRIBUTES);
    return file && SetFileTime(file.get(), nullptr, &stamp, &stamp) ? 0 : -1;
}

namespace os {
namespace {

/// Given back on unloading, so that no thread calls into this library when it ends.
const struct ThreadSlot {
    DWORD index = FlsAlloc(std::free);
    ~ThreadSlot() { FlsFree(index); }
} threadTextSlot;

HANDLE handleOf(File file) { return reinterpret_cast<HANDLE>(file); }

/// A locked range cannot be read, so the lock is on one byte far behind any file's end.
OVERLAPPED lockedByte() {
    OVERLAPPED place{};
    place.OffsetHigh = 0x4000'0000;
    return place;
}

}  // namespace

char* threadText() { return static_cast<char*>(FlsGetValue(threadTextSlot.index)); }
void setThreadText(char* text) { FlsSetValue(threadTextSlot.index, text); }

std::string environmentVariable(const char* name) {
    constexpr DWORD longest = 32767;
    std::wstring value(longest, L'\0');
    value.resize(GetEnvironmentVariableW(widen(name).c_str(), value.data(), longest));
    return narrow(value);
}

std::string userStateFolder() { return environmentVariable("LOCALAPPDATA"); }

void createFolders(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(widen(path), ignored);
}

bool removeFile(const char* path) {
    // A mapped file cannot be deleted, but it can be renamed. It then lies beside the new one until
    // a later removal finds it unused.
    constexpr int namesToTry = 100;
    bool movedAside = false;
    for (int number = 0; number < namesToTry; ++number) {
        const std::wstring aside = widen(std::string(path) + ".removed-" + std::to_string(number));
        DeleteFileW(aside.c_str());
        if (!movedAside && MoveFileW(widen(path).c_str(), aside.c_str())) {
            movedAside = true;
            DeleteFileW(aside.c_str());
        }
    }
    return movedAside;
}

File openFile(const std::string& path) {
    Handle file =
        open(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT);
    BY_HANDLE_FILE_INFORMATION facts;
    if (!file || !GetFileInformationByHandle(file.get(), &facts)) return noFile;
    if (facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return noFile;
    return reinterpret_cast<File>(file.release());
}

void closeFile(File file) { CloseHandle(handleOf(file)); }

std::uint64_t fileSize(File file) {
    LARGE_INTEGER size;
    return GetFileSizeEx(handleOf(file), &size) ? size.QuadPart : 0;
}

bool isAt(File file, const std::string& path) {
    const Handle other = open(path, FILE_READ_ATTRIBUTES);
    BY_HANDLE_FILE_INFORMATION opened;
    BY_HANDLE_FILE_INFORMATION named;
    return other && GetFileInformationByHandle(handleOf(file), &opened) &&
           GetFileInformationByHandle(other.get(), &named) &&
           opened.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
           opened.nFileIndexHigh == named.nFileIndexHigh &&
           opened.nFileIndexLow == named.nFileIndexLow;
}

bool lockFile(File file) {
    OVERLAPPED place = lockedByte();
    return LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place);
}

void unlockFile(File file) {
    OVERLAPPED place = lockedByte();
    UnlockFileEx(handleOf(file), 0, 1, 0, &place);
}

void* mapFile(File file, std::uint64_t size) {
    // A section larger than its file grows the file, and reserves the space. The view keeps it
    // alive.
    const auto high = static_cast<DWORD>(size >> 32);
    const auto low = static_cast<DWORD>(size);
    const Handle section(
        CreateFileMappingW(handleOf(file), nullptr, PAGE_READWRITE, high, low, nullptr),
        CloseHandle);
    return section ? MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, size) : nullptr;
}

void unmap(void* memory, std::uint64_t /*size*/) { UnmapViewOfFile(memory); }

bool flush(void* memory, std::uint64_t size) { return FlushViewOfFile(memory, size); }

bool protect(void* memory, std::uint64_t size, bool readOnly) {
    DWORD before = 0;
    return VirtualProtect(memory, size, readOnly ? PAGE_READONLY : PAGE_READWRITE, &before);
}

std::uint64_t pageSize() {
    SYSTEM_INFO facts;
    GetSystemInfo(&facts);
    return facts.dwPageSize;
}

}  // namespace os
}  // namespace QBN
