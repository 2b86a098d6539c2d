// A fresh headless platform with a profile file of the test's own, and
// the scripting of a modal dialog's user.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/headless/headless.h"
#include "framework/headless/headless_dialog.h"
#include "tests/support/dialog_close_cases.h"

class HeadlessDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::headless::Reset();
    std::string pattern = (std::filesystem::temp_directory_path() / "orvalie-dialog-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Directory = pattern;
    ProfilePath = (Directory / "win.ini").string();
    fw::headless::SetProfilePath(ProfilePath);
  }

  void TearDown() override {
    fw::headless::SetWaitHandler(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(Directory, ignored);
  }

  void WriteProfile(const std::string& text) const {
    std::ofstream file(ProfilePath, std::ios::binary);
    file << text;
  }

  // The profile file's bytes; empty when there is none.
  std::string ReadProfile() const {
    std::ifstream file(ProfilePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  bool ProfileExists() const { return std::filesystem::exists(ProfilePath); }

  // The next time the program waits for the user, the script runs once.
  // Should the dialog then still wait, the test fails and the dialog is
  // closed with Escape; a dialog that still stays open aborts the run.
  static void WhenWaiting(std::function<void()> script) {
    auto calls = std::make_shared<int>(0);
    fw::headless::SetWaitHandler([script = std::move(script), calls] {
      ++*calls;
      if (*calls == 1) {
        script();
      } else if (*calls == 2) {
        ADD_FAILURE() << "the dialog was still open after the script";
        fw::headless::PressEscape();
      } else {
        std::abort();
      }
    });
  }

  std::filesystem::path Directory;
  std::string ProfilePath;

 public:
  // Closes the running dialog the headless platform's way.
  static void CloseDialog(dialog_close::Way how) {
    switch (how) {
      case dialog_close::Way::OkButton: fw::headless::PressButton(fw::Id::Ok); break;
      case dialog_close::Way::Enter: fw::headless::PressEnter(); break;
      case dialog_close::Way::CancelButton: fw::headless::PressButton(fw::Id::Cancel); break;
      case dialog_close::Way::Escape: fw::headless::PressEscape(); break;
      case dialog_close::Way::CloseBox: fw::headless::ClickCloseBox(); break;
    }
  }

  // The shared close cases as the headless platform performs them.
  static std::vector<dialog_close::Row<>> CloseRows() { return dialog_close::Rows<>(&HeadlessDialogTest::CloseDialog); }
};
