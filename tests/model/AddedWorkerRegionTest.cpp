#include "tests/model/ModelFixture.h"

namespace {

class AddedWorkerRegion : public ModelFixture { };

// A worker added during the session looks as one read from the file does, so that its row has its flag at once and
// not only after a restart.
TEST_F(AddedWorkerRegion, AnAddedWorkerHasTheFlagOfItsRegionAsAReadOneHas)
{
    Open(WorkerText("Ann", 1));
    Workers().AddWorker();

    const Worker& read = *Workers().GetWorker(0);
    const Worker& added = *Workers().GetWorker(Workers().lastAdded);
    ASSERT_EQ(added.region, read.region);
    ASSERT_NE(read.flagIcon, nullptr);
    EXPECT_NE(added.flagIcon, nullptr);
    EXPECT_EQ(added.homeRegion, read.homeRegion);
}

} // namespace
