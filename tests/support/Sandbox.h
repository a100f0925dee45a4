#pragma once

#include <string>
#include <string_view>

// Tells the kit the program's identity, points HOME, the XDG folders and TMPDIR into a new temporary folder, which
// goes when the process ends, and makes the process headless, English and UTC. Programs that would reach the real
// desktop, a printer or the mail system are kept off PATH. The tests' and the benchmarks' main() call this; a fuzz
// target calls it itself. The folder beside the program (path2app) is the sandbox's "program", with its own copy of
// the resources.
void EnterSandbox();

// Paths in the sandbox, in its home folder, in the source tree, and of a program that this build made.
std::string SandboxPath(const std::string& relative = "");
std::string HomePath(const std::string& relative = "");
std::string SourcePath(const std::string& relative);
std::string ProgramPath(const std::string& name);

// Empty for a file that cannot be read.
std::string FileContents(const std::string& path);
// Makes the folders on the way, and answers the path.
std::string PutFile(const std::string& path, std::string_view contents);
