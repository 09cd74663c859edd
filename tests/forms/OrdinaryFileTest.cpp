#include <gtest/gtest.h>

#include "forms/OrdinaryFile.h"

using forms::OrdinaryFileRead;
using forms::readOrdinaryFile;

// The size the file system gives is only a first check: a file that holds
// more than it says (as /proc's, which all say 0) is read no further than
// one byte past the bound, and is too large.
TEST(OrdinaryFile, AFileIsReadNoFurtherThanTheBoundWhateverItsSizeSays) {
  const OrdinaryFileRead whole = readOrdinaryFile("/proc/self/status", 1u << 20);
  ASSERT_EQ(whole.outcome, OrdinaryFileRead::Outcome::Read);
  ASSERT_GT(whole.bytes.size(), 16u);

  const OrdinaryFileRead bounded = readOrdinaryFile("/proc/self/status", 16);
  EXPECT_EQ(bounded.outcome, OrdinaryFileRead::Outcome::Unreadable);
  EXPECT_TRUE(bounded.bytes.empty());

  const std::uintmax_t exact = whole.bytes.size() + 64;  // the status changes a little
  const OrdinaryFileRead within = readOrdinaryFile("/proc/self/status", exact);
  EXPECT_EQ(within.outcome, OrdinaryFileRead::Outcome::Read);
}
