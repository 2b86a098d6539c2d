// What the GTK settings dialog shows: every control of IDD_CONFIGURE at
// its template position in pixels of the base units the dialog used,
// every text whole (none wider or taller than its box, "0% CPU après"
// included), the French texts with their accents, the alignments, the
// caption, the window centred on the screen.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/framework/gtk/gtk_dialog_fixture.h"

namespace {

enum class Widget { Label, Entry, Button, Frame, Separator };

struct ControlCase {
  int Id;  // as the template writes it, 65535 for the unaddressed ones
  Widget Kind;
  const char* Text;  // the shown text; fields show the profile's (no section: defaults)
  float XAlign;      // labels and fields: the text's alignment
};

constexpr int Unaddressed = 65535;

// The 20 controls in template order.
const ControlCase Controls[] = {
    {Unaddressed, Widget::Label, "Vitesse:", 1.0f},
    {IDC_VITESSE, Widget::Entry, "30", 0.0f},
    {Unaddressed, Widget::Label, "Nombre de feuille:", 1.0f},
    {IDC_NOMBRE, Widget::Entry, "20", 0.0f},
    {Unaddressed, Widget::Label, "Rotation 1:", 1.0f},
    {IDC_ROTATION1, Widget::Entry, "3", 0.0f},
    {Unaddressed, Widget::Label, "Rotation 2:", 1.0f},
    {IDC_ROTATION2, Widget::Entry, "2", 0.0f},
    {IDC_ADVANCED_GROUP, Widget::Frame, "Options Avancés", 0.0f},
    {IDC_CPU_LABEL, Widget::Label, "0% CPU après", 0.0f},
    {IDC_NBSEC0CPU, Widget::Entry, "0", 1.0f},
    {IDC_SECONDS_LABEL, Widget::Label, "secondes.", 0.0f},
    {Unaddressed, Widget::Separator, "", 0.0f},
    {Unaddressed, Widget::Label, "Écran de veille Orvalie", 0.5f},
    {Unaddressed, Widget::Label, "Version 1.2", 0.5f},
    {Unaddressed, Widget::Label, "Logiciel libre, sans garantie.", 0.5f},
    {Unaddressed, Widget::Label, "Pour nous écrire :\nle dépôt du projet Orvalie.", 0.5f},
    {1, Widget::Button, "OK", 0.0f},
    {2, Widget::Button, "Annuler", 0.0f},
    {IDC_NEVER_HINT, Widget::Label, "( 0 = Jamais )", 0.0f},
};

bool IsKind(GtkWidget* widget, Widget kind) {
  switch (kind) {
    case Widget::Label: return GTK_IS_LABEL(widget);
    case Widget::Entry: return GTK_IS_ENTRY(widget);
    case Widget::Button: return GTK_IS_BUTTON(widget);
    case Widget::Frame: return GTK_IS_FRAME(widget);
    case Widget::Separator: return GTK_IS_SEPARATOR(widget);
  }
  return false;
}

std::string ShownText(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
  if (GTK_IS_ENTRY(widget)) return gtk_entry_get_text(GTK_ENTRY(widget));
  if (GTK_IS_BUTTON(widget)) return gtk_button_get_label(GTK_BUTTON(widget));
  if (GTK_IS_FRAME(widget)) return gtk_frame_get_label(GTK_FRAME(widget));
  return "";
}

// Dialog units to pixels, rounded to the nearest pixel.
int Pixels(int units, int base, int divisor) { return static_cast<int>(std::lround(double(units) * base / divisor)); }

// Where a widget sits on the dialog's GtkFixed, and its size.
GtkAllocation PlaceOnFixed(GtkWidget* widget, GtkWidget* fixed) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  GtkAllocation fixedAllocation;
  gtk_widget_get_allocation(fixed, &fixedAllocation);
  allocation.x -= fixedAllocation.x;
  allocation.y -= fixedAllocation.y;
  return allocation;
}

