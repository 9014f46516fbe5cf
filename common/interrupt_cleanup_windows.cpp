#include "common/interrupt_cleanup.hpp"

#include <string>
#include <system_error>
#include <windows.h>

namespace common {

namespace {

// The console runs its control handler on a thread of its own. Holding the
// interrupts back is holding this critical section: the handler enters it
// before it reads the registration, so it waits while the program creates,
// renames or registers a file. A thread may enter it again, as holds nest.
struct registration_lock {
    registration_lock() { InitializeCriticalSection(&section); }
    CRITICAL_SECTION section;
};

CRITICAL_SECTION* registration()
{
    static registration_lock lock;
    return &lock.section;
}

std::wstring registered_path;
bool registered = false;
bool handler_installed = false;

} // namespace

BOOL WINAPI on_console_interrupt(DWORD /*event*/)
{
    const interrupts_held held;
    if (registered) {
        (void)DeleteFileW(registered_path.c_str());
        registered = false;
    }
    return FALSE;
}

interrupts_held::interrupts_held()
{
    EnterCriticalSection(registration());
}

interrupts_held::~interrupts_held()
{
    LeaveCriticalSection(registration());
}

void remove_on_interrupt(const std::filesystem::path& file)
{
    const interrupts_held held;
    if (!handler_installed) {
        if (SetConsoleCtrlHandler(on_console_interrupt, TRUE) == 0) {
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                    "cannot watch for interrupts");
        }
        handler_installed = true;
    }
    registered_path = file.native();
    registered = true;
}

void keep_on_interrupt()
{
    const interrupts_held held;
    registered = false;
}

} // namespace common
