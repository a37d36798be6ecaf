#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>

// A fresh folder, removed afterwards: one per test, or one a benchmark names. The process id keeps two
// runs of the same test (two clones, or the plain and the sanitized build) out of each other's folders.
class ScratchFolder {
public:
    // Named after the running test, below the tests' temporary folder.
    ScratchFolder() : ScratchFolder(std::filesystem::path(testing::TempDir()) / TestName()) {}
    // `name` below the system's temporary folder.
    explicit ScratchFolder(const std::string& name) : ScratchFolder(std::filesystem::temp_directory_path() / name) {}
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `text` to a file below the folder, creating folders on the way.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }

    static std::string TestName() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("snowsweep-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(getpid());
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes
        return name;
    }

    std::filesystem::path path_;
};
