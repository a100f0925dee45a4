#pragma once

#include "tests/support/Sandbox.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Gives each test an empty folder of its own, whose name would not survive a shell.
class StorageTest : public testing::Test {
protected:
    StorageTest() { std::filesystem::create_directories(fFolder); }
    ~StorageTest() override { std::filesystem::remove_all(fFolder); }

    const std::string& Folder() const { return fFolder; }
    std::string In(const std::string& name) const { return fFolder + '/' + name; }

    // What is really there, hidden files included.
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fFolder))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

private:
    const std::string fFolder = SandboxPath("it's a \"folder\"; $x");
};
