// The headless platform's IDD_CONFIGURE, generated from the resource
// script, holds the dialog as designed, control by control.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "framework/headless/headless_dialog.h"
#include "tests/dialog/configure_template_table.h"

namespace {

using fw::headless::DialogControlTemplate;
using fw::headless::DialogTemplate;

TEST(ConfigureTemplate, DialogHeaderIsAsDesigned) {
  const DialogTemplate* dialog = fw::headless::FindDialogTemplate("IDD_CONFIGURE");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Style, expected::DialogStyle);
  EXPECT_EQ(dialog->ExStyle, 0u);
  EXPECT_EQ(dialog->X, expected::X);
  EXPECT_EQ(dialog->Y, expected::Y);
  EXPECT_EQ(dialog->Cx, expected::Cx);
  EXPECT_EQ(dialog->Cy, expected::Cy);
  EXPECT_STREQ(dialog->Caption, expected::Caption);
  EXPECT_EQ(dialog->FontSize, expected::FontSize);
  EXPECT_STREQ(dialog->FontName, expected::FontName);
  EXPECT_EQ(dialog->ControlCount, std::size(expected::Controls));
}

TEST(ConfigureTemplate, EveryControlIsAsDesigned) {
  const DialogTemplate* dialog = fw::headless::FindDialogTemplate("IDD_CONFIGURE");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->ControlCount, std::size(expected::Controls));
  for (std::size_t i = 0; i < dialog->ControlCount; ++i) {
    const DialogControlTemplate& actual = dialog->Controls[i];
    const expected::Control& want = expected::Controls[i];
    SCOPED_TRACE(::testing::Message() << "control #" << i + 1 << " \"" << want.Text << "\"");
    EXPECT_EQ(actual.Id, want.Id);
    EXPECT_EQ(actual.ClassAtom, want.ClassAtom);
    EXPECT_STREQ(actual.Text, want.Text);
    EXPECT_EQ(actual.Style, want.Style | expected::WsChild | expected::WsVisible)
        << std::hex << "got 0x" << actual.Style;
    EXPECT_EQ(actual.ExStyle, 0u);
    EXPECT_EQ(actual.X, want.X);
    EXPECT_EQ(actual.Y, want.Y);
    EXPECT_EQ(actual.Cx, want.Cx);
    EXPECT_EQ(actual.Cy, want.Cy);
  }
}

TEST(ConfigureTemplate, ClassNamesFollowTheAtoms) {
  const DialogTemplate* dialog = fw::headless::FindDialogTemplate("idd_configure");  // names ignore case
  ASSERT_NE(dialog, nullptr);
  for (const DialogControlTemplate& control : dialog->ControlList()) {
    const std::string name = control.ClassName;
    switch (control.ClassAtom) {
      case expected::Button: EXPECT_EQ(name, "Button"); break;
      case expected::Edit: EXPECT_EQ(name, "Edit"); break;
      case expected::Static: EXPECT_EQ(name, "Static"); break;
      default: ADD_FAILURE() << "unexpected class atom " << control.ClassAtom;
    }
  }
}

TEST(ConfigureTemplate, UnknownNameFindsNothing) {
  EXPECT_EQ(fw::headless::FindDialogTemplate("IDD_ABOUT"), nullptr);
  EXPECT_EQ(fw::headless::FindDialogTemplate(nullptr), nullptr);
}

}  // namespace
