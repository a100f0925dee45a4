#pragma once

// Finds the help page, in the user's language if there is one, and opens it; an alert when there
// is none.
void FindSomeReadMe();
