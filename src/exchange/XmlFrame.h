#pragma once

// An XML file is written in three steps: XML_Header, the content writers (STHolidays::SaveAsXML),
// XML_End. Both answer false, after a trace line, when the file cannot be written.

// Creates the file anew with the prologue and the root's opening line.
bool XML_Header(const char* path);

// Appends the root's closing line.
bool XML_End(const char* path);
