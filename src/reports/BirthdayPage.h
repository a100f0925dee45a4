#pragma once

#include <string>

// Where the birthday page is written: Birthday.html in the user's people folder.
std::string BirthdayPagePath();

// Writes the page of the coming birthdays from the People files and answers whether it did; the
// user has been told when not. With `notify` the application is then asked to open the page.
bool Scan4Birthday(bool notify);
