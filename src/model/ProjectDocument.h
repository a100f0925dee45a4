#pragma once

// The open project as a document: which file it is, and whether it has changed since it was read or written.
// Callers hold the project lock; whatever shows an alert lets go of it meanwhile.

#include <string>

constexpr const char* kProjectExtension = ".hvn";

// Where a project that is given by its name alone lies.
std::string ProjectsFolder();

// Empty while no project is open.
const std::string& ProjectPath();

// These tell the user when they fail, and then change nothing. A file that does not exist opens as a new project.
bool OpenDocument(const std::string& path, const std::string& name);
bool SaveDocument();
bool SaveDocumentAs(const std::string& path, const std::string& name);

// Gives the open project another name without writing anything. A project in the projects folder will be saved to a
// new file of that name; one that was opened from elsewhere keeps its file.
void RenameDocument(const std::string& name);

// Before the lists are deleted: that lets go of the project lock, and nobody may save them once they are empty.
void ForgetDocument();

// Before the project is closed: saves its changes when the options say so, and otherwise asks. False when the
// project has to stay open, because the user cancelled or the save failed.
bool SettleUnsavedChanges();

// The same when nobody can be asked, as at a logout: changes that the options do not allow to be saved go to a
// file of their own beside the project.
void RescueUnsavedChanges();
