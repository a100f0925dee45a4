#pragma once

#include "kit/app/Looper.h"
#include "kit/app/Roster.h"

class BCursor;

// The program's one application object: a looper that runs in the thread that calls Run() and, unlike other
// loopers, belongs to whoever made it. Windows and alerts work before Run().
//
// SIGTERM, SIGINT and SIGHUP reach it as a quit request with the int32 field "signal".
class BApplication : public BLooper {
public:
    explicit BApplication(const char* signature);
    ~BApplication() override;

    // Run() passes the arguments to ArgvReceived(), and those that name files to RefsReceived() after ReadyToRun().
    void SetArguments(int argc, const char* const* argv);

    // Returns when the application has quit.
    thread_id Run() override;
    // Never waits: Run() returns after the current dispatch, or when the messages posted so far are handled.
    void Quit() override;

    virtual void ReadyToRun() { }
    virtual void ArgvReceived(int32 /* argc */, char** /* argv */) { }
    virtual void RefsReceived(BMessage*) { }
    virtual void AboutRequested() { }

    void DispatchMessage(BMessage*, BHandler*) override;
    void MessageReceived(BMessage*) override;

    status_t GetAppInfo(app_info*) const;

    // True from a signal until its quit request is turned down. Whatever waits for the user should give up then:
    // the request may be queued behind it.
    static bool IsEndingOnSignal();
    // What main() returns: 0, or, when a signal ended the run, 128 plus its number, as a shell reports a program
    // that the signal killed. Whatever the program does on its way out has been done by then.
    static int ExitStatus();

    // Shown over all windows of the program; any thread may set it. Null is the system's cursor. It is defined with
    // the cursors, in kit/interface, since only the interface reaches the display.
    void SetCursor(const BCursor*);

protected:
    bigtime_t ServeEvents() override;
    int EventDescriptor() const override { return fSocket; }

    // Quits every other running looper, newest first, and waits for each. The destructor does this too.
    void QuitOtherLoopers();

private:
    static void HandleSignal(int);
    void AnnounceStart();

    const std::string fSignature;
    const int fSocket;
    std::vector<std::string> fArguments;
};

extern BApplication* be_app;
extern BMessenger be_app_messenger;
