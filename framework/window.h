// TWindow: a framework object bound to one window of the window system.
//
// Messages reach it through the backend's window procedure, which calls
// ReceiveMessage. ReceiveMessage runs the virtual message lookup
// (LookupMessage, overridden by every class with a table of its own) and,
// when no table names the message, the window's default processing.
#pragma once

#include <string>
#include <vector>

#include "framework/message_table.h"
#include "framework/module.h"

namespace fw {

class TDC;

// The creation attributes a window keeps. W and H are kept up to date by
// the frame window's size handling.
struct TWindowAttr {
  std::uint32_t Style = Ws::OverlappedWindow;
  std::uint32_t ExStyle = 0;
  std::int32_t X = UseDefault;
  std::int32_t Y = UseDefault;
  std::int32_t W = UseDefault;
  std::int32_t H = UseDefault;
  int Id = 0;
};

// What to put into the class registration record (WNDCLASS).
enum class ClassCursor { None, Arrow };
enum class ClassIcon { None, Application };
struct TWindowClass {
  std::uint32_t Style = 0;
  InstanceHandle Instance = nullptr;
  ClassIcon Icon = ClassIcon::None;
  ClassCursor Cursor = ClassCursor::Arrow;
  GdiHandle Background = nullptr;  // a brush, or none
  std::string ClassName;
};

class TWindow {
 public:
  TWindow(TWindow* parent, const char* title, TModule* module);
  // An alias of an existing window: it refers to the window without owning it.
  explicit TWindow(WindowHandle handle, TModule* module = nullptr);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // Creates the window on the screen: registers the class if needed
  // (WindowClassName, GetWindowClass), creates it hidden unless its style
  // says visible, then runs SetupWindow. Returns false when the window
  // system refused.
  bool Create();
  bool Show(int showCommand);
  // Destroys the screen window; the object stays.
  void Destroy();

  WindowHandle GetHandle() const { return Handle; }
  bool IsAlias() const { return Alias; }
  TWindow* GetParent() const { return Parent; }
  // Attaches this object to a new parent window object as its child.
  void SetParent(TWindow* parent);
  const std::string& GetTitle() const { return Title; }
  TModule* GetModule() const { return Module; }

  TWindowAttr Attr;

  // Marks the window whose destruction ends the message loop.
  void SetMainWindowFlag(bool isMain) { IsMainWindow = isMain; }
  bool GetMainWindowFlag() const { return IsMainWindow; }

  // Entry point of the backend's window procedure.
  LResult ReceiveMessage(TMessage& msg);
  // Default processing of a message no table handled (DefWindowProc).
  virtual void DefaultProcessing(TMessage& msg);

  // Close request: by default destroys the window.
  virtual bool CanClose() { return true; }
  virtual void CloseWindow(int retValue = 0);

 protected:
  // The message lookup: search this class's table, then the base's.
  virtual bool LookupMessage(TMessage& msg);

  // The set-up hook: called once after the handle exists, before showing.
  virtual void SetupWindow() {}
  // The class-name hook and the window-class hook.
  virtual std::string WindowClassName() const { return "FwWindow"; }
  virtual void GetWindowClass(TWindowClass& windowClass);
  // The paint hook, between BeginPaint and EndPaint.
  virtual void Paint(TDC& dc, bool erase, const TRect& paintRect);

  void EvClose(TMessage& msg);
  void EvDestroy(TMessage& msg);
  void EvNcDestroy(TMessage& msg);
  void EvPaint(TMessage& msg);

  // The backend binds and unbinds the handle while the window lives.
  friend struct WindowBinding;
  void BindHandle(WindowHandle handle) { Handle = handle; }

 private:
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);

  static const MessageEntry<TWindow> Messages[];

  WindowHandle Handle = nullptr;
  TWindow* Parent = nullptr;
  TModule* Module = nullptr;
  std::string Title;
  std::vector<TWindow*> Children;
  bool Alias = false;
  bool IsMainWindow = false;
};

// Lets a backend bind a window object to its handle during creation.
struct WindowBinding {
  static void Bind(TWindow& window, WindowHandle handle) { window.BindHandle(handle); }
};

}  // namespace fw
