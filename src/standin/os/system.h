#pragma once

#include <cstdint>
#include <string>

// What the stand-in needs from the operating system, besides <qbt/platform/services/files.h>.
// Each system has one source file that implements both. Texts are UTF-8.
namespace QBN::os {

/// The calling thread's own text, from `malloc`, or null. It is freed when the thread ends.
/// Unlike a `thread_local` string, it stays usable while static objects are destroyed.
char* threadText();
void setThreadText(char* text);

/// Empty when it is not set.
std::string environmentVariable(const char* name);

/// Where programs keep the current user's state. Empty when there is no such place.
std::string userStateFolder();

/// Creates the folder and those above it, as far as they are missing and that is possible.
void createFolders(const std::string& path);

/// Frees the path for a new file, even while others have the old one open or mapped.
bool removeFile(const char* path);

using File = std::intptr_t;
inline constexpr File noFile = -1;

/// Opens a regular file for reading and writing, or creates it. Does not follow a link.
File openFile(const std::string& path);
void closeFile(File file);
std::uint64_t fileSize(File file);
bool isAt(File file, const std::string& path);

/// Excludes every other opening of the file, but not threads that share this one.
bool lockFile(File file);
void unlockFile(File file);

/// Grows the file to the size if it is shorter. Null on failure.
void* mapFile(File file, std::uint64_t size);
void unmap(void* memory, std::uint64_t size);
bool flush(void* memory, std::uint64_t size);
bool protect(void* memory, std::uint64_t size, bool readOnly);
std::uint64_t pageSize();

}  // namespace QBN::os
