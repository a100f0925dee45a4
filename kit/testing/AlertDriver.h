#pragma once

#include "kit/interface/Alert.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit {

struct ShownAlert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    alert_type type;
};

// While it lives, every alert of the process is recorded and answered: with its default (last) button unless told
// otherwise. An alert is recorded before its Go() returns. One driver at a time; any thread may use it.
class AlertDriver {
public:
    AlertDriver();
    // Closes the alerts that were left open.
    ~AlertDriver();

    // Queues the button for one coming alert.
    void AnswerNext(int32 button);
    // From now on alerts without a queued answer stay open until Press.
    void LeaveOpen();
    // Presses a button of the oldest alert left open, waiting for one if need be.
    bool Press(int32 button);

    std::vector<ShownAlert> Alerts() const;
    std::vector<std::string> Texts() const;
    size_t Count() const;
    // Waits for the alert with this index, counted from the driver's start or the last Clear.
    std::optional<ShownAlert> WaitForAlert(size_t index = 0) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> fState;
};

}
