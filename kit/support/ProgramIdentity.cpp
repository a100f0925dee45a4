/*
 * Keeps one identity for the whole process, read by reference and replaced in place without a
 * lock.
 */
#include "kit/support/ProgramIdentity.h"

#include <cerrno>
#include <utility>

namespace kit {

namespace {

ProgramIdentity Unnamed()
{
    ProgramIdentity identity;
    identity.name = program_invocation_short_name;
    return identity;
}

ProgramIdentity& Identity()
{
    // Built on first use, so it needs no start-up order.
    static ProgramIdentity identity = Unnamed();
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
