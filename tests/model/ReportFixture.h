/*
 * Gives report tests a small project text, a known exchange rate and a reader for expected
 * reports, with test doubles for the application, its alerts and the program that opens files. The
 * preferences and the currency store belong to the whole process. Construction therefore saves or
 * changes them, and destruction puts the saved preferences back and drops the store with the
 * changed rate.
 */
#pragma once

#include "kit/testing/AlertDriver.h"
#include "model/STMoney.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <gmock/gmock.h>

// Small enough to reckon by hand: Ann earns 20 euros an hour, Bob 4000 dollars in 160 hours.
constexpr const char* kSmallProject = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                      "[CW][20.000][EUR]\n"
                                      "[ITW][Bob][bob@example.org][Yard][2][0][deDE][30]\n"
                                      "[CW][4000.000 M][USD]\n"
                                      "[ITO][Table][oak][oiled][2027/02/26][2027/02/19][0][2][2]\n"
                                      "[PB][1][5][1][3][1][1][  10:00][0][saw][11]\n"
                                      "[PB][6][9][1][3][2][0][   4:00][1][glue][12]\n"
                                      "[MT]Paint {12.5|EUR}\n"
                                      "[ITO][Chair][ash][raw][2027/03/01][2027/03/05][0][1][0]\n"
                                      "[PB][1][5][1][3][2][0][   6:00][0][turn][13]\n";

// A dollar is worth 80 cents here. The preferences that a test changes are put back after it.
class ReportFixture : public testing::Test {
protected:
    // 4000 dollars / 1.25 are 3200 euros, so Bob's 160 hours cost 20 euros each, the same as
    // Ann's.
    ReportFixture() { STMoney::getSTMoney()->GetWkZgr("USD")->rate = 1.25f; }

    ~ReportFixture() override
    {
        fPrefs = fSavedPrefs;
        cdTarget = "EUR";
        STMoney::getSTMoney()->DeleteMe();
    }

    static std::string Expected(const std::string& name)
    {
        return FileContents(SourcePath("tests/fixtures/reports/" + name));
    }

    RecordingApp fApp;
    kit::AlertDriver fAlerts;
    FakeProgram fOpener { "xdg-open" };
    Prefs& fPrefs = *Prefs::getSTPrefs();

private:
    // Must stay below fPrefs: members are initialised in declaration order, and this copy reads
    // through that reference.
    const Prefs fSavedPrefs = fPrefs;
};
