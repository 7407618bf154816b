#pragma once
// A fresh folder for each test's files, removed afterwards; for the unit and the form tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmora-unit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes the bytes to a file of the given name in the folder; returns its path.
    std::string write(const std::string& content, const std::string& name = "file.yea") {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    std::filesystem::path dir_;
};
