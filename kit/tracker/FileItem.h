#pragma once

#include "kit/interface/ListItem.h"

#include <string>
#include <sys/stat.h>

namespace kit {

// A row of a file panel: an icon, the name, the size and the time of the last change.
class FileItem : public BListItem {
public:
    FileItem(std::string name, const struct stat& status);

    const std::string& Name() const { return fName; }
    bool IsFolder() const { return fIsFolder; }

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;

private:
    std::string SizeText() const;
    std::string TimeText() const;

    std::string fName;
    bool fIsFolder;
    off_t fSize;
    time_t fModified;
};

}
