/*
 * Enters the sandbox first, so that GoogleMock's setup and the tests run with the changed
 * environment.
 */
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    EnterSandbox();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
