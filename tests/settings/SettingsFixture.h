#pragma once

#include "base/Edition.h"
#include "base/ProjectGlobals.h"
#include "kit/testing/AlertDriver.h"
#include "settings/Colors.h"
#include "settings/SettingsRecords.h"
#include "tests/support/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>

// Starts as a new user does, without a settings folder, and leaves the globals as it found them.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture()
    {
        std::filesystem::remove_all(HomePath(".config"));
        for (int32 index = 0; index < kColorCount; ++index)
            fColors.push_back(AskColor(index));
    }

    ~SettingsFixture() override
    {
        ForgetSettings();
        SetEdition(Edition::Harvetone);
        path2app = fProgramPath;
    }

    // What a restart does to the globals.
    void ForgetSettings()
    {
        ReadSettingsRecords(fSettings);
        for (int32 index = 0; index < kColorCount; ++index)
            PokeColor(index, fColors[index]);
    }

    static std::string SettingsFile(const std::string& name) { return HomePath(".config/HHarvetone/" + name); }

    // Moves the program into a new, empty folder, and answers that folder.
    static std::string UseEmptyProgramFolder(const std::string& name)
    {
        std::filesystem::create_directories(SandboxPath(name));
        path2app = SandboxPath(name + "/harvetone");
        return SandboxPath(name);
    }

    kit::AlertDriver fAlerts;
    const std::string fSettings = SettingsRecords();
    std::vector<rgb_color> fColors;

private:
    const std::string fProgramPath = path2app;
};
