/*
 * Tests TProgramLauncher::StartDetached, which starts a program with an argument list, returns
 * whether it started, and does not wait for it.
 */
#include "ProgramLauncher.h"

#include <gtest/gtest.h>

#include <QThread>

#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

TEST(ProgramLauncherTest, StartsWithEachArgumentWholeAndDoesNotWait) {
  test::TempDir dir;
  const std::string out = dir.File("with blank/args.txt");
  std::filesystem::create_directories(dir.File("with blank"));
  TProgramLauncher launcher;
  // The program writes its argument count and its second argument, then its working folder.
  ASSERT_TRUE(launcher.StartDetached(
      "/bin/sh", {"-c", "printf '%s|%s|%s' \"$#\" \"$1\" \"$(pwd)\" > \"$2\"", "sh",
                  QString::fromStdString(dir.File("Organizations/Kelmark path.txt")),
                  QString::fromStdString(out)}));
  std::string written;
  // Polls up to 200 times at 10 ms, about two seconds, since the launcher returns before the
  // program writes anything.
  for (int i = 0; i < 200 && written.empty(); ++i) {
    QThread::msleep(10);
    if (std::filesystem::exists(out)) written = ReadBytes(out);
  }
  // The working folder must be the program's own folder. /bin is compared through
  // std::filesystem::canonical because it can be a link to another folder.
  EXPECT_EQ(written, "2|" + dir.File("Organizations/Kelmark path.txt") + "|" +
                         std::filesystem::canonical("/bin").string());
}

TEST(ProgramLauncherTest, AMissingProgramDoesNotStart) {
  TProgramLauncher launcher;
  // A program that does not exist makes StartDetached return false.
  EXPECT_FALSE(launcher.StartDetached("/no/such/folder/Rostel2", {}));
}

}  // namespace
}  // namespace zvk
