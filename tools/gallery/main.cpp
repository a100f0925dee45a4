// kit_gallery shows what the kit draws, a window for each page.
//
//     kit_gallery [PAGE...]              opens these pages, or all
//     kit_gallery --shots DIR [PAGE...]  writes DIR/PAGE.png for each, without a display

#include "base/ProgramIdentity.h"
#include "kit/app/Application.h"
#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "tools/gallery/GalleryPage.h"

#include <cstdio>
#include <filesystem>

namespace {

using Pages = std::vector<const GalleryPage*>;

constexpr float kFirstPosition = 40;
constexpr float kCascadeStep = 28;

// The program ends with the last of these.
class PageWindow : public BWindow {
public:
    PageWindow(const GalleryPage& page, float position)
        : BWindow(BRect(0, 0, page.width, page.height).OffsetToCopy(position, position), page.name.c_str(),
            B_TITLED_WINDOW, 0)
    {
        ++sOpenCount;
        // Views are added under the window's lock, which is released when the constructor ends.
        const BAutolock lock(this);
        auto* ground = new BView(Bounds(), "page", B_FOLLOW_ALL, 0);
        ground->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
        ground->SetLowColor(ground->ViewColor());
        // Attached before fill() runs, so that a page can set the focus.
        AddChild(ground);
        page.fill(*ground);
    }

    ~PageWindow() override
    {
        if (--sOpenCount == 0)
            be_app_messenger.SendMessage(B_QUIT_REQUESTED);
    }

private:
    // Atomic, because a window is destroyed in its own thread. Just the one whose decrement gives
    // 0 ends the program.
    static inline std::atomic<int> sOpenCount = 0;
};

bool WriteShot(const GalleryPage& page, const std::filesystem::path& folder)
{
    BWindow* window = new PageWindow(page, kFirstPosition);
    window->Show();
    // Lets the window draw before the pose sends input; the second call does the same for whatever
    // the pose opened.
    kit::driver::Settle();
    BWindow* subject = page.pose ? page.pose(*window) : window;
    kit::driver::Settle();

    const std::string path = folder / (page.name + ".png");
    const bool isWritten = kit::driver::SavePng(subject, path);
    if (!isWritten)
        std::fprintf(stderr, "kit_gallery: cannot write %s\n", path.c_str());

    // A pose may have left a menu or an alert open.
    for (size_t open = kit::driver::VisibleWindows().size(); open > 1; --open)
        kit::driver::PressKey(nullptr, B_ESCAPE_KEY);
    // Quit() needs the lock and deletes the window.
    if (window->Lock())
        window->Quit();
    return isWritten;
}

int WriteShots(const Pages& pages, const std::filesystem::path& folder)
{
    // The error is dropped because a folder that cannot be used shows up as failed writes in
    // WriteShot().
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Updated with &=, which does not short-circuit, so the pages after a failed one are still
    // written.
    bool allWritten = true;
    for (const GalleryPage* page : pages)
        allWritten &= WriteShot(*page, folder);
    return allWritten ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Usage()
{
    std::fprintf(stderr, "usage: kit_gallery [--shots DIR] [PAGE...]\npages:");
    for (const GalleryPage* page : GalleryPage::All())
        std::fprintf(stderr, " %s", page->name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

}

int main(int argc, char** argv)
{
    UseProgramIdentity();
    // Needs a folder after the option. A lone --shots counts as a page name, matches no page and
    // ends in the usage text.
    const bool wantsShots = argc > 2 && std::string_view(argv[1]) == "--shots";
    const std::vector<std::string> names(argv + (wantsShots ? 3 : 1), argv + argc);
    Pages pages = GalleryPage::All();
    if (!names.empty())
        std::erase_if(pages, [&](const auto* page) { return std::count(names.begin(), names.end(), page->name) == 0; });
    // Fewer pages than names means an unknown or a repeated name: "fonts fonts" leaves one page
    // for two names.
    if (pages.size() < names.size())
        return Usage();

    // Set ahead of the application object, so that it is in place when the kit starts.
    if (wantsShots)
        setenv("HARVETONE_DISPLAY", "headless", 1);
    BApplication application("application/x-vnd.Harvetone-Gallery");
    if (wantsShots)
        return WriteShots(pages, argv[2]);

    float position = kFirstPosition;
    // A window owns itself and is deleted when it closes, so no pointer is kept.
    for (const GalleryPage* page : pages) {
        (new PageWindow(*page, position))->Show();
        position += kCascadeStep;
    }
    application.Run();
    return EXIT_SUCCESS;
}
