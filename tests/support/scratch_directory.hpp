#pragma once

#include <filesystem>

namespace test_support {

// A fresh, empty directory, open to its owner alone, removed with everything
// in it when the object goes. By default it lies in the system's temporary
// directory.
class scratch_directory {
  public:
    explicit scratch_directory(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace test_support
