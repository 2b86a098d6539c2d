// The texts of a GTK dialog's controls (SetDlgItemText, GetDlgItemText).
//
// Texts are UTF-8 both ways. Reading copies at most size - 1 bytes and
// never cuts a character in two (a field's "é" is kept whole or not at
// all); an unknown dialog or control reads as empty.
#include <cstring>
#include <string>

#include "framework/gtk/gtk_dialog_state.h"

namespace fw::gtk::detail {

namespace {

std::string WidgetText(GtkWidget* widget) {
  const char* text = nullptr;
  if (GTK_IS_ENTRY(widget)) {
    text = gtk_entry_get_text(GTK_ENTRY(widget));
  } else if (GTK_IS_LABEL(widget)) {
    text = gtk_label_get_text(GTK_LABEL(widget));
  } else if (GTK_IS_BUTTON(widget)) {
    text = gtk_button_get_label(GTK_BUTTON(widget));
  } else if (GTK_IS_FRAME(widget)) {
    text = gtk_frame_get_label(GTK_FRAME(widget));
  }
  return text ? text : "";
}

void SetWidgetText(GtkWidget* widget, const char* text) {
  if (GTK_IS_ENTRY(widget)) {
    gtk_entry_set_text(GTK_ENTRY(widget), text);
  } else if (GTK_IS_LABEL(widget)) {
    gtk_label_set_text(GTK_LABEL(widget), text);
  } else if (GTK_IS_BUTTON(widget)) {
    gtk_button_set_label(GTK_BUTTON(widget), text);
  } else if (GTK_IS_FRAME(widget)) {
    gtk_frame_set_label(GTK_FRAME(widget), text);
  }
}

// The length of the longest run of whole characters within limit bytes.
std::size_t WholeCharactersWithin(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  const char* start = text.c_str();
  const char* end = start;
  while (*end) {
    const char* next = g_utf8_next_char(end);
    if (static_cast<std::size_t>(next - start) > limit) break;
    end = next;
  }
  return static_cast<std::size_t>(end - start);
}

}  // namespace

}  // namespace fw::gtk::detail

namespace fw::gtk {

using namespace fw::gtk::detail;

void SetControlText(WindowHandle dialog, int controlId, const char* text) {
  GtkDialogRecord* record = FindRunningDialog(dialog);
  if (GtkDialogControl* control = record ? record->FindControl(controlId) : nullptr) {
    SetWidgetText(control->Widget, text ? text : "");
  }
}

void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  GtkDialogRecord* record = FindRunningDialog(dialog);
  const GtkDialogControl* control = record ? record->FindControl(controlId) : nullptr;
  const std::string text = control ? WidgetText(control->Widget) : std::string();
  const std::size_t count = WholeCharactersWithin(text, static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

}  // namespace fw::gtk
