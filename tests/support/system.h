#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the tests need from the operating system. Each system has one source file.
namespace support {

void setEnvironment(const char* name, const std::string& value);

/// A running program. One that has not been waited for is killed with this object.
class Process {
public:
    /// The first argument is the program's path. Throws if it cannot be started.
    explicit Process(std::vector<std::string> arguments);
    ~Process() { kill(); }
    Process(const Process&) = delete;

    /// The exit status, or a non-zero value if it crashed.
    int wait();
    void kill();

private:
    std::intptr_t m_handle = 0;
};

/// A shared library, loaded for as long as this object lives.
class Module {
public:
    using Function = void (*)();

    /// Throws if it cannot be loaded.
    explicit Module(const char* path);
    ~Module();
    Module(const Module&) = delete;

    Function function(const char* name) const;
    static bool isLoaded(const char* path);

private:
    void* m_handle;
};

}  // namespace support
