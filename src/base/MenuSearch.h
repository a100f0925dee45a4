#pragma once

class BMenu;
class BMenuItem;

// The first item whose label holds `text` behind its first character (`contains`) or begins with
// it (not `contains`); failing that the item labelled exactly so; else null.
BMenuItem* OwnFindMenuItem(BMenu* menu, const char* text, bool contains);
