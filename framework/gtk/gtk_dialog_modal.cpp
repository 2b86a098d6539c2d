// Modal dialogs in GTK 3 (DialogBoxParam, EndDialog): the run, and the
// messages the dialog object gets from the window's events.
//
// The dialog object sees what a Windows dialog procedure sees:
// WM_INITDIALOG once the controls exist, WM_COMMAND with a push button's
// id when it is pressed (Enter in a field presses the default one),
// WM_COMMAND IDCANCEL for Escape, WM_CLOSE for the window manager's close
// request (the caption's close box). The framework's TDialog answers them
// by calling EndModalDialog, which ends the dialog's own main loop.
//
// SIGTERM, SIGINT and SIGHUP reach the loop through the pipe of
// signals.h; they end the dialog as Annuler does, with IDCANCEL and
// without the close hook, so nothing is written and the process ends
// normally.
#include <glib-unix.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/gtk/gtk_dialog_state.h"
#include "framework/linux/signals.h"

namespace fw::gtk::detail {

namespace {

std::vector<GtkDialogRecord*>& RunningDialogs() {
  static std::vector<GtkDialogRecord*> running;  // innermost last
  return running;
}

std::function<void()>& ShownHandler() {
  static std::function<void()> handler;
  return handler;
}

void EndLoop(GtkDialogRecord& record) {
  record.Ended = true;
  if (record.Loop) g_main_loop_quit(record.Loop);
}

// Hands one message to the dialog object. An exception cannot travel
// through GTK's frames: it ends the dialog and is thrown again once the
// run is over.
void Deliver(GtkDialogRecord& record, std::uint32_t message, WParam wParam, LParam lParam) {
  if (record.Ended || record.Pending) return;
  TMessage msg{record.View.Handle, message, wParam, lParam, 0};
  try {
    record.Dialog->ReceiveMessage(msg);
  } catch (...) {
    record.Pending = std::current_exception();
    EndLoop(record);
  }
}

struct ButtonPress {
  GtkDialogRecord* Record;
  int Id;
};

void OnButtonClicked(GtkButton*, gpointer data) {
  const auto* press = static_cast<const ButtonPress*>(data);
  Deliver(*press->Record, Wm::Command, MakeWParam(press->Id, Bn::Clicked), 0);
}

gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
  Deliver(*static_cast<GtkDialogRecord*>(data), Wm::Close, 0, 0);
  return TRUE;  // the run destroys the window once it ends
}

gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
  if (event->keyval != GDK_KEY_Escape) return FALSE;
  Deliver(*static_cast<GtkDialogRecord*>(data), Wm::Command, MakeWParam(Id::Cancel, Bn::Clicked), 0);
  return TRUE;
}

gboolean RunShownHandler(gpointer) {
  if (ShownHandler()) ShownHandler()();
  return G_SOURCE_REMOVE;
}

gboolean OnMapEvent(GtkWidget*, GdkEvent*, gpointer data) {
  auto* record = static_cast<GtkDialogRecord*>(data);
  if (ShownHandler() && !record->Ended) g_idle_add(RunShownHandler, nullptr);
  return FALSE;
}

// Closes the message boxes this dialog owns, so that a signal that comes
// while one is shown ends the dialog too.
void CloseOwnedMessageBoxes(GtkDialogRecord& record) {
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    if (GTK_IS_MESSAGE_DIALOG(window) && gtk_window_get_transient_for(window) == record.View.Window) {
      gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_DELETE_EVENT);
    }
  }
  g_list_free(toplevels);
}

gboolean OnTerminationSignal(gint, GIOCondition, gpointer data) {
  auto* record = static_cast<GtkDialogRecord*>(data);
  if (!linux_saver::TakeTerminationSignal(true)) return G_SOURCE_CONTINUE;
  CloseOwnedMessageBoxes(*record);
  EndModalDialog(record->View.Handle, Id::Cancel);
  record->Terminated = true;
  return G_SOURCE_CONTINUE;
}

void ConnectEvents(GtkDialogRecord& record, std::vector<ButtonPress>& presses) {
  g_signal_connect(record.View.Window, "delete-event", G_CALLBACK(OnDeleteEvent), &record);
  g_signal_connect(record.View.Window, "key-press-event", G_CALLBACK(OnKeyPress), &record);
  g_signal_connect(record.View.Window, "map-event", G_CALLBACK(OnMapEvent), &record);
  presses.reserve(record.View.Controls.size());
  for (const GtkDialogControl& control : record.View.Controls) {
    if (GTK_IS_BUTTON(control.Widget)) {
      presses.push_back({&record, control.Template->Id});
      g_signal_connect(control.Widget, "clicked", G_CALLBACK(OnButtonClicked), &presses.back());
    }
  }
}

