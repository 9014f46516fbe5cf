#include "support/directory_snapshot.hpp"

#include "support/file_contents.hpp"

#include <iomanip>

namespace test_support {

namespace {

directory_entry entry_of(const std::filesystem::directory_entry& entry)
{
    const std::filesystem::file_status status = entry.symlink_status();
    const auto mode = static_cast<unsigned>(status.permissions());
    switch (status.type()) {
    case std::filesystem::file_type::regular:
        return {"file", mode, read_file(entry.path())};
    case std::filesystem::file_type::directory:
        return {"directory", mode, ""};
    case std::filesystem::file_type::symlink:
        return {"link", mode, std::filesystem::read_symlink(entry.path()).string()};
    case std::filesystem::file_type::fifo:
        return {"fifo", mode, ""};
    default:
        return {"other", mode, ""};
    }
}

} // namespace

directory_snapshot snapshot(const std::filesystem::path& directory)
{
    directory_snapshot entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        entries[entry.path().lexically_relative(directory).string()] = entry_of(entry);
    }
    return entries;
}

void PrintTo(const directory_entry& entry, std::ostream* out)
{
    *out << entry.type << " " << std::oct << std::setw(4) << std::setfill('0') << entry.mode
         << std::dec << " " << std::quoted(entry.content.substr(0, 60));
}

} // namespace test_support
