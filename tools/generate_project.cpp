// Writes a made-up project of any size, for trying the program on a large firm.

#include "base/ProgramIdentity.h"
#include "base/Text.h"
#include "kit/storage/AtomicFile.h"
#include "model/ProjectGenerator.h"

#include <cstdio>

int main(int argc, char** argv)
{
    UseProgramIdentity();
    ProjectSize size;
    if (argc >= 4) {
        size.workers = LeadingInt(argv[2]);
        size.orders = LeadingInt(argv[3]);
    }
    if (argc >= 5)
        size.subjobsPerOrder = LeadingInt(argv[4]);
    if (argc >= 6)
        size.seed = LeadingInt(argv[5]);

    // At least one worker is needed, but zero orders are fine: "FILE.hvn 5 0" passes. With too few
    // arguments argc fails first, so the defaults left in size don't matter.
    if (argc < 4 || argc > 6 || size.workers < 1 || size.orders < 0 || size.subjobsPerOrder < 0) {
        fprintf(stderr, "usage: %s FILE.hvn WORKERS ORDERS [SUBJOBS_PER_ORDER [SEED]]\n", argv[0]);
        return 2;
    }
    // The whole project is built in memory before the write begins. Exit code 1 means the write
    // failed, 2 that the arguments were wrong.
    if (const status_t status = kit::WriteFileAtomically(argv[1], GenerateProject(size)); status != B_OK) {
        fprintf(stderr, "%s: %s\n", argv[1], kit::status_text(status));
        return 1;
    }
    return 0;
}