// The first control that takes the focus in tab order.
void FocusFirstControl(GtkDialogRecord& record) {
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GList* chain = nullptr;
  if (gtk_container_get_focus_chain(GTK_CONTAINER(record.View.Fixed), &chain) && chain) {
    gtk_widget_grab_focus(GTK_WIDGET(chain->data));
  }
  g_list_free(chain);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

// Takes the dialog off the running list however its run ends.
struct RunningEntry {
  GtkDialogRecord& Record;
  explicit RunningEntry(GtkDialogRecord& record) : Record(record) { RunningDialogs().push_back(&record); }
  ~RunningEntry() {
    auto& running = RunningDialogs();
    running.erase(std::remove(running.begin(), running.end(), &Record), running.end());
  }
  RunningEntry(const RunningEntry&) = delete;
  RunningEntry& operator=(const RunningEntry&) = delete;
};

}  // namespace

GtkDialogControl* GtkDialogRecord::FindControl(int controlId) {
  // Ids are words in a template: -1 and 65535 are the same control.
  const auto id = static_cast<std::uint16_t>(controlId);
  for (GtkDialogControl& control : View.Controls) {
    if (control.Template->Id == id) return &control;
  }
  return nullptr;
}

GtkDialogRecord* FindRunningDialog(WindowHandle dialog) {
  if (!dialog) return nullptr;
  for (GtkDialogRecord* record : RunningDialogs()) {
    if (record->View.Handle == dialog) return record;
  }
  return nullptr;
}

GtkDialogRecord* InnermostDialog() {
  auto& running = RunningDialogs();
  return running.empty() ? nullptr : running.back();
}

}  // namespace fw::gtk::detail

namespace fw::gtk {

const GtkDialogView* CurrentGtkDialog() {
  const detail::GtkDialogRecord* record = detail::InnermostDialog();
  return record ? &record->View : nullptr;
}

GtkWindow* GtkDialogWindow(WindowHandle dialog) {
  const detail::GtkDialogRecord* record = detail::FindRunningDialog(dialog);
  return record ? record->View.Window : nullptr;
}

void SetDialogShownHandler(std::function<void()> handler) { detail::ShownHandler() = std::move(handler); }

}  // namespace fw::gtk

namespace fw::gtk {

using namespace fw::gtk::detail;

int RunModalDialog(TDialog& dialog, const char* templateName, WindowHandle owner) {
  const dialog_templates::DialogTemplate* dialogTemplate = dialog_templates::FindDialogTemplate(templateName);
  if (!dialogTemplate || !StartGtk()) return -1;

  GtkDialogRecord record;
  record.Dialog = &dialog;
  record.View.Handle = reinterpret_cast<WindowHandle>(&record);
  BuildDialogWindow(record, *dialogTemplate);
  // There is no "Desktop" window on X: only a dialog of ours can own one.
  if (GtkWindow* ownerWindow = GtkDialogWindow(owner)) gtk_window_set_transient_for(record.View.Window, ownerWindow);
  std::vector<ButtonPress> presses;
  ConnectEvents(record, presses);
  const RunningEntry entry(record);
  WindowBinding::Bind(dialog, record.View.Handle);

  guint signalWatch = 0;
  if (const int signalFd = linux_saver::TerminationSignalFd(); signalFd >= 0) {
    signalWatch = g_unix_fd_add(signalFd, G_IO_IN, OnTerminationSignal, &record);
    linux_saver::WatchTerminationSignals();
  }

  TMessage init{record.View.Handle, Wm::InitDialog, 0, reinterpret_cast<LParam>(&dialog), 0};
  try {
    if (dialog.ReceiveMessage(init) != 0) FocusFirstControl(record);
  } catch (...) {
    record.Pending = std::current_exception();
    record.Ended = true;
  }
  if (!record.Ended) {
    gtk_widget_show_all(GTK_WIDGET(record.View.Window));
    record.Loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(record.Loop);
    g_main_loop_unref(record.Loop);
    record.Loop = nullptr;
  }

  if (signalWatch) g_source_remove(signalWatch);
  gtk_widget_destroy(GTK_WIDGET(record.View.Window));
  // The window goes from the screen now, not at the next event.
  gdk_display_flush(gdk_display_get_default());
  WindowBinding::Bind(dialog, nullptr);
  if (record.Pending) std::rethrow_exception(record.Pending);
  return record.Result;
}

void EndModalDialog(WindowHandle dialog, int result) {
  GtkDialogRecord* record = FindRunningDialog(dialog);
  if (!record || record->Terminated) return;
  // As EndDialog: the window goes at once, a later call replaces the code.
  record->Result = result;
  gtk_widget_hide(GTK_WIDGET(record->View.Window));
  EndLoop(*record);
}

}  // namespace fw::gtk