// The layout on GTK's font and on others. A monospaced font is wider on
// average than the template's: "Nombre de feuille:" has 18 characters in
// 63 units, room for 15.75 average ones, so its base units must grow.
struct FontCase {
  const char* Name;
  const char* Font;  // null: the desktop's
  bool ScalesUp;
};

void PrintTo(const FontCase& c, std::ostream* out) { *out << c.Name; }

const FontCase Fonts[] = {
    {"DesktopFont", nullptr, false},
    {"Monospaced", "DejaVu Sans Mono 10", true},
    {"LargeSerif", "DejaVu Serif 15", false},
};

class GtkDialogLayoutTest : public GtkDialogTest, public ::testing::WithParamInterface<FontCase> {
 protected:
  void SetUp() override {
    GtkDialogTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &DesktopFont, nullptr);
    if (GetParam().Font) g_object_set(gtk_settings_get_default(), "gtk-font-name", GetParam().Font, nullptr);
  }
  void TearDown() override {
    if (DesktopFont) g_object_set(gtk_settings_get_default(), "gtk-font-name", DesktopFont, nullptr);
    g_free(DesktopFont);
    GtkDialogTest::TearDown();
  }
  gchar* DesktopFont = nullptr;
};

TEST_P(GtkDialogLayoutTest, EveryControlIsAtItsTemplatePositionInTheMeasuredBaseUnits) {
  RunDialog([this](const View& view) {
    // The base units are the GTK font's: its line height is that of a
    // one-line label ("0% CPU après").
    int lineHeight = 0;
    gtk_widget_get_preferred_height(Widget(view, IDC_CPU_LABEL), &lineHeight, nullptr);
    EXPECT_EQ(view.Measured.Y, lineHeight);
    EXPECT_GE(view.Measured.X, 3);
    EXPECT_LT(view.Measured.X, view.Measured.Y);
    EXPECT_GE(view.Used.X, view.Measured.X);
    EXPECT_GE(view.Used.Y, view.Measured.Y);
    if (GetParam().ScalesUp) {
      EXPECT_GT(view.Used.X, view.Measured.X);
    }

    const auto& list = view.Template->ControlList();
    ASSERT_EQ(view.Controls.size(), 20u);
    ASSERT_EQ(list.size(), 20u);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& unit = list[i];
      SCOPED_TRACE("control " + std::to_string(i + 1) + " \"" + (unit.Text ? unit.Text : "") + "\"");
      EXPECT_EQ(view.Controls[i].Template, &unit);
      const int left = Pixels(unit.X, view.Used.X, 4);
      const int top = Pixels(unit.Y, view.Used.Y, 8);
      const GtkAllocation placed = PlaceOnFixed(view.Controls[i].Widget, view.Fixed);
      EXPECT_EQ(placed.x, left);
      EXPECT_EQ(placed.y, top);
      EXPECT_EQ(placed.width, Pixels(unit.X + unit.Cx, view.Used.X, 4) - left);
      EXPECT_EQ(placed.height, Pixels(unit.Y + unit.Cy, view.Used.Y, 8) - top);
    }

    // The client area is the template's 246 x 189 units.
    GtkAllocation client;
    gtk_widget_get_allocation(view.Fixed, &client);
    EXPECT_EQ(client.width, Pixels(246, view.Used.X, 4));
    EXPECT_EQ(client.height, Pixels(189, view.Used.Y, 8));
    fw::backend::EndModalDialog(view.Handle, fw::Id::Cancel);
  });
}

