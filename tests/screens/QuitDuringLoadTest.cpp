#include <QProcess>
#include <gtest/gtest.h>

namespace vlt {
namespace {

// Quitting ends the program at once, even while a large mod file is still being read.
TEST(ModFileLoader, QuittingWhileAFileIsReadEndsTheProgram)
{
    QProcess probe;
    probe.start(QStringLiteral(VLT_QUIT_DURING_LOAD_PROBE), {});
    ASSERT_TRUE(probe.waitForStarted());
    // The reading in the probe never ends: only a program that does not wait for it ends at all.
    const bool ended = probe.waitForFinished(30000);
    if (!ended) {
        probe.kill();
        probe.waitForFinished();
    }
    EXPECT_TRUE(ended) << "the program still ran after quitting";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.readAllStandardOutput().toStdString(), "quitting while the text is read\n");
}

}  // namespace
}  // namespace vlt
