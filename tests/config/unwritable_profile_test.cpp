// A profile that cannot be written, on the headless platform's file.
#include <gtest/gtest.h>

#include <string>

#include "config/settings.h"
#include "framework/headless/headless.h"
#include "tests/config/profile_fixture.h"

namespace {

using SettingsStoreTest = ProfileTest;

TEST_F(SettingsStoreTest, StoreReportsAProfileThatCannotBeWritten) {
  // A folder of the path is a file: nothing can be written there.
  WriteProfile("[Desktop]\n");
  fw::headless::SetProfilePath(fw::headless::ProfilePath() + "/win.ini");
  EXPECT_FALSE(StoreSetting(VitesseSetting, "10"));
}

}  // namespace
