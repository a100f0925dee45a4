#pragma once

#include "base/CalDay.h"
#include "kit/interface/View.h"

#include <optional>
#include <string>
#include <vector>

// An icon of the info row. It stands for one birthday or event, whose file a click opens, or for a
// collection of them, which a click lists in a menu.
class OneFileView : public BView {
public:
    enum Mode : int32 {
        kBirthday = 1,
        kEvent = 2,
    };

    // A collection's path is only its name.
    OneFileView(BPoint leftTop, const char* name, std::string path, Mode mode);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

    Mode GetMode() const { return fMode; }
    const std::string& Path() const { return fPath; }

    void AddFile(std::string path) { fFiles.push_back(std::move(path)); }
    const std::vector<std::string>& Files() const { return fFiles; }

    // The day at which the icon of a single file stands; a birthday's year is kEveryYear.
    void SetDay(const qj_calday& day) { fDay = day; }
    const std::optional<qj_calday>& Day() const { return fDay; }

private:
    void ShowFileMenu();

    const Mode fMode;
    const std::string fPath;
    std::vector<std::string> fFiles;
    std::optional<qj_calday> fDay;
};
