#pragma once

// The pop-up menus of rows and knobs, and the messages by which both select a record in other windows.

#include "kit/app/Message.h"

#include <memory>

class BHandler;
class BPopUpMenu;
class Order;
class Worker;

// The items that hide records or open a file go to `row`, all others to the application.
std::unique_ptr<BPopUpMenu> OrderRowMenu(const Order& order, BHandler* row);
std::unique_ptr<BPopUpMenu> WorkerRowMenu(const Worker& worker, BHandler* row);
std::unique_ptr<BPopUpMenu> KnobMenu(const Order& order);

// 'OUIx' for the order window and 'WUIx' for the worker window.
BMessage OrderSelection(const Order& order);
BMessage WorkerSelection(const Worker& worker);
