#pragma once

// Every text that the program shows in the user's language, in English. Each table ends with a
// null pointer. Translations are found by the English text, so one text has one translation
// wherever it stands, and a changed text needs its line in the language files changed too.
// Show an entry through Tr (Labels.h).

using LabelTable = const char* const*;

// clang-format off

// The program's name and the prefixes of window titles.
inline constexpr const char* progn[] = {
    /*  0 */ "Harvetone", "Project: ", "Calendar: ", "Worker: ", "Holidays: ",
    /*  5 */ "Details: ", "Capacity: ", "Order: ", "Statistic: ", "Finances: ",
    /* 10 */ "Preferences: ", "Template: ",
    nullptr,
};

// Worker fields and the week editor.
inline constexpr const char* w_labs[] = {
    /*  0 */ "Name", "Aliasname", "CostCenter", "Workingweek:", "Begintime: ",
    /*  5 */ "Aktivtime: ", "Breaktime: ", "from: ", "to: ", "Add",
    /* 10 */ "Delete", "Region", " stressless", "Illnessdays", "OffDays",
    /* 15 */ "Endtime: ", "OffDays per Year:", "hourly wage:", "Currency Unit:", "Birthday:",
    /* 20 */ "open people", "unknown ../people", "preferred maintainer", "Maintainer",
             "monthly salary:",
    /* 25 */ "Idle Days", "SWDays", "Working days", "Weekly hours", "SWD Statistic",
    /* 30 */ "Don't delete Worker with open Jobs!", "Don't delete last Worker!", "Worker ID", "E-Mail",
             "Group",
    /* 35 */ "Wage", "Salary", "Weekday", "Week model",
    nullptr,
};

// Short labels of the tool-bar buttons.
inline constexpr const char* butlab[] = {
    /*  0 */ "Cal", "Worker", "Ord", "Prn", "Add",
    /*  5 */ "bwd", "fwd", "Del", "Snap", "Mail",
    /* 10 */ "Tarts", "Prefs", "Finances", "Chart ", "Memos ",
    /* 15 */ "Week ", "Details ", "Links ", "Info ",
    nullptr,
};

// Subjob states and markers.
inline constexpr const char* pb_lab[] = {
    /*  0 */ "open", "ready", " to assign", "Delete", "is InfoField",
    nullptr,
};

// Order states with blanks around them, and the texts of the hide mask.
inline constexpr const char* o_stat[] = {
    /*  0 */ " Preview ", " Activ ", " Progress ", " Closed ", " Break ",
    /*  5 */ " Reserve ", " Late ", " Marked ", " Hidden ", " Unknown ",
    /* 10 */ " hide ", " show all ", " hide all ", "   -",
    nullptr,
};

// Order types.
inline constexpr const char* o_typ[] = {
    /*  0 */ "Fix", "Repeat", "Single", "typ3",
    nullptr,
};

// Order fields and the order window.
inline constexpr const char* o_labs[] = {
    /*  0 */ "OrderNr", "Info A:", "Info B:", "Deadline ", "Forecast date ",
    /*  5 */ "%U | %j", "Job Hours: ", "Sum Hours: ", "rem: ", "Status:",
    /* 10 */ "Type:", "== Open ==", "== Remove ==", "Amount: ", "MemoText",
    /* 15 */ "Receipt:", "Link:", "expand/reduce", "Material", "Print",
    /* 20 */ "to Clipboard", "Subjob", "Subjobs", "Subjob-Text", "this is min. Deadline",
    /* 25 */ "this is max. Deadline", "this Deadline to all", "Add Subjob", "Add InfoField",
             "Ready Hours: ",
    /* 30 */ "Open Hours: ", "Start date ", "End date ", "Priority:", "Level:",
    /* 35 */ "Order ID", "previous Order", "next Order", "late", "in time",
    /* 40 */ "no Subjobs", "no Links",
    nullptr,
};

// The months, then the name of year 0.
inline constexpr const char* c_mons[] = {
    /*  0 */ "January", "Februay", "March", "April", "May",
    /*  5 */ "June", "July", "August", "September", "October",
    /* 10 */ "November", "December", "every Year",
    nullptr,
};

