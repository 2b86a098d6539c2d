// The real settings dialog (TScrnSavDlg) in GTK on the test's X display,
// over a scratch profile file, driven as a user would: keys go to the
// dialog's window through the X server, and each step runs once the
// events it caused have been handled.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "config/scrnsav_dlg.h"
#include "framework/backend.h"
#include "framework/posix/profile_path.h"
#include "framework/gtk/gtk_dialog.h"
#include "res/resource.h"

class GtkDialogTest : public ::testing::Test {
 public:
  using View = fw::gtk::GtkDialogView;

 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) {
      // CI always runs these tests on its own X server.
      if (std::getenv("CI")) FAIL() << "DISPLAY is not set: the GTK dialog needs an X server";
      GTEST_SKIP() << "DISPLAY is not set: the GTK dialog needs an X server (scripts/test.sh starts one)";
    }
    // The keys and clicks below are events sent to the window, which GDK
    // reads from the core protocol only, not from the input extension.
    setenv("GDK_CORE_DEVICE_EVENTS", "1", 1);
    ASSERT_TRUE(fw::gtk::StartGtk());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    Folder = std::filesystem::path(::testing::TempDir()) / ("orvalie-gtk-" + name);
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    ProfileFile = (Folder / "orvalie" / "win.ini").string();
    fw::posix::SetProfilePath(ProfileFile);
  }

  void TearDown() override {
    fw::gtk::SetDialogShownHandler({});
    fw::posix::SetProfilePath("");
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
  }

  // Runs the dialog modally; script runs once its window is on the screen.
  // A script that fails or leaves the dialog open ends it, and so does a
  // dialog that is still open after a minute, so that no test hangs.
  int RunDialog(const std::function<void(const View&)>& script) {
    fw::gtk::SetDialogShownHandler([&script] {
      const View* view = fw::gtk::CurrentGtkDialog();
      if (!view) {
        ADD_FAILURE() << "the shown handler ran without a dialog";
        return;
      }
      const fw::WindowHandle handle = view->Handle;
      script(*view);
      if (::testing::Test::HasFailure() && fw::gtk::CurrentGtkDialog()) {
        fw::backend::EndModalDialog(handle, ScriptFailed);
      }
    });
    const guint guard = g_timeout_add_seconds(60, EndHungDialog, nullptr);
    TScrnSavDlg dialog(nullptr, "IDD_CONFIGURE", nullptr);
    const int result = dialog.Execute();
    g_source_remove(guard);
    return result;
  }


 public:
  // Handles every event that has reached the program, after the X server
  // has handled every request made so far.
  static void Pump() {
    gdk_display_sync(gdk_display_get_default());
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
  }

  // A key pressed and released, sent to the window (and so to its focus);
  // returns once the window has handled the release, and so the press.
  static void PressKey(const View& view, guint keyval, GdkModifierType modifiers = GdkModifierType(0)) {
    GtkWidget* window = GTK_WIDGET(view.Window);
    auto* releases = static_cast<int*>(g_object_get_data(G_OBJECT(window), "test-key-releases"));
    if (!releases) {
      releases = new int(0);
      g_object_set_data_full(G_OBJECT(window), "test-key-releases", releases, [](gpointer p) { delete static_cast<int*>(p); });
      g_signal_connect(window, "key-release-event", G_CALLBACK(CountRelease), releases);
    }
    const int before = *releases;
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    ASSERT_TRUE(gdk_test_simulate_key(gdkWindow, -1, -1, keyval, modifiers, GDK_KEY_PRESS)) << "no key for " << keyval;
    ASSERT_TRUE(gdk_test_simulate_key(gdkWindow, -1, -1, keyval, modifiers, GDK_KEY_RELEASE));
    while (*releases == before) g_main_context_iteration(nullptr, TRUE);
    Pump();
  }

  // Until the dialog has ended (its window is hidden at once, destroyed
  // when the run returns). A default button pressed with Enter shows
  // itself pressed for a moment before it sends its command.
  static void WaitUntilEnded(const View& view) {
    while (gtk_widget_get_visible(GTK_WIDGET(view.Window))) g_main_context_iteration(nullptr, TRUE);
  }

  // Characters of the keyboard's layout (the test server's is US English).
  static void TypeText(const View& view, const std::string& text) {
    for (const char* c = text.c_str(); *c; c = g_utf8_next_char(c)) PressKey(view, gdk_unicode_to_keyval(g_utf8_get_char(c)));
  }

  static GtkWidget* Widget(const View& view, int controlId) {
    for (const auto& control : view.Controls) {
      if (control.Template->Id == static_cast<std::uint16_t>(controlId)) return control.Widget;
    }
    ADD_FAILURE() << "no control " << controlId;
    return nullptr;
  }

  // Focus on the field (its text selected, as Tab leaves it), then keys.
  static void TypeInto(const View& view, int controlId, const std::string& text) {
    GtkWidget* field = Widget(view, controlId);
    ASSERT_NE(field, nullptr);
    gtk_widget_grab_focus(field);
    Pump();
    if (text.empty()) {
      PressKey(view, GDK_KEY_BackSpace);
    } else {
      TypeText(view, text);
    }
  }

  // A click of the first button in the middle of the widget.
  static void Click(const View& view, GtkWidget* widget) {
    ASSERT_NE(widget, nullptr);
    int x = 0;
    int y = 0;
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    ASSERT_TRUE(gtk_widget_translate_coordinates(widget, GTK_WIDGET(view.Window), allocation.width / 2,
                                                 allocation.height / 2, &x, &y));
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(view.Window));
    ASSERT_TRUE(gdk_test_simulate_button(window, x, y, 1, GdkModifierType(0), GDK_BUTTON_PRESS));
    ASSERT_TRUE(gdk_test_simulate_button(window, x, y, 1, GdkModifierType(0), GDK_BUTTON_RELEASE));
    Pump();
  }

  static std::string FieldText(const View& view, int controlId) {
    GtkWidget* field = Widget(view, controlId);
    return field ? gtk_entry_get_text(GTK_ENTRY(field)) : "";
  }


 protected:
  void WriteProfile(const std::string& content) const {
    std::filesystem::create_directories(std::filesystem::path(ProfileFile).parent_path());
    std::ofstream(ProfileFile, std::ios::binary) << content;
  }

  std::string ReadProfile() const {
    std::ifstream in(ProfileFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static constexpr int ScriptFailed = -2;

  std::filesystem::path Folder;
  std::string ProfileFile;

 private:
  static gboolean CountRelease(GtkWidget*, GdkEventKey*, gpointer releases) {
    ++*static_cast<int*>(releases);
    return FALSE;
  }

  static gboolean EndHungDialog(gpointer) {
    ADD_FAILURE() << "the dialog was still open after a minute";
    if (const View* view = fw::gtk::CurrentGtkDialog()) fw::backend::EndModalDialog(view->Handle, ScriptFailed);
    return G_SOURCE_REMOVE;
  }
};
