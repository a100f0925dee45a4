#include "base/Edition.h"
#include "kit/app/Application.h"

int main(int argc, char** argv)
{
#ifdef HARVEZTONE
    SetEdition(Edition::Harveztone);
#endif
    BApplication application("application/x-vnd.QJ-Harvetone");
    application.SetArguments(argc, argv);
    application.Quit();
    application.Run();
    return 0;
}