// The calendar's scale and its other texts.
inline constexpr const char* c_over[] = {
    /*  0 */ "Calendarscale", " 1 Month", " 2 Months", " 3 Months", " 6 Months",
    /*  5 */ " 1 Year", " 2 Year", "Day", "Week", "Month",
    /* 10 */ "Year", "Today", "Weekend", "Holiday", "Capacity",
    /* 15 */ "Hours", "Events:", "Moonphases:", "New moon", "Half moon",
    /* 20 */ "Full moon", "All Orders", "Only this Order", "All Workers", "open Order",
    /* 25 */ "open Worker", "open People-File", "DL", "FD", "CW",
    /* 30 */ "move Order", "move Deadline", "Days left", "Days late", "first Day",
    /* 35 */ "last Day", "free", "busy", "overloaded", "no Orders",
    /* 40 */ "no Workers",
    nullptr,
};

// The weekdays from Monday, then the week editor's other columns.
inline constexpr const char* wdaysn[] = {
    /*  0 */ "Mon", "Tue", "Wed", "Thu", "Fri",
    /*  5 */ "Sat", "Sun", "Details", "wd8", "wd9",
    /* 10 */ "wd10", "wd11", "wd12",
    nullptr,
};

// The calendar window's menus.
inline constexpr const char* calmnu[] = {
    /*  0 */ "File", "Open", "Save", "Close", "New",
    /*  5 */ "About...", "Preferences", "Quit", "Worker", "Add WTemplate",
    /* 10 */ "Add Worker", "Off-Days", "Days of illness", "Order", "Add OTemplate",
    /* 15 */ "Add Order", "priority Deadline", "priority Targetdate", "Holidays", "Edit",
    /* 20 */ "Reload", "Print", "Show as HTML", "Save As", "Snapshot",
    /* 25 */ "Optional", "Import", "Export", "Templates", "Statistic",
    /* 30 */ "Finances", "Help", "Birthdays", "Calendar", "Window",
    /* 35 */ "Language", "Date to Clipboard", "vEvents", "Moonphases", "Table",
    /* 40 */ "Hide/Mask", "hide order", "hide cost centre", "Priority", "Project",
    /* 45 */ "..open project first", "Delete Worker", "Delete Order", "Worker Capacity",
             "Worker Calendar",
    /* 50 */ "Order Calendar", "Days of ShortWork", "Calc without Hdy+Swd", "Hide Day-Hours",
             "Hide Worker-Days",
    /* 55 */ "Hide Jobs", "use date for every year", "Region", "ASCII-List", "XML-Export",
    /* 60 */ "Mail to Workers",
    nullptr,
};

// The buttons that arrange the timeline's rows.
inline constexpr const char* calbut[] = {
    /*  0 */ "All in Row", "Worker List", "Order List",
    nullptr,
};

// The preferences window and the options.
inline constexpr const char* pretxt[] = {
    /*  0 */ "Undo", "Options", "Save Datas by Close-Window", "Border for IconButtons",
             "Use Backgroundimage (Restart)",
    /*  5 */ "ProzessInfo instead Ordername", "hierarchy to be maintained",
             "SubProzess: Name instead Aliase", "Use Language-File (Restart)", "Use Holidays (Restart)",
    /* 10 */ "Use *User* Path...", "Default", "General", "Calendar", "Order",
    /* 15 */ "Snapshot html", "Zip includes", "Colors", "Image format", "Mailscan by 'open project'",
    /* 20 */ "add Templates", "add Bookmarks", "add PeopleFiles", "add CurrencyFile", "add HolidayFile",
    /* 25 */ "add UserSettings", "inclusive last Days: ", "inclusive next Days: ",
             "Add first Subjob by 'New Order' ", "Last attached Worker goes to Maintainer",
    /* 30 */ "Values", "Parameter", "min. Offset between Orders: ", "max. Offset between Orders: ",
             "default Subjobduration: ",
    /* 35 */ "use Info-Bar", "InfoBar", "Show Moonphases", "Bar Height: ", "Use InfoPopper",
    /* 40 */ "Show Birthdays", "Show vEvents", "Use Pivotrix-App", " Project-Mails ", "Holiday Map: ",
    /* 45 */ "Language Map: ", "Small Snapshot-Width",
    nullptr,
};

