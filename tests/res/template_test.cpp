// The headless platform's IDD_CONFIGURE, generated from the resource
// script, holds the script's dialog, control by control.
#include <gtest/gtest.h>

#include <string>

#include "framework/headless/headless_dialog.h"
#include "tests/res/script_template.h"

namespace {

using fw::headless::DialogControlTemplate;
using fw::headless::DialogTemplate;

// Looks up the headless platform's dialog table by name and compares it with the template that
// script::Template parses from the resource script at run time. The header is compared first, then
// the controls pairwise by position, so their order matters as well as their content. The last two
// tests need no script: they check the class names against the atoms and the lookup's answer for
// names it does not hold.
TEST(ConfigureTemplate, DialogHeaderIsTheScripts) {
  const rc::DialogTemplate want = script::Template("IDD_CONFIGURE");
  const DialogTemplate* dialog = fw::headless::FindDialogTemplate("IDD_CONFIGURE");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Style, want.Style);
  // The extended style is held to a plain zero here and for each control below, not to a value
  // read from the script.
  EXPECT_EQ(dialog->ExStyle, 0u);
  EXPECT_EQ(dialog->X, want.X);
  EXPECT_EQ(dialog->Y, want.Y);
  EXPECT_EQ(dialog->Cx, want.Cx);
  EXPECT_EQ(dialog->Cy, want.Cy);
  EXPECT_EQ(dialog->Caption, want.Caption);
  EXPECT_EQ(dialog->FontSize, want.FontSize);
  EXPECT_EQ(dialog->FontName, want.FontName);
  EXPECT_EQ(dialog->ControlCount, want.Controls.size());
}

TEST(ConfigureTemplate, EveryControlIsTheScripts) {
  const rc::DialogTemplate want = script::Template("IDD_CONFIGURE");
  const DialogTemplate* dialog = fw::headless::FindDialogTemplate("IDD_CONFIGURE");
  ASSERT_NE(dialog, nullptr);
  // This must stop the test on a mismatch: the loop takes its bound from the generated table and
  // indexes the script's list with it.
  ASSERT_EQ(dialog->ControlCount, want.Controls.size());
  for (std::size_t i = 0; i < dialog->ControlCount; ++i) {
    const DialogControlTemplate& actual = dialog->Controls[i];
    const rc::ControlTemplate& control = want.Controls[i];
    // Numbered from 1 and quoted with its text, so that a failure in the loop names the control it
    // belongs to.
    SCOPED_TRACE(::testing::Message() << "control #" << i + 1 << " \"" << control.Text << "\"");
    EXPECT_EQ(actual.Id, control.Id);
    EXPECT_EQ(actual.ClassAtom, control.ClassAtom);
    EXPECT_EQ(actual.Text, control.Text);
    EXPECT_EQ(actual.Style, control.Style) << std::hex << "got 0x" << actual.Style;
    EXPECT_EQ(actual.ExStyle, 0u);
    EXPECT_EQ(actual.X, control.X);
    EXPECT_EQ(actual.Y, control.Y);
    EXPECT_EQ(actual.Cx, control.Cx);
    EXPECT_EQ(actual.Cy, control.Cy);
  }
}

TEST(ConfigureTemplate, ClassNamesFollowTheAtoms) {
  const DialogTemplate* dialog = fw::headless::FindDialogTemplate("idd_configure");  // names ignore case
  ASSERT_NE(dialog, nullptr);
  // The atom and the class name are separate fields of the table, so each could be right while the
  // pair is wrong. Comparing the atoms with the script alone would not show that.
  for (const DialogControlTemplate& control : dialog->ControlList()) {
    const std::string name = control.ClassName;
    switch (control.ClassAtom) {
      // The predefined classes' atoms in a dialog template.
      case 0x0080: EXPECT_EQ(name, "Button"); break;
      case 0x0081: EXPECT_EQ(name, "Edit"); break;
      case 0x0082: EXPECT_EQ(name, "Static"); break;
      default: ADD_FAILURE() << "unexpected class atom " << control.ClassAtom;
    }
  }
}

TEST(ConfigureTemplate, UnknownNameFindsNothing) {
  // A name without a template must give null, not some other dialog, and a null name must be
  // answered in the same way.
  EXPECT_EQ(fw::headless::FindDialogTemplate("IDD_ABOUT"), nullptr);
  EXPECT_EQ(fw::headless::FindDialogTemplate(nullptr), nullptr);
}

}  // namespace
