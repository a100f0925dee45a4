#pragma once

// A project file as a whole: the worker section, then the order section. Callers hold the project lock.

#include "model/LoadReport.h"

#include <string>
#include <string_view>

// Makes the worker list and the order list from the file at `path`, wherever it lies and whatever
// it is called, checks workers and orders, and gives lists and globals the project's `name`. No
// project may be open. A missing or empty file gives one default worker and one default order.
// After a failure there are no lists. The caller tells the user what the report describes.
LoadReport LoadProject(const std::string& path, const std::string& name);

// The same from the contents of a project file.
LoadReport LoadProjectText(std::string_view text, const std::string& name);

// The open project as SaveProject writes it. Empty while no project is open.
std::string ProjectText();

// The open project's records without what merely shows them differently: the order of the orders,
// own colours and the timeline's scale. When this text differs, there is something to save.
std::string ProjectContent();

// Replaces the file atomically and gives it the project file type. Only when that has worked are
// optimised plan dates committed. Shows no alert. A new file that copies the project at `original`
// gets that file's permissions.
status_t SaveProject(const std::string& path, const std::string& original = {});