TEST_P(GtkDialogLayoutTest, EveryTextFitsItsControl) {
  RunDialog([](const View& view) {
    for (const auto& control : view.Controls) {
      if (!GTK_IS_LABEL(control.Widget) && !GTK_IS_BUTTON(control.Widget) && !GTK_IS_FRAME(control.Widget)) continue;
      const std::string text = ShownText(control.Widget);
      SCOPED_TRACE("\"" + text + "\"");
      GtkAllocation placed;
      gtk_widget_get_allocation(control.Widget, &placed);
      int naturalWidth = 0;
      int naturalHeight = 0;
      gtk_widget_get_preferred_width(control.Widget, nullptr, &naturalWidth);
      gtk_widget_get_preferred_height_for_width(control.Widget, placed.width, nullptr, &naturalHeight);
      EXPECT_LE(naturalWidth, control.Pixels.Width());
      EXPECT_LE(naturalHeight, control.Pixels.Height());
      if (GTK_IS_LABEL(control.Widget)) {
        // The text itself, as Pango lays it out in the label: whole lines, none cut.
        PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(control.Widget));
        int textWidth = 0;
        int textHeight = 0;
        pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
        EXPECT_LE(textWidth, placed.width);
        EXPECT_LE(textHeight, placed.height);
        EXPECT_FALSE(pango_layout_is_ellipsized(layout));
        EXPECT_EQ(pango_layout_get_line_count(layout), static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
      }
    }
    fw::backend::EndModalDialog(view.Handle, fw::Id::Cancel);
  });
}

INSTANTIATE_TEST_SUITE_P(Fonts, GtkDialogLayoutTest, ::testing::ValuesIn(Fonts),
                         [](const auto& info) { return std::string(info.param.Name); });

using GtkDialogLookTest = GtkDialogTest;

TEST_F(GtkDialogLookTest, TextsAccentsAndAlignmentsAreTheTemplates) {
  RunDialog([](const View& view) {
    EXPECT_STREQ(gtk_window_get_title(view.Window), "Écran de veille Orvalie");
    ASSERT_EQ(view.Controls.size(), std::size(Controls));
    for (std::size_t i = 0; i < std::size(Controls); ++i) {
      const ControlCase& expected = Controls[i];
      GtkWidget* widget = view.Controls[i].Widget;
      SCOPED_TRACE("control " + std::to_string(i + 1) + " \"" + expected.Text + "\"");
      EXPECT_EQ(view.Controls[i].Template->Id, expected.Id);
      EXPECT_TRUE(IsKind(widget, expected.Kind));
      EXPECT_EQ(ShownText(widget), expected.Text);
      EXPECT_TRUE(gtk_widget_get_visible(widget));
      if (expected.Kind == Widget::Label) {
        EXPECT_EQ(gtk_label_get_xalign(GTK_LABEL(widget)), expected.XAlign);
      }
      if (expected.Kind == Widget::Entry) {
        EXPECT_EQ(gtk_entry_get_alignment(GTK_ENTRY(widget)), expected.XAlign);
        EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(widget)), 0) << "typing is not limited";
      }
      if (expected.Kind == Widget::Separator) {
        EXPECT_EQ(gtk_orientable_get_orientation(GTK_ORIENTABLE(widget)), GTK_ORIENTATION_HORIZONTAL);
      }
    }
    // OK is the default button; Enter in a field presses it.
    EXPECT_TRUE(gtk_widget_has_default(Widget(view, fw::Id::Ok)));
    fw::backend::EndModalDialog(view.Handle, fw::Id::Cancel);
  });
}

TEST_F(GtkDialogLookTest, TheDialogIsCentredOnTheScreen) {
  RunDialog([](const View& view) {
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(view.Window));
    GdkRectangle frame;
    gdk_window_get_frame_extents(window, &frame);
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_display_get_default(), window);
    GdkRectangle screen;
    gdk_monitor_get_geometry(monitor, &screen);
    // The window manager centres the window with or without its frame.
    int x = 0;
    int y = 0;
    gdk_window_get_origin(window, &x, &y);
    const int width = gdk_window_get_width(window);
    const int height = gdk_window_get_height(window);
    const int centreX = screen.x + screen.width / 2;
    const int centreY = screen.y + screen.height / 2;
    EXPECT_LE(std::abs(frame.x + frame.width / 2 - centreX), frame.width - width + 1);
    EXPECT_LE(std::abs(frame.y + frame.height / 2 - centreY), frame.height - height + 1);
    EXPECT_LE(std::abs(x + width / 2 - centreX), frame.width - width + 1);
    EXPECT_LE(std::abs(y + height / 2 - centreY), frame.height - height + 1);
    fw::backend::EndModalDialog(view.Handle, fw::Id::Cancel);
  });
}

}  // namespace
