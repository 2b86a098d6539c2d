// The GTK settings dialog as a user meets it: Tab through the fields and
// buttons in template order, at most 9 characters a field, Enter (or OK)
// stores what was typed, Annuler, Escape, the close box and a termination
// signal store nothing, and a failed write says so in French over the
// dialog.
#include <csignal>
#include <string>
#include <vector>

#include "framework/linux/signals.h"
#include "tests/framework/gtk/gtk_dialog_fixture.h"
#include "tests/support/dialog_close_cases.h"

namespace {

// Stored settings with CR LF line ends and a line of another program, as
// the dialog finds them; the rotations are shown normalised.
const std::string StoredProfile =
    "[Autre]\r\nCle=valeur\r\n[Ecrandeveille_Sorbel]\r\nVitesse=33\r\nRotations=+03   007\r\nNombre=75\r\n";

using CloseRow = dialog_close::Row<const GtkDialogTest::View&>;

// Closes the dialog as a user of GTK does.
void Close(dialog_close::Way how, const GtkDialogTest::View& view) {
  switch (how) {
    case dialog_close::Way::OkButton:
      GtkDialogTest::Click(view, GtkDialogTest::Widget(view, fw::Id::Ok));
      break;
    case dialog_close::Way::Enter:
      GtkDialogTest::PressKey(view, GDK_KEY_Return);
      break;
    case dialog_close::Way::CancelButton:
      GtkDialogTest::Click(view, GtkDialogTest::Widget(view, fw::Id::Cancel));
      break;
    case dialog_close::Way::Escape:
      GtkDialogTest::PressKey(view, GDK_KEY_Escape);
      break;
    case dialog_close::Way::CloseBox:
      // What the window manager sends for the caption's close box.
      gtk_window_close(view.Window);
      GtkDialogTest::Pump();
      break;
  }
}

// The shared ways, and a termination signal, which the Linux program
// takes as a cancel while its dialog runs.
const std::vector<CloseRow> CloseRows = dialog_close::Rows<const GtkDialogTest::View&>(
    &Close, {{"TerminationSignal",
              [](const GtkDialogTest::View&) {
                std::raise(SIGTERM);
                GtkDialogTest::Pump();
              },
              false}});

class GtkDialogCloseTest : public GtkDialogTest, public ::testing::WithParamInterface<CloseRow> {};

TEST_P(GtkDialogCloseTest, StoresWhatWasTypedOnlyWhenConfirmed) {
  const CloseRow& c = GetParam();
  fw::linux_saver::InstallTerminationSignals();
  WriteProfile(StoredProfile);
  const std::string before = ReadProfile();
  const int result = RunDialog([&c](const View& view) {
    EXPECT_EQ(FieldText(view, IDC_VITESSE), "33");
    EXPECT_EQ(FieldText(view, IDC_NOMBRE), "75");
    EXPECT_EQ(FieldText(view, IDC_ROTATION1), "3");
    EXPECT_EQ(FieldText(view, IDC_ROTATION2), "7");
    EXPECT_EQ(FieldText(view, IDC_NBSEC0CPU), "0");
    TypeInto(view, IDC_NBSEC0CPU, "120");
    TypeInto(view, IDC_ROTATION1, "-4");
    TypeInto(view, IDC_NOMBRE, "");
    TypeInto(view, IDC_VITESSE, "45");
    EXPECT_EQ(FieldText(view, IDC_VITESSE), "45");
    c.Perform(view);
    WaitUntilEnded(view);
  });
  EXPECT_EQ(result, c.Result());
  if (c.Confirms) {
    EXPECT_EQ(ReadProfile(),
              "[Autre]\r\nCle=valeur\r\n[Ecrandeveille_Sorbel]\r\nVitesse=45\r\nRotations=-4 7\r\nNombre=\r\n"
              "NbSec0CPU=120\r\n");
  } else {
    EXPECT_EQ(ReadProfile(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, GtkDialogCloseTest, ::testing::ValuesIn(CloseRows), dialog_close::RowName());

using GtkDialogRunTest = GtkDialogTest;

TEST_F(GtkDialogRunTest, TabGoesThroughTheFieldsAndButtonsInTemplateOrder) {
  RunDialog([](const View& view) {
    const std::vector<int> order = {IDC_VITESSE,   IDC_NOMBRE, IDC_ROTATION1, IDC_ROTATION2,
                                    IDC_NBSEC0CPU, fw::Id::Ok, fw::Id::Cancel, IDC_VITESSE};
    EXPECT_EQ(gtk_window_get_focus(view.Window), Widget(view, order[0])) << "the first field has the focus";
    for (std::size_t i = 1; i < order.size(); ++i) {
      PressKey(view, GDK_KEY_Tab);
      EXPECT_EQ(gtk_window_get_focus(view.Window), Widget(view, order[i])) << "after " << i << " Tab";
    }
    for (std::size_t i = order.size() - 1; i-- > 0;) {
      PressKey(view, GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
      EXPECT_EQ(gtk_window_get_focus(view.Window), Widget(view, order[i])) << "back to step " << i;
    }
    fw::backend::EndModalDialog(view.Handle, fw::Id::Cancel);
  });
}

// Typing is not limited and a long stored value shows whole; OK stores
// the first nine characters of a field, even one left unedited.
TEST_F(GtkDialogRunTest, LongTextsShowWholeAndOkStoresNineCharacters) {
  WriteProfile("[Ecrandeveille_Sorbel]\nVitesse=éàüç-ôÉ\nNbSec0CPU=12345678901234\n");
  const int result = RunDialog([](const View& view) {
    EXPECT_EQ(FieldText(view, IDC_VITESSE), "éàüç-ôÉ");
    EXPECT_EQ(FieldText(view, IDC_NBSEC0CPU), "12345678901234");
    TypeInto(view, IDC_NOMBRE, "123456789012");
    EXPECT_EQ(FieldText(view, IDC_NOMBRE), "123456789012");
    PressKey(view, GDK_KEY_Return);
  });
  EXPECT_EQ(result, fw::Id::Ok);
  // Nine characters of an accented field are more than nine bytes: OK
  // stores as many whole characters as nine bytes hold.
  EXPECT_EQ(ReadProfile(),
            "[Ecrandeveille_Sorbel]\nVitesse=éàüç-\nNbSec0CPU=123456789\nNombre=123456789\nRotations=3 2\n");
}

TEST_F(GtkDialogRunTest, AFailedWriteSaysSoInFrenchOverTheDialog) {
  // A folder that cannot be made, even by root: its parent is a file.
  std::ofstream(Folder / "plain-file") << "x";
  fw::posix::SetProfilePath((Folder / "plain-file" / "orvalie" / "win.ini").string());
  struct Seen {
    std::string Text;
    std::string Title;
    bool OverTheDialog = false;
    bool Modal = false;
    GtkMessageType Type = GTK_MESSAGE_OTHER;
  } seen;
  GtkWindow* dialogWindow = nullptr;
  // Answers the message box once it is on the screen.
  struct Watch {
    Seen* Into;
    GtkWindow** Dialog;
  } watch{&seen, &dialogWindow};
  const auto answer = [](gpointer data) -> gboolean {
    auto* w = static_cast<Watch*>(data);
    GList* toplevels = gtk_window_list_toplevels();
    GtkWidget* box = nullptr;
    for (GList* item = toplevels; item; item = item->next) {
      if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data))) box = GTK_WIDGET(item->data);
    }
    g_list_free(toplevels);
    if (!box) return G_SOURCE_CONTINUE;
    gchar* text = nullptr;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    g_object_get(box, "text", &text, "message-type", &type, nullptr);
    w->Into->Text = text ? text : "";
    g_free(text);
    w->Into->Type = type;
    w->Into->Title = gtk_window_get_title(GTK_WINDOW(box));
    w->Into->OverTheDialog = gtk_window_get_transient_for(GTK_WINDOW(box)) == *w->Dialog;
    w->Into->Modal = gtk_window_get_modal(GTK_WINDOW(box));
    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
  };
  const int result = RunDialog([&](const View& view) {
    dialogWindow = view.Window;
    g_idle_add(answer, &watch);
    PressKey(view, GDK_KEY_Return);
  });
  EXPECT_EQ(result, fw::Id::Ok);
  EXPECT_EQ(seen.Text, "Les réglages n'ont pas pu être enregistrés.");
  EXPECT_EQ(seen.Title, "Écran de veille Orvalie");
  EXPECT_TRUE(seen.OverTheDialog);
  EXPECT_TRUE(seen.Modal);
  EXPECT_EQ(seen.Type, GTK_MESSAGE_WARNING);
}

TEST_F(GtkDialogRunTest, ATemplateThatDoesNotExistEndsAtOnce) {
  fw::TDialog dialog(nullptr, "IDD_NOWHERE", nullptr);
  EXPECT_EQ(dialog.Execute(), -1);
  EXPECT_EQ(fw::gtk::CurrentGtkDialog(), nullptr);
}

}  // namespace
