#include "common/interrupt_cleanup.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace common {

namespace {

constexpr std::array<int, 3> interrupts{SIGINT, SIGTERM, SIGHUP};

// The one state a signal handler may read: a path copied into static storage
// and a flag that says whether it is current. Both change only while the
// interrupts are held.
std::array<char, PATH_MAX> registered_path{};
volatile std::sig_atomic_t registered = 0;
bool handlers_installed = false;

sigset_t interrupt_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal_number : interrupts) {
        sigaddset(&set, signal_number);
    }
    return set;
}

// Removes the registered file, then lets the signal take its default course:
// the handler resets itself (SA_RESETHAND) and the signal raised again is
// delivered, and ends the process, as soon as the handler returns.
extern "C" void remove_and_end(int signal_number)
{
    if (registered != 0) {
        (void)unlink(registered_path.data());
    }
    (void)raise(signal_number);
}

void install_handlers()
{
    struct sigaction action = {};
    action.sa_handler = remove_and_end;
    action.sa_mask = interrupt_set();
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int signal_number : interrupts) {
        struct sigaction previous = {};
        if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            (void)sigaction(signal_number, &action, nullptr);
        }
    }
    handlers_installed = true;
}

} // namespace

interrupts_held::interrupts_held() : previous_{}
{
    const sigset_t set = interrupt_set();
    (void)sigprocmask(SIG_BLOCK, &set, &previous_);
}

interrupts_held::~interrupts_held()
{
    (void)sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

void remove_on_interrupt(const std::filesystem::path& file)
{
    const std::string& path = file.native();
    if (path.size() >= registered_path.size()) {
        throw std::system_error(ENAMETOOLONG, std::generic_category());
    }
    const interrupts_held held;
    if (!handlers_installed) {
        install_handlers();
    }
    std::memcpy(registered_path.data(), path.c_str(), path.size() + 1);
    registered = 1;
}

void keep_on_interrupt()
{
    const interrupts_held held;
    registered = 0;
}

} // namespace common
