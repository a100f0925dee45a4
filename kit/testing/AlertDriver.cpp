/*
 * Watches alerts through BAlert's observer and answers them by sending the message of a pressed
 * button. An alert takes a queued answer first; without one it stays open if so told, or else gets
 * its last button. The observer and the driver share one State, whose mutex guards all its fields
 * and whose condition wakes those who wait for an alert.
 */
#include "kit/testing/AlertDriver.h"

#include "kit/interface/Button.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace kit {

namespace {

// Bounds each wait, so a test whose alert never comes fails instead of hanging.
constexpr std::chrono::seconds kPatience(30);

status_t PressButton(BMessenger alert, int32 button)
{
    BMessage message(BAlert::kButtonPressed);
    message.AddInt32("which", button);
    return alert.SendMessage(&message);
}

ShownAlert Describe(const BAlert& alert)
{
    ShownAlert shown { alert.Title(), alert.Text(), {}, alert.Type() };
    for (int32 index = 0; alert.ButtonAt(index); ++index)
        shown.buttons.emplace_back(alert.ButtonAt(index)->Label());
    return shown;
}

}

struct AlertDriver::State {
    void Observe(BAlert& alert)
    {
        const std::lock_guard lock(mutex);
        shown.push_back(Describe(alert));
        if (!answers.empty()) {
            PressButton(BMessenger(&alert), answers.front());
            answers.pop_front();
        } else if (leavesOpen) {
            open.emplace_back(&alert);
        } else {
            // The record just made gives the number of buttons: with three, index 2 is pressed.
            PressButton(BMessenger(&alert), static_cast<int32>(shown.back().buttons.size()) - 1);
        }
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ShownAlert> shown;
    std::deque<int32> answers;
    std::deque<BMessenger> open;
    bool leavesOpen = false;
};

AlertDriver::AlertDriver()
    : fState(std::make_shared<State>())
{
    // The lambda owns a share of the State, which therefore lives as long as the observer does.
    BAlert::SetObserver([state = fState](BAlert& alert) { state->Observe(alert); });
}

AlertDriver::~AlertDriver()
{
    BAlert::SetObserver({});
    const std::lock_guard lock(fState->mutex);
    // An alert that is being observed right now then gets an answer, instead of joining the open
    // ones after the loop below.
    fState->leavesOpen = false;
    for (const BMessenger& alert : fState->open)
        PressButton(alert, -1);
}

void AlertDriver::AnswerNext(int32 button)
{
    const std::lock_guard lock(fState->mutex);
    fState->answers.push_back(button);
}

void AlertDriver::LeaveOpen()
{
    const std::lock_guard lock(fState->mutex);
    fState->leavesOpen = true;
}

// Alerts that were answered in another way, by a key or a click, are passed over.
bool AlertDriver::Press(int32 button)
{
    std::unique_lock lock(fState->mutex);
    while (fState->changed.wait_for(lock, kPatience, [this] { return !fState->open.empty(); })) {
        const BMessenger alert = fState->open.front();
        fState->open.pop_front();
        // A failed send means that the alert has gone, so the next one is tried, with a fresh
        // wait.
        if (PressButton(alert, button) == B_OK)
            return true;
    }
    return false;
}

std::vector<ShownAlert> AlertDriver::Alerts() const
{
    const std::lock_guard lock(fState->mutex);
    return fState->shown;
}

std::vector<std::string> AlertDriver::Texts() const
{
    std::vector<std::string> texts;
    // Alerts() returns a copy, so the mutex is not held during the loop.
    for (const ShownAlert& alert : Alerts())
        texts.push_back(alert.text);
    return texts;
}

size_t AlertDriver::Count() const
{
    return Alerts().size();
}

std::optional<ShownAlert> AlertDriver::WaitForAlert(size_t index) const
{
    std::unique_lock lock(fState->mutex);
    // Index 0 needs one recorded alert, index 1 needs two.
    if (!fState->changed.wait_for(lock, kPatience, [&] { return fState->shown.size() > index; }))
        return std::nullopt;
    return fState->shown[index];
}

void AlertDriver::Clear()
{
    const std::lock_guard lock(fState->mutex);
    fState->shown.clear();
}

}
