#pragma once

#include "kit/interface/Window.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class BButton;
class BInvoker;

enum alert_type { B_EMPTY_ALERT, B_INFO_ALERT, B_IDEA_ALERT, B_WARNING_ALERT, B_STOP_ALERT };
enum button_width { B_WIDTH_AS_USUAL, B_WIDTH_FROM_WIDEST, B_WIDTH_FROM_LABEL };
enum button_spacing { B_EVEN_SPACING, B_OFFSET_SPACING };

// A modal window with a text and one to three buttons. The last button is the default one; Escape presses the only
// button, or the one that was given B_ESCAPE as its shortcut. Make it with new: it deletes itself once it has been
// answered.
class BAlert : public BWindow {
public:
    // Posting this to an open alert, with the int32 "which", presses that button.
    static constexpr uint32 kButtonPressed = '_ALT';

    BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
        const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL, alert_type type = B_INFO_ALERT);
    BAlert(const char* title, const char* text, const char* button0, const char* button1, const char* button2,
        button_width width, button_spacing spacing, alert_type type = B_INFO_ALERT);
    ~BAlert() override;

    // Blocks until a button is pressed and answers its index, or -1 when the alert was closed without one. A calling
    // window keeps drawing meanwhile. With no display and no observer nobody could answer: the text goes to standard
    // error and the default button is answered at once.
    int32 Go();
    // Returns at once. The invoker, which may be null, is adopted; its message is sent with the int32 "which".
    status_t Go(BInvoker* invoker);

    void SetShortcut(int32 index, char key);
    BButton* ButtonAt(int32 index) const;
    const char* Text() const { return fText.c_str(); }
    alert_type Type() const { return fType; }

    // The observer sees every alert, locked, just before it is shown. For tests: see kit/testing/AlertDriver.h.
    using Observer = std::function<void(BAlert&)>;
    static void SetObserver(Observer observer);

    void MessageReceived(BMessage* message) override;
    void DispatchMessage(BMessage* message, BHandler* handler) override;

private:
    void AddButton(const char* label);
    void SizeButtons(button_width width);
    void LayOut(button_spacing spacing);
    void Present();
    int32 ButtonForKey(char key) const;
    void Answer(int32 index);

    std::string fText;
    alert_type fType;
    std::vector<BButton*> fButtons;
    std::vector<char> fShortcuts;
    int32 fAnswer = -1;
    std::promise<int32> fPromise;
    std::unique_ptr<BInvoker> fInvoker;
};
