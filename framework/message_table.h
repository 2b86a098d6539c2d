// Static per-class message tables.
//
// Each window class keeps one table of its own and overrides the message
// lookup so that its table is searched first and the base class's lookup
// next:
//
//   const fw::MessageEntry<TMyWindow> TMyWindow::Messages[] = {
//     {fw::Wm::KeyDown, &TMyWindow::EvKeyDown},
//     {fw::Wm::Command, &TMyWindow::CmHelp, IDC_HELP},
//   };
//   bool TMyWindow::LookupMessage(fw::TMessage& msg) {
//     return fw::DispatchFromTable(*this, Messages, msg) || TBase::LookupMessage(msg);
//   }
//
// A message that no table names gets the window's default processing.
#pragma once

#include <cstddef>

#include "framework/constants.h"
#include "framework/message.h"

namespace fw {

inline constexpr int AnyCommand = -1;

template <class Window>
struct MessageEntry {
  std::uint32_t Message;
  void (Window::*Handler)(TMessage&);
  // For WM_COMMAND: the command id the entry answers; AnyCommand otherwise.
  int Command = AnyCommand;
};

template <class Window>
bool EntryMatches(const MessageEntry<Window>& entry, const TMessage& msg) {
  if (entry.Message != msg.Message) return false;
  return entry.Command == AnyCommand || (msg.Message == Wm::Command && entry.Command == msg.CommandId());
}

// Runs the handler of the first entry that matches; false when none does.
template <class Window, std::size_t N>
bool DispatchFromTable(Window& window, const MessageEntry<Window> (&table)[N], TMessage& msg) {
  for (const auto& entry : table) {
    if (EntryMatches(entry, msg)) {
      (window.*entry.Handler)(msg);
      return true;
    }
  }
  return false;
}

}  // namespace fw
