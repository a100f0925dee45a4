// Paints all of the program's pictures: make_icons RESOURCES_FOLDER

#include "base/ProgramIdentity.h"
#include "tools/icons/Artworks.h"

#include <cstdio>

namespace {

// Stops at the first picture that cannot be saved: files already written stay on disk and the rest
// are not painted.
bool Write(const std::vector<Artwork>& artworks, const std::filesystem::path& folder)
{
    // With an error code passed in, a folder that cannot be made does not throw. The code is never
    // read, so only a failed Save ends the run.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const Artwork& artwork : artworks) {
        Canvas canvas(artwork.width, artwork.height);
        artwork.paint(canvas);
        std::filesystem::path file = folder / (std::string(artwork.name) + ".png");
        if (!canvas.Save(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

}

int main(int argc, char** argv)
{
    UseProgramIdentity();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCES_FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::path resources = argv[1];
    // Each && skips the sets after a failed one. Three sets share one folder, so their artwork
    // names must differ across sets.
    bool written = Write(ButtonIcons(), resources / "icons") && Write(BoxPictures(), resources / "icons")
        && Write(SmallIcons(), resources / "icons") && Write(Flags(), resources / "Language" / "Flags");
    return written ? 0 : 1;
}
