#pragma once

#include <string>

// A mail file as Python's email module reads it. The test fails when that finds a defect.
struct ParsedMail {
    explicit ParsedMail(const std::string& path);

    std::string to; // the addresses, separated by blanks
    std::string cc;
    std::string subject;
    std::string body;
};
