// MessageBox of the settings-dialog module. Once GTK runs (configuration
// mode), a modal GTK message dialog over its owner (the settings dialog);
// before, one line on stderr. Either way the
// answer is OK, the only button.
#include <cstdio>

#include "framework/constants.h"
#include "framework/program.h"
#include "framework/gtk/gtk_dialog.h"

namespace fw::gtk {

namespace {

GtkMessageType MessageTypeOf(std::uint32_t flags) {
  switch (flags & Mb::IconMask) {
    case Mb::IconError: return GTK_MESSAGE_ERROR;
    case Mb::IconWarning: return GTK_MESSAGE_WARNING;
    case Mb::IconQuestion: return GTK_MESSAGE_QUESTION;
    case Mb::IconInformation: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
  }
}

}  // namespace

int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags) {
  if (!GtkStarted()) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : ProgramName(), text ? text : "");
    return Id::Ok;
  }
  GtkWindow* parent = GtkDialogWindow(owner);
  GtkWidget* box = gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          MessageTypeOf(flags), GTK_BUTTONS_OK, "%s", text ? text : "");
  gtk_window_set_title(GTK_WINDOW(box), caption ? caption : "");
  if (!parent) gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
  gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  return Id::Ok;
}

}  // namespace fw::gtk
