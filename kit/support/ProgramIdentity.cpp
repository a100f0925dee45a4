#include "kit/support/ProgramIdentity.h"

#include <cerrno>

namespace kit {

namespace {

ProgramIdentity& Identity()
{
    static ProgramIdentity identity { program_invocation_short_name };
    return identity;
}

}

const ProgramIdentity& ProgramIdentity::Current()
{
    return Identity();
}

void SetProgramIdentity(ProgramIdentity identity)
{
    Identity() = std::move(identity);
}

}
