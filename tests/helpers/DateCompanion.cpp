// Stands in for the companion date application: DateCompanion [SIGNATURE]
// It picks the day after the one it is asked about, or cancels when the answer is to have the code 'Xone'.

#include "base/ProgramIdentity.h"
#include "kit/app/Application.h"

namespace {

class DateCompanion : public BApplication {
public:
    using BApplication::BApplication;

    void MessageReceived(BMessage* request) override
    {
        if (request->what != '_QJT' || !request->GetBool("_ask"))
            return;
        BMessage answer(*request);
        answer.AddInt64(">time", request->GetInt64("_presetTime") + 24 * 60 * 60);
        answer.AddInt32(">stype", request->GetInt32("_TargetMsg") == 'Xone' ? 0 : 1);
        be_roster->SendMessage(be_roster->TeamFor(request->GetString("_tar_signature_")), &answer);
    }
};

}

int main(int argc, char** argv)
{
    UseProgramIdentity();
    DateCompanion(argc > 1 ? argv[1] : "application/x-vnd.QJ-Pivotrix").Run();
}
