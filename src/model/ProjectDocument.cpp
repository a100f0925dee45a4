#include "model/ProjectDocument.h"

#include "base/Alerts.h"
#include "base/Paths.h"
#include "base/ProjectGlobals.h"
#include "base/Text.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/FindDirectory.h"
#include "model/ProjectFile.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

struct Document {
    std::string path;
    std::string name;
    std::string settledContent; // As last read, written, or given up by the user.
    bool damaged = false; // The file holds something that could not be read.
};

Document gDocument;

bool HasUnsavedChanges()
{
    return !gDocument.path.empty() && ProjectContent() != gDocument.settledContent;
}

void NameLists(const std::string& name)
{
    STWorker::getSTWorker()->SetNewProjectName(name);
    STOrder::getSTOrder()->SetNewProjectName(name);
    DEFS_WKO_IO = DEFS_ORD_IO = name;
}

// A path that is not taken: "Plan_unsaved.hvn", then "Plan_unsaved2.hvn".
std::string FreePath(const std::string& stem)
{
    std::string path = stem + kProjectExtension;
    for (int number = 2; access(path.c_str(), F_OK) == 0; ++number)
        path = stem + std::to_string(number) + kProjectExtension;
    return path;
}

std::string FreeSiblingPath(const char* suffix)
{
    return FreePath(std::filesystem::path(gDocument.path).replace_extension().string() + suffix);
}

// Saving drops what could not be read, so the first save sets the old contents aside, as private as the project.
status_t KeepDamagedFile()
{
    std::string contents;
    const status_t status = kit::ReadWholeFile(gDocument.path, contents);
    if (status != B_OK)
        return status == B_ENTRY_NOT_FOUND ? B_OK : status;
    return kit::WriteCopyAtomically(FreeSiblingPath("_damaged"), contents, gDocument.path);
}

status_t WriteDocument(const std::string& path)
{
    // A link that another user put in the project's place must not be read for the copy either.
    std::string target;
    if (status_t status = kit::ResolveTrustedLinks(path, target); status != B_OK)
        return status;
    if (gDocument.damaged && path == gDocument.path) {
        if (status_t status = KeepDamagedFile(); status != B_OK)
            return status;
    }
    if (status_t status = SaveProject(path); status != B_OK)
        return status;
    gDocument = { path, STWorker::getSTWorker()->projectName, ProjectContent() };
    return B_OK;
}

}

std::string ProjectsFolder()
{
    const std::string folder = HasOption(kOptionSharedProjectFolder) ? kit::DirectoryPath(B_SHARED_PROJECTS_DIRECTORY)
                                                                     : PathBesideProgram("defs");
    return GetPathHVN(folder, "");
}

const std::string& ProjectPath()
{
    return gDocument.path;
}

bool OpenDocument(const std::string& path, const std::string& name)
{
    const LoadReport report = LoadProject(path, name);
    if (!report.Failed())
        gDocument = { path, name, ProjectContent(), !report.IsClean() };
    if (!report.IsClean())
        AnyAlert(report.Describe());
    return !report.Failed();
}

bool SaveDocument()
{
    return SaveDocumentAs(gDocument.path, gDocument.name);
}

bool SaveDocumentAs(const std::string& path, const std::string& name)
{
    if (name != gDocument.name)
        NameLists(name);
    const status_t status = WriteDocument(path);
    if (status == B_OK)
        return true;

    if (name != gDocument.name)
        NameLists(gDocument.name);
    AnyAlert(StringPrintf("%s\n%s\n%s", Tr("The project could not be saved:"), path.c_str(), kit::status_text(status)));
    return false;
}

void RenameDocument(const std::string& name)
{
    NameLists(name);
    if (name != gDocument.name && gDocument.path == ProjectsFolder() + gDocument.name + kProjectExtension) {
        gDocument.path = FreePath(ProjectsFolder() + name);
        gDocument.damaged = false;
    }
    gDocument.name = name;
}

void ForgetDocument()
{
    gDocument = {};
}

bool SettleUnsavedChanges()
{
    if (!HasUnsavedChanges())
        return true;
    if (HasOption(kOptionSaveOnWindowClose) && SaveDocument())
        return true;

    enum { kCancel, kDiscard, kSave };
    const std::string question = gDocument.name + "\n\n" + Tr("Save the changes to this project before closing it?");
    const int32 answer = AskQuestion(question, Tr("Cancel"), Tr("Don't save"), Tr("Save"));
    // The application may have closed the project while the question stood.
    if (!HasUnsavedChanges())
        return true;
    if (answer == kDiscard)
        gDocument.settledContent = ProjectContent();
    return answer == kDiscard || (answer == kSave && SaveDocument());
}

void RescueUnsavedChanges()
{
    if (!HasUnsavedChanges())
        return;
    if (HasOption(kOptionSaveOnWindowClose) && WriteDocument(gDocument.path) == B_OK)
        return;

    // The copy is as private as the project, wherever it goes.
    const std::string project = gDocument.path;
    std::string path = FreeSiblingPath("_unsaved");
    status_t status = SaveProject(path, project);
    if (status != B_OK) {
        gDocument.path = ProjectsFolder() + gDocument.name + kProjectExtension;
        path = FreeSiblingPath("_unsaved");
        status = SaveProject(path, project);
    }
    if (status != B_OK) {
        std::fprintf(
            stderr, "The unsaved changes could not be written to %s: %s\n", path.c_str(), kit::status_text(status));
        return;
    }
    std::fprintf(stderr, "The unsaved changes are in %s\n", path.c_str());
    // The signal and every window that loses its display each come here; one copy is enough.
    gDocument.settledContent = ProjectContent();
}
