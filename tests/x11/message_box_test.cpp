// The message box outside configuration mode: GTK is not started for it
// (the saver shows no widgets), so the message is one line on stderr.
#include <gtest/gtest.h>

#include "framework/constants.h"
#include "framework/system.h"
#include "framework/gtk/gtk_dialog.h"

namespace {

TEST(MessageBoxWithoutGtk, IsOneLineOnStandardError) {
  // ctest runs every case in a process of its own; run alone, an earlier
  // case of this program may have started GTK already.
  if (fw::gtk::GtkStarted()) GTEST_SKIP() << "GTK was started by an earlier case of this process";
  ::testing::internal::CaptureStderr();
  const int answer = fw::ShowMessageBox(nullptr, "Les réglages n'ont pas pu être enregistrés.",
                                        "Écran de veille Orvalie", fw::Mb::Ok | fw::Mb::IconWarning);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Écran de veille Orvalie: Les réglages n'ont pas pu être enregistrés.\n");
  EXPECT_EQ(answer, fw::Id::Ok);
  EXPECT_FALSE(fw::gtk::GtkStarted());
}

}  // namespace
