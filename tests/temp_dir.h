// SPDX-License-Identifier: MIT
#pragma once
// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class temp_dir {
public:
    explicit temp_dir(const std::string& prefix = "quillet_test") {
        std::string templ = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
        if (mkdtemp(templ.data()) == nullptr) throw std::system_error(errno, std::generic_category(), templ);
        root_ = templ;
    }
    ~temp_dir() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& rel) const { return (std::filesystem::path(root_) / rel).string(); }

private:
    std::string root_;
};
