// A fresh headless platform whose profile is a scratch file of the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "framework/headless/headless.h"

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::headless::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    ProfileFile = ::testing::TempDir() + "orvalie-profile-" + name + ".ini";
    std::remove(ProfileFile.c_str());
    fw::headless::SetProfilePath(ProfileFile);
  }
  void TearDown() override { std::remove(ProfileFile.c_str()); }

  // Replaces the whole profile file.
  void WriteProfile(const std::string& content) const { std::ofstream(ProfileFile, std::ios::binary) << content; }

  std::string ProfileFile;
};