// The HTML order table and its layout.
inline constexpr const char* htmtxt[] = {
    /*  0 */ "Order table", "Columns", "Header", "Rows", "Legend",
    /*  5 */ "Deadline overrun", "incl.Memos", "incl.Subjobs", "incl.Snapshot", "Job-Color-Legende",
    /* 10 */ "Day-Color-Legende", "Masked:", "Sorted by:", "Created:", "Layout",
    /* 15 */ "Page", "Title", "Width", "Line break", "Tabulator",
    /* 20 */ "Total",
    nullptr,
};

// Dialog buttons and name prompts.
inline constexpr const char* templn[] = {
    /*  0 */ "Cancel", "OK", "Projectname:", "Workertemplate Name:", "Ordertemplate Name:",
    /*  5 */ "Load template", "Save as template", "Filename:", "Regionname:", "Do for all Worker",
    /* 10 */ " Menu", " View", " Replace ", " Cancel ", " Restore: ",
    /* 15 */ " to: ", "Yes", "No", "Apply", "Continue",
    /* 20 */ "Back", "Select", "Rename", "Replace", "Append",
    /* 25 */ "Skip", "Don't save", "Folder:", "Date:", "Text:",
    /* 30 */ "Value:",
    nullptr,
};

// The optimiser menu.
inline constexpr const char* tmomnu[] = {
    /*  0 */ "Optimize ", "Check all Orders", "[F5] Undo", "[F1] move 1 Day left",
             "[F2] check the best..",
    /*  5 */ "[F3] include long distanz jobs", "[F4] rock to previus jobs", "[F6] list Order times",
             "more Offset", "less Offset",
    /* 10 */ "[F8] own Order-Color", "[F9] 7 days between all orders", "mark Order",
             "marked Order 1 Day left", "marked Order 1 Day right",
    /* 15 */ "nothing moved", "optimized",
    nullptr,
};

// User administration.
inline constexpr const char* usrmnu[] = {
    /*  0 */ "User", "Users", "Login", "Logout", "Username:",
    /*  5 */ "Password:", "Repeat password:", "Change password", "Wrong password", "Unknown user",
    /* 10 */ "Add User", "Delete User", "Edit User", "Administrator", "Guest",
    /* 15 */ "Rights", "read only", "read and write", "own Jobs only", "Access denied",
    /* 20 */ "Client", "Server", "Address:", "Connect", "Disconnect",
    /* 25 */ "connected", "not connected", "Shared projects", "Own projects", "Last login:",
    /* 30 */ "Restricted user",
    nullptr,
};

// Notices of the optional menu functions and of the mail functions.
inline constexpr const char* zetmsg[] = {
    /*  0 */ "Notice", "Optional functions added", "Optional functions removed",
             "Function not available", "Please restart",
    /*  5 */ "  EasterEggs are wunderfull  ", "Project loaded", "Project saved", "Project closed",
             "Project changed",
    /* 10 */ "No Project", "Send Mails", "Mail sent", "Mail not sent", "No Mail address",
    /* 15 */ "No Mails", "New Mails", "Scan Mails", "Subject:", "Recipient:",
    /* 20 */ "Your Jobs:",
    nullptr,
};

// The statistics window; entries 3 to 17 name its charts.
inline constexpr const char* statsmsg[] = {
    /*  0 */ "no Data", "not implemented", "/boot/home/tart_image", "W_Bar_A", "W_Tart_A",
    /*  5 */ "W_OrderStat | open", "W_done | open", "W_WeeklyTimes", "Offday | Illness", "J_Status",
    /* 10 */ "J_Bar_A", "J_Tart_C", "J_Days2Deadline", "J_Subjobs", "J_FullTart",
    /* 15 */ "ShortWork-Info", "statset14", "statset15", "Chart", "Save image",
    /* 20 */ "Image saved", "per Worker", "per Order", "per Month", "Percent",
    /* 25 */ "Average", "Minimum", "Maximum",
    nullptr,
};

