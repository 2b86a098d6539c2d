// A fresh platform whose profile is the test's own: a scratch file on the
// headless platform, the scratch Wine prefix's WIN.INI on Windows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_platform.h"

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testbed::FreshPlatform();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    testbed::UseScratchProfile(std::string(info->test_suite_name()) + "-" + info->name());
  }
  void TearDown() override { testbed::RemoveScratchProfile(); }

  // Replaces the whole profile file.
  static void WriteProfile(const std::string& content) { testbed::WriteProfileFile(content); }
};
