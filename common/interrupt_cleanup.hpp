#pragma once

// A temporary file must not outlive an interrupted run. While one is
// registered here, SIGINT, SIGTERM and SIGHUP remove it before the signal
// ends the process as it would have anyway (status 128 + n in the shell).
// A signal that was ignored when the program started (nohup) stays ignored.
// On Windows the interrupts are the console's Ctrl+C, Ctrl+Break and close
// events, and the file is removed before the default handling ends the
// process.

#include <csignal>
#include <filesystem>

namespace common {

// Holds the interrupts back while it lives, so that a file's creation or
// renaming and its registration here are one step to a handler.
class interrupts_held {
  public:
    interrupts_held();
    ~interrupts_held();
    interrupts_held(const interrupts_held&) = delete;
    interrupts_held& operator=(const interrupts_held&) = delete;

#ifndef _WIN32
  private:
    sigset_t previous_;
#endif
};

// From now on an interrupt removes `file`. One file at a time; the path must
// fit in PATH_MAX bytes (else std::system_error, ENAMETOOLONG).
void remove_on_interrupt(const std::filesystem::path& file);

// The registered file has been renamed or removed: an interrupt leaves the
// file system alone.
void keep_on_interrupt();

#ifdef _WIN32
// The console's control handler that remove_on_interrupt installs, in the
// types of its signature (BOOL WINAPI (DWORD)): removes the registered file
// and returns 0 (FALSE), so that the default handler ends the process.
// Declared for the tests, which call it as the console would.
int __stdcall on_console_interrupt(unsigned long event);
#endif

} // namespace common