// The finance window, currencies and the format-line editor.
inline constexpr const char* curlab[] = {
    /*  0 */ "Currencies", "Prepare", "Exchange rate", "Drag/Paste/Updater", "Formatter",
    /*  5 */ "open file with editor", "Master Currency :", "Def. Worker Currency :",
             "Def. Material Currency :", "Currency",
    /* 10 */ "Currency code", "Exchange Euro to", "Exchangefactor", "Exchange Info", "Selectable",
    /* 15 */ "Drop a rate table", "or splash here...", "Rates updated", "get Wechselkurse (Internet)",
             "No connection",
    /* 20 */ "Format line", "Select:", "Add Field:", "Dec Field:", "Order",
    /* 25 */ "Worker", "Subjob", "Memo", "HTML", "Costs",
    /* 30 */ "Wages", "Material costs", "Total costs", "Sum", " per hour ",
    /* 35 */ " per month ", " hours ", " days ", " weeks ", " months ",
    nullptr,
};

// The info row, the birthday page and some alerts.
inline constexpr const char* infalt[] = {
    /*  0 */ "Info", "Birthday", "Event", "Age", "last Birthdays:",
    /*  5 */ "next Birthdays:", " Days", "today", "tomorrow", "yesterday",
    /* 10 */ " Years", "Empty..", "no Birthdays", "no Events", "next Events:",
    /* 15 */ " %H:%M ", " %m/%d/%Y ", "Date copied", "Nothing to show", "Oops - don't hide all!",
    /* 20 */ "unkempt data.. To move all order,\n please press [F2] or [F9]", "Done",
    nullptr,
};

// The names of the colours, by ColorIndex.
inline constexpr const char* colvec[] = {
    /*  0 */ "OR Preview", "OR Open", "OR Progress", "OR Closed", "OR Break",
    /*  5 */ "OR Reserve", "PB Open", "PB Closed", "PB Grow", "KN Mark",
    /* 10 */ "KN Alarm", "CL Illness", "CL Vacation", "CL Holiday", "CL Text",
    /* 15 */ "CL Mouseover", "CL Errors", "Reserve 1", "CL Background", "CL Weekend",
    /* 20 */ "CL MoverBar", "CL ShortWork", "Reserve 2", "Reserve 3", "Reserve 4",
    /* 25 */ "Reserve 5", "Reserve 6", "Reserve 7",
    nullptr,
};

// Opening, saving and closing a project.
inline constexpr const char* docmsg[] = {
    /*  0 */ "The project could not be saved:",
    /*  1 */ "Save the changes to this project before closing it?",
    /*  2 */ "Don't save",
    /*  3 */ "A project name cannot be empty, begin with a point or contain a slash.",
    /*  4 */ "This file exists already. Replace it?",
    nullptr,
};

// Texts of the tool windows that no other table holds, one block a window. Each window adds its own tables at its
// mark, and lists them at the same mark below.

// -- order: the order window and its panels

// The order window's questions and notices, and the link box.
inline constexpr const char* o_more[] = {
    /*  0 */ "Delete the order %s?", "A template name cannot be empty, begin with a point or contain a slash.",
             "%s could not be written.", "Drag files on me", " (not found)",
    nullptr,
};

// -- worker: the worker window, the week model and the People picker

// The worker window's questions and the values that its fields refuse.
inline constexpr const char* wkwin[] = {
    /*  0 */ "Delete this worker?", "The template could not be written:",
             "Off-days per year are a whole number from 0 to 255.", "A wage or salary is an amount of 0 or more.",
    nullptr,
};

// -- card: the card window and its pages
inline constexpr const char* cardtx[] = {
    /*  0 */ "A holiday needs a date of the calendar, as YYYY/MM/DD:", "The file could not be written:",
    nullptr,
};

// -- prefs: the preferences window and the format lines

// -- stats: the statistics window

