#pragma once
// A fresh folder for a test's files under the temporary folder (TMPDIR), removed afterwards;
// for the unit and the form tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelmora-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a folder in " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the bytes to a file of the given name in the folder; returns its path.
    std::string write(const std::string& content, const std::string& name) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

  private:
    std::filesystem::path path_;
};

class TempFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_.emplace();
        dir_ = folder_->path();
    }
    void TearDown() override { folder_.reset(); }

    // Writes the bytes to a file of the given name in the folder; returns its path.
    std::string write(const std::string& content, const std::string& name = "file.yea") {
        return folder_->write(content, name);
    }

    std::filesystem::path dir_;

  private:
    std::optional<TempFolder> folder_;
};
