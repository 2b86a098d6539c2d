// A fresh headless platform for every test, and a frame window that
// records the messages it receives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/frame_window.h"
#include "framework/headless/headless.h"
#include "framework/startup.h"

namespace fwtest {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::headless::Reset();
    fw::RecordStartup(nullptr, fw::Sw::ShowDefault, "");
  }
  void TearDown() override { fw::headless::Reset(); }
};

// A frame window that keeps the id of every message it receives, then
// handles it as a frame window does.
class RecordingWindow : public fw::TFrameWindow {
 public:
  explicit RecordingWindow(fw::TWindow* parent = nullptr, const char* title = "recording")
      : fw::TFrameWindow(parent, title) {}

  std::vector<fw::TMessage> Received;

  std::vector<std::uint32_t> ReceivedIds() const {
    std::vector<std::uint32_t> ids;
    for (const auto& msg : Received) ids.push_back(msg.Message);
    return ids;
  }

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    Received.push_back(msg);
    return fw::TFrameWindow::LookupMessage(msg);
  }
};

// The messages of a log that have the given id.
template <class Log>
int CountOf(const Log& log, std::uint32_t message) {
  int count = 0;
  for (const auto& entry : log) count += entry.Message == message ? 1 : 0;
  return count;
}

}  // namespace fwtest