// What the statistics window says when it cannot write the chart image where it was asked to.
inline constexpr const char* tartxt[] = {
    /*  0 */ "The chart image could not be written to:", "It was written to this file instead:",
    nullptr,
};

// -- finance: the finance window and the exchange rates

// -- details: the details window

// The details window: what it shows for a record that has been deleted.
inline constexpr const char* oe_labs[] = {
    /*  0 */ "gone",
    nullptr,
};

// -- desktop: what the desktop and the command line are told

// When a file could not be handed to the desktop, or the birthday page not be written.
inline constexpr const char* dskmsg[] = {
    /*  0 */ "No program could open this file. You can open it yourself:",
    /*  1 */ "No birthday page was written:",
    nullptr,
};

// -- hostile: imports that the project cannot take whole, and folders that other users share

// The orders that an import refused, and a temporary folder that is not the user's own.
inline constexpr const char* safemsg[] = {
    /*  0 */ "Orders not added, as the project has them already:",
    /*  1 */ "The list of them is in:",
    /*  2 */ "The folder for temporary files cannot be used:",
    nullptr,
};

// The tables that are registered with the translation engine.
inline constexpr LabelTable kTranslatedTables[] = {
    progn, w_labs, butlab, pb_lab, o_stat, o_typ, o_labs, c_mons, c_over, wdaysn, calmnu,
    calbut, pretxt, htmtxt, templn, tmomnu, usrmnu, zetmsg, statsmsg, curlab, infalt, colvec,
    docmsg,

    // -- order
    o_more,

    // -- worker
    wkwin,

    // -- card
    cardtx,

    // -- prefs

    // -- stats
    tartxt,

    // -- finance

    // -- details
    oe_labs,

    // -- desktop
    dskmsg,

    // -- hostile
    safemsg,
};

// The tables below are never translated.

// Order states as mails and messages name them.
inline constexpr const char* o_mesx[] = {
    /*  0 */ "Preview", "Activ", "Progress", "Closed", "Break",
    nullptr,
};

// The regions that the flag menus offer.
inline constexpr const char* p_lang[] = {
    /*  0 */ "arAR", "atAT", "bgBG", "beBY", "frBE",
    /*  5 */ "deDE", "enUK", "enUS", "esES", "etEE",
    /* 10 */ "fiFI", "frFR", "elGR", "hrHR", "huHU",
    /* 15 */ "itIT", "jaJP", "koKO", "nlNL", "noNO",
    /* 20 */ "plPL", "ptPT", "ruRU", "svSE", "trTR",
    /* 25 */ "zhCN", "JuEd", "IsLa",
    nullptr,
};

// Each region with its country or language.
inline constexpr const char* LanguageXNames[] = {
    /*  0 */ "arAR Argentina", "atAT Austria", "bgBG Bulgaria", "beBY Belarus", "frBE Belgium",
    /*  5 */ "deDE Deutsch", "enUK English (UK)", "enUS English (US)", "esES Español", "etEE Estonia",
    /* 10 */ "fiFI Finnish", "frFR Français", "elGR Greece", "hrHR Kroatia", "huHU Magyar",
    /* 15 */ "itIT Italian", "jaJP Japan", "koKO Koreanish", "nlNL Nederlands", "noNO Norsk",
    /* 20 */ "plPL Polish", "ptPT Português", "ruRU Russian", "svSE Svenska", "trTR Tuerkçe",
    /* 25 */ "zhCN Chinise", "JuEd Juedish", "IsLa Islamish",
    nullptr,
};

// Subjob states as mails name them.
inline constexpr const char* pb_status[] = {
    /*  0 */ "OPEN", "READY", "[n/a]",
    nullptr,
};

// The names of the display modes, for trace output.
inline constexpr const char* dsmtext[] = {
    /*  0 */ "DSM_LAST", "DSM_LATE", "DSM_ERLY", "DSM_ORBA", "DSM_OP2",
    /*  5 */ "DSM_OP3", "DSM_AP1", "DSM_AP2", "DSM_Unknown",
    nullptr,
};

// clang-format on
