// German chosen from the File menu's languages: after a restart every window of the program speaks German. Each
// window is opened once in English and once in German; its title says so where it has a translated one, and its
// labels make it look otherwise.

#include "tests/e2e/JourneyFixture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The calendar window: its menus and the buttons of the tool bar.
constexpr BPoint kFileMenu(20, 10);
constexpr BPoint kWorkerMenu(224, 10);
constexpr BPoint kWorkerButton(32, 38);
constexpr BPoint kOrderButton(85, 38);
constexpr BPoint kFinanceButton(525, 38);
constexpr float kMenuBarHeight = 20;
constexpr BPoint kAnnasName(60, 117);

class GermanJourney : public Journey {
protected:
    struct Window {
        std::string name;
        // What the title holds in English and in German; the same text for a title that is not translated.
        std::string english;
        std::string german;
        std::function<void(GermanJourney&)> open;
    };

    std::vector<Window> Windows()
    {
        const auto click = [](BPoint where) { return [where](GermanJourney& journey) { journey.Tap(where); }; };
        const auto key = [](const char* keys) { return [keys](GermanJourney& journey) { journey.Press(keys); }; };
        const auto menu = [](BPoint where, std::initializer_list<const char*> keys) {
            const std::vector<const char*> chosen(keys);
            return [where, chosen](GermanJourney& journey) {
                journey.session.Click(journey.fCalendar, where);
                ASSERT_TRUE(journey.session.WaitForGrab());
                for (const char* key : chosen)
                    journey.session.Key(key);
                journey.session.Key("Return");
            };
        };
        return {
            { "worker", "Capacity: Joinery", "Kapazität: Joinery", click(kWorkerButton) },
            { "order", "Order: Joinery", "Auftrag: Joinery", click(kOrderButton) },
            { "statistics", "Statistic: Joinery", "Statistik: Joinery", key("ctrl+t") },
            { "finance", "Finances: Joinery", "Finanzen: Joinery", click(kFinanceButton) },
            // Close, Save, Save As, About and Preferences: Open and New are off while a project is open.
            { "preferences", "Preferences", "Einstellungen",
                menu(kFileMenu, { "Down", "Down", "Down", "Down", "Down" }) },
            { "hide-mask", "Hide/Mask", "Ausblenden", key("ctrl+h") },
            // The details window shows the worker whose row is clicked.
            { "details", "Worker", "Personal",
                [](GermanJourney& journey) {
                    journey.Press("F11");
                    ASSERT_TRUE(WaitUntil([&] {
                        return journey.session.FindWindow("EasterEggs") || journey.session.FindWindow("Ostereier");
                    }));
                    journey.Tap(kAnnasName);
                } },
            { "off-days", "Modal-Window", "Modal-Window", menu(kWorkerMenu, { "Down", "Down", "Down" }) },
        };
    }

    void Tap(BPoint where) { Click(fCalendar, where); }
    void Press(const char* keys)
    {
        session.Focus(fCalendar);
        session.Key(keys);
    }

    // Opens each window from the calendar, keeps what it looks like, and closes it again.
    void OpenEveryWindow(const std::string& language, std::map<std::string, std::string>& looks)
    {
        const bool german = language == "german";
        looks["calendar"] = Pixels(fCalendar, 0, kMenuBarHeight);
        Look(language + "-calendar", fCalendar);
        for (const Window& window : Windows()) {
            const std::string& title = german ? window.german : window.english;
            ASSERT_NO_FATAL_FAILURE(window.open(*this));
            const WindowId opened = session.WaitForWindow(title);
            ASSERT_NE(opened, 0u) << window.name;
            session.Xdotool({ "windowmove", "--sync", std::to_string(opened), "1020", "0" });
            // Drawn once it is where it stays.
            std::string pixels;
            EXPECT_TRUE(WaitUntil([&] {
                const std::string now = Pixels(opened);
                return std::exchange(pixels, now) == now && !now.empty();
            })) << window.name;
            looks[window.name] = pixels;
            Look(language + "-" + window.name, opened);
            if (german && window.german != window.english) {
                EXPECT_EQ(session.FindWindow(window.english), 0u) << window.name << " has its English title";
            }
            session.Close(opened);
            ASSERT_TRUE(session.WaitUntilGone(title)) << window.name << " stays open";
        }
    }

    WindowId fCalendar = 0;
};

TEST_F(GermanJourney, AfterARestartEveryWindowSpeaksGerman)
{
    const std::string project = PutFile(HomePath("Joinery.hvn"), FileContents(SampleProjectPath()));
    Process& english = Start("harvetone", kSampleProjectDay, { project });
    fCalendar = WaitForCalendar("Joinery.hvn");
    // The menus know of the project once the statistics can be asked for.
    ASSERT_TRUE(WaitUntil([&] {
        Press("ctrl+t");
        return WaitUntil([&] { return session.FindWindow("Statistic: Joinery") != 0; }, 1'000'000);
    }));
    session.Close(session.FindWindow("Statistic: Joinery"));
    ASSERT_TRUE(session.WaitUntilGone("Statistic: Joinery"));
    std::map<std::string, std::string> inEnglish;
    ASSERT_NO_FATAL_FAILURE(OpenEveryWindow("english", inEnglish));

    // With a project open, the File menu's Open and New are off. Deutsch is the first of the languages.
    ASSERT_NO_FATAL_FAILURE(Choose(fCalendar, kFileMenu, { "Down", "Down", "Down", "Down", "Down", "Down", "Right" }));
    session.Key("alt+q");
    ASSERT_EQ(english.Wait(), 0) << english.Output();

    Start("harvetone", kSampleProjectDay, { project });
    fCalendar = WaitForCalendar("Joinery.hvn");
    ASSERT_TRUE(WaitUntil([&] {
        Press("ctrl+t");
        return WaitUntil([&] { return session.FindWindow("Statistik: Joinery") != 0; }, 1'000'000);
    })) << "the statistics window has no German title";
    session.Close(session.FindWindow("Statistik: Joinery"));
    ASSERT_TRUE(session.WaitUntilGone("Statistik: Joinery"));
    std::map<std::string, std::string> inGerman;
    ASSERT_NO_FATAL_FAILURE(OpenEveryWindow("german", inGerman));
    for (const auto& [window, pixels] : inEnglish)
        EXPECT_NE(inGerman.at(window), pixels) << "the " << window << " window looks as it did in English";
}

} // namespace
