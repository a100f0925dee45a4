// The commands on whole orders: a new subjob from the layout view's rubber band, deleting the order,
// saving it as a template, the picture of its layout, and the optional Delete button.

#include "editors/OrderWindow.h"

#include "kit/support/Trace.h"

void OrderWindow::AddProzBalken(BRect)
{
    kit::Trace("AddProzBalken: not yet\n");
}

void OrderWindow::DeleteOneOrder(int32)
{
    kit::Trace("DeleteOneOrder: not yet\n");
}

void OrderWindow::SaveTemplate(const BMessage*, int32)
{
    kit::Trace("SaveTemplate: not yet\n");
}

void OrderWindow::ProzToClipboard()
{
    kit::Trace("ProzToClipboard: not yet\n");
}

void OrderWindow::ExtendMenu()
{
    kit::Trace("ExtendMenu: not yet\n");
}
