/*
 * Starts programs and loads libraries for the tests through the Win32 API. A Process owns the
 * child's handle until wait exchanges it for zero, after which kill does nothing.
 */
#include <support/system.h>

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace support {

void setEnvironment(const char* name, const std::string& value) {
    SetEnvironmentVariableA(name, value.c_str());
}

Process::Process(std::vector<std::string> arguments) {
    std::string command;
    // Windows takes one command line, so quotes keep an argument with spaces in one piece.
    for (const std::string& argument : arguments) command += '"' + argument + "\" ";
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION child;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &child)) {
        throw std::runtime_error("can't start " + arguments[0]);
    }
    CloseHandle(child.hThread);
    m_handle = reinterpret_cast<std::intptr_t>(child.hProcess);
}

int Process::wait() {
    const auto child = reinterpret_cast<HANDLE>(std::exchange(m_handle, 0));
    DWORD status = 1;
    WaitForSingleObject(child, INFINITE);
    GetExitCodeProcess(child, &status);
    CloseHandle(child);
    return static_cast<int>(status);
}

void Process::kill() {
    if (m_handle == 0) return;
    // Termination is asynchronous, so the wait also makes sure that the process has ended before
    // this returns.
    TerminateProcess(reinterpret_cast<HANDLE>(m_handle), 1);
    wait();
}

Module::Module(const char* path) : m_handle(LoadLibraryA(path)) {
    if (!m_handle) throw std::runtime_error(std::string("can't load ") + path);
}

Module::~Module() { FreeLibrary(static_cast<HMODULE>(m_handle)); }

Module::Function Module::function(const char* name) const {
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(m_handle), name));
}

bool Module::isLoaded(const char* path) {
    // This lookup takes no reference. It goes by file name alone, so a library of that name from
    // another directory counts too.
    return GetModuleHandleW(std::filesystem::path(path).filename().c_str()) != nullptr;
}

}  // namespace support
