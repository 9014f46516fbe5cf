#include "common/command_line.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace common {

namespace {

std::string usage(const program_description& program)
{
    const std::string name(program.name);
    const std::string table(program.table);
    std::string text = "Usage: " + name + " [--help | --version]\n\n";
    text += program.about;
    text += "\nThe new table is written to a hidden file beside " + table + ", synced to disk,\n";
    text += "renamed over " + table + ", and its directory synced: once the program\n";
    text += "exits with 0, the new table survives a power cut. A run that fails or is\n";
    text += "interrupted before the rename leaves an earlier " + table + " as it was.\n\n";
    text += "  -h, --help     print this text and exit\n";
    text += "      --version  print the version and exit\n\n";
    text += "Exit status: 0 on success, 1 if " + table + " cannot be written or the\n";
    text += "computation fails (one line on standard error says why), 2 for an unknown\n";
    text += "argument, 3 if memory runs out or the program fails internally.\n";
    text += "The columns of " + table + ", their units and conversions: man " + name + "\n";
    text += "(before installing, from the source tree: man -l build/programs/man/" + name + ".1)\n";
    return text;
}

} // namespace

std::optional<argument_answer> answer_arguments(std::span<const char* const> arguments,
                                                const program_description& program)
{
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string_view first = arguments[0];
    const bool help = first == "--help" || first == "-h";
    const bool version = first == "--version";
    if (arguments.size() == 1 && help) {
        return argument_answer{0, usage(program), ""};
    }
    if (arguments.size() == 1 && version) {
        return argument_answer{0, std::string(program.name) + " " COMPACT_STARS_VERSION "\n", ""};
    }
    const std::string_view unexpected = help || version ? arguments[1] : first;
    const std::string name(program.name);
    return argument_answer{2, "",
                           name + ": unexpected argument '" + std::string(unexpected) + "' (see '" +
                               name + " --help')\n"};
}

int deliver(const argument_answer& answer, std::string_view program_name)
{
    (void)std::fputs(answer.standard_error.c_str(), stderr);
    if (std::fputs(answer.standard_output.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        (void)std::fprintf(stderr, "%.*s: standard output: %s\n",
                           static_cast<int>(program_name.size()), program_name.data(),
                           std::strerror(errno));
        return 1;
    }
    return answer.exit_status;
}

} // namespace common
