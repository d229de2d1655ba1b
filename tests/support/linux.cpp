/*
 * Starts programs with posix_spawn and loads libraries with dlopen for the tests. A process id
 * stays in m_handle until wait takes it out, so zero means that there is nothing left to kill or
 * reap.
 */
#include <support/system.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace support {

void setEnvironment(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

Process::Process(std::vector<std::string> arguments) {
    // The pointers refer to the strings in arguments, which outlive the spawn call, and argv must
    // end with a null.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        throw std::runtime_error("can't start " + arguments[0]);
    }
    m_handle = child;
}

int Process::wait() {
    int status = -1;
    ::waitpid(static_cast<pid_t>(std::exchange(m_handle, 0)), &status, 0);
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::kill() {
    if (m_handle == 0) return;
    ::kill(static_cast<pid_t>(m_handle), SIGKILL);
    wait();
}

Module::Module(const char* path) : m_handle(::dlopen(path, RTLD_NOW)) {
    if (!m_handle) throw std::runtime_error(::dlerror());
}

Module::~Module() { ::dlclose(m_handle); }

Module::Function Module::function(const char* name) const {
    return reinterpret_cast<Function>(::dlsym(m_handle, name));
}

bool Module::isLoaded(const char* path) {
    // RTLD_NOLOAD loads nothing, but a hit counts as a reference, which dlclose gives back.
    void* handle = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

}  // namespace support
