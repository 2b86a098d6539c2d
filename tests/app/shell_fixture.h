// A fresh headless platform and start-up record for every test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/cpu_cutoff.h"
#include "framework/constants.h"
#include "framework/headless/headless.h"
#include "framework/startup.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::headless::Reset();
    // Settings read by a saver window come from a profile of the test's own.
    fw::headless::SetProfilePath(::testing::TempDir() + "orvalie-app-tests-win.ini");
    ZeroCpuAfterSeconds = 0;
    StartWith("");
  }
  void TearDown() override { ZeroCpuAfterSeconds = 0; }

  // The start-up record an application built afterwards sees.
  static void StartWith(const std::string& commandLineText) {
    fw::RecordStartup(nullptr, fw::Sw::ShowDefault, commandLineText);
  }

  // Ends a saver run: the first time the queue is empty, the mouse moves.
  // (The platform calls a copy of the handler, so its state lives outside.)
  static void MoveMouseWhenIdle(fw::TPoint to = {17, 23}) {
    auto moved = std::make_shared<bool>(false);
    fw::headless::SetIdleHandler([to, moved] {
      if (*moved) return;
      *moved = true;
      fw::headless::MoveMouse(to);
    });
  }
};
