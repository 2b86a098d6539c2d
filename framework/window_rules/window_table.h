// What Windows' window manager keeps of every window, for the backends
// that keep windows of their own (headless, x11, wayland): the record and the
// table of records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/types.h"
#include "framework/window_rules/invalid_region.h"

namespace fw {
class TWindow;
}

namespace fw::window_rules {

// What can be seen of a window from outside.
struct WindowFacts {
  WindowHandle Handle = nullptr;
  std::string ClassName;
  std::string Title;
  std::uint32_t Style = 0;  // as created; visibility is Visible
  std::uint32_t ExStyle = 0;
  // Screen coordinates for a top-level window; the backend says what it
  // is for a child.
  TRect Rect;
  bool Visible = false;
  bool Destroyed = false;
  WindowHandle Owner = nullptr;  // the owner, or the parent of a child
  bool IsDialog = false;         // of the system dialog class, made by a backend's dialogs
};

struct WindowRecord : WindowFacts {
  WindowRecord() = default;
  WindowRecord(const WindowRecord&) = delete;
  WindowRecord& operator=(const WindowRecord&) = delete;
  virtual ~WindowRecord() = default;

  TWindow* Object = nullptr;  // the bound object; null before binding and after WM_NCDESTROY
  bool BeingDestroyed = false;
  InvalidRegion Region;
  std::uint64_t ZOrder = 0;  // larger is nearer the top (RaiseToTop)

  // No frame: the client area is the whole window, in client coordinates.
  TRect ClientRect() const {
    return {0, 0, static_cast<std::int32_t>(Rect.Width()), static_cast<std::int32_t>(Rect.Height())};
  }
  bool TopLevel() const { return !(Style & Ws::Child); }
};

// Puts the window above every other: the newest window, one shown or one
// raised is on top.
inline void RaiseToTop(WindowRecord& record) {
  static std::uint64_t nextOnTop = 1;
  record.ZOrder = nextOnTop++;
}

// Every window made, in creation order; destroyed ones stay (as
// Destroyed) so that a stale handle names nothing live.
template <class Record>
class WindowTable {
 public:
  using Records = std::vector<std::unique_ptr<Record>>;

  Record& Add(std::unique_ptr<Record> record) {
    Table.push_back(std::move(record));
    return *Table.back();
  }
  // Destroyed or not; null for a handle this table never gave out.
  Record* Find(WindowHandle window) const {
    if (!window) return nullptr;
    for (const auto& record : Table) {
      if (record->Handle == window) return record.get();
    }
    return nullptr;
  }
  Record* FindLive(WindowHandle window) const {
    Record* record = Find(window);
    return record && !record->Destroyed ? record : nullptr;
  }
  // Every live record, in creation order.
  std::vector<WindowRecord*> LiveRecords() const {
    std::vector<WindowRecord*> live;
    for (const auto& record : Table) {
      if (!record->Destroyed) live.push_back(record.get());
    }
    return live;
  }
  typename Records::const_iterator begin() const { return Table.begin(); }
  typename Records::const_iterator end() const { return Table.end(); }
  void Clear() { Table.clear(); }

 private:
  Records Table;
};

}  // namespace fw::window_rules
