// Puts an image file on the clipboard as the program's windows do, and stays to serve it: CopyImage FILE MODE

#include "base/FileTypes.h"
#include "base/Output.h"
#include "base/ProgramIdentity.h"
#include "base/Text.h"
#include "kit/app/Application.h"
#include "kit/interface/Bitmap.h"

int main(int argc, char** argv)
{
    UseProgramIdentity();
    if (argc != 3)
        return 2;
    BApplication application("application/x-vnd.test-CopyImage");
    ImageToClipboard(GetImage(argv[1]).get(), LeadingInt(argv[2]));
    application.Run();
}
