#include "korvane/table.hpp"

#include "korvane/sweep.hpp"

#include <cerrno>
#include <cmath>
#include <system_error>

namespace korvane {

bool output(const model& ended, std::FILE* table)
{
    return std::fprintf(table, "%2.1f\t%2.10f\t%2.6f\n", std::log10(ended.rho_c),
                        -std::log(ended.r), ended.m) >= 0;
}

void write_sweep(std::FILE* table, const integration& how)
{
    auto sweep = centred_sweep();

    // Each line is flushed as soon as its model is done, so that a failed
    // write (a full disk, a file-size limit) is seen at once and stops the
    // sweep, and a reader of a FIFO gets the lines as they come.
    bool written = true;
    int write_error = 0;
    const auto write_line = [&](const model& ended) {
        written = output(ended, table) && std::fflush(table) == 0;
        if (!written) {
            write_error = errno;
        }
        return written;
    };
    integrate(sweep, how, write_line);
    if (!written) {
        throw std::system_error(write_error, std::generic_category());
    }
}

} // namespace korvane
