#include "platform/BoundProcess.h"

#include "support/FileContents.h"
#include "support/Wait.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using platform::BoundProcess;

namespace {

/// A process that has ended is gone, or a zombie until someone waits for it.
bool runs(qint64 id)
{
    const QList<QByteArray> status = processStatus(id);
    return !status.isEmpty() && status.first() != "Z";
}

} // namespace

TEST(BoundProcessTest, LeaderOfItsOwnGroupTakesWhatItStartedWithIt)
{
    BoundProcess program(SIGKILL, BoundProcess::Group::Own);
    program.start("sh", {"-c", "sleep 300 & echo $!; wait"});
    ASSERT_TRUE(program.waitForReadyRead());
    const qint64 started = program.readLine().trimmed().toLongLong();
    ASSERT_TRUE(runs(started));
    const auto leaveNothing = qScopeGuard([started] { ::kill(pid_t(started), SIGKILL); });

    program.killAll();
    EXPECT_TRUE(program.waitForFinished());
    EXPECT_TRUE(waitFor([&] { return !runs(started); }));
}
