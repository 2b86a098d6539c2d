// The GTK widgets of a dialog template, at the template's positions.
//
// Dialog units become pixels as on Windows: 4 horizontal units are the
// font's average character width, 8 vertical units its line height. The
// font is GTK's own, whatever the template names, so the base units are
// measured on it with Pango. A template sized for "MS Sans Serif" can
// still leave a text wider than its control in another font (Wine's
// clips "0% CPU après"); the base units then grow, each axis on its own,
// to the smallest that lets every control's minimum size fit its box, so
// that no text is ever cut and the layout keeps its proportions.
//
// The theme's minimum heights and vertical paddings of fields and buttons
// are taken off (a template gives them 12 and 14 units, less than many
// themes ask): the text's own height is what has to fit.
#include <algorithm>
#include <cstdint>

#include "framework/dialog_templates/dialog_units.h"
#include "framework/gtk/gtk_dialog_state.h"

namespace fw::gtk {

TRect DialogUnitsToPixels(const TRect& units, DialogBaseUnits base) {
  using dialog_templates::HorizontalPixels;
  using dialog_templates::VerticalPixels;
  return {HorizontalPixels(units.left, base.X), VerticalPixels(units.top, base.Y), HorizontalPixels(units.right, base.X),
          VerticalPixels(units.bottom, base.Y)};
}

}  // namespace fw::gtk

namespace fw::gtk::detail {

namespace {

using dialog_templates::DialogControlTemplate;
using dialog_templates::DialogTemplate;

// The style bits of the predefined controls that the layout reads.

constexpr char AverageWidthSample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

constexpr char DialogCss[] =
    "entry, button { min-height: 0; padding-top: 1px; padding-bottom: 1px; }"
    "entry { min-width: 0; }";

enum class ControlKind { Label, Rule, Entry, PushButton, DefaultPushButton, GroupBox };

bool IsClass(const DialogControlTemplate& control, std::uint16_t atom, const char* name) {
  return control.ClassAtom == atom || (control.ClassName && g_ascii_strcasecmp(control.ClassName, name) == 0);
}

ControlKind KindOf(const DialogControlTemplate& control) {
  if (IsClass(control, dialog_templates::EditClassAtom, "Edit")) return ControlKind::Entry;
  if (IsClass(control, dialog_templates::ButtonClassAtom, "Button")) {
    switch (control.Style & Bs::TypeMask) {
      case Bs::GroupBox: return ControlKind::GroupBox;
      case Bs::DefPushButton: return ControlKind::DefaultPushButton;
      default: return ControlKind::PushButton;
    }
  }
  return (control.Style & Ss::TypeMask) == Ss::BlackFrame ? ControlKind::Rule : ControlKind::Label;
}

float StaticAlignment(std::uint32_t style) {
  switch (style & Ss::TypeMask) {
    case Ss::Center: return 0.5f;
    case Ss::Right: return 1.0f;
    default: return 0.0f;
  }
}

GtkJustification StaticJustification(std::uint32_t style) {
  switch (style & Ss::TypeMask) {
    case Ss::Center: return GTK_JUSTIFY_CENTER;
    case Ss::Right: return GTK_JUSTIFY_RIGHT;
    default: return GTK_JUSTIFY_LEFT;
  }
}

float EditAlignment(std::uint32_t style) {
  if (style & Es::Right) return 1.0f;
  return (style & Es::Center) ? 0.5f : 0.0f;
}

void ApplyDialogCss(GtkWidget* widget, GtkCssProvider* css) {
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

GtkWidget* MakeWidget(const DialogControlTemplate& control, GtkCssProvider* css) {
  const char* text = control.Text ? control.Text : "";
  switch (KindOf(control)) {
    case ControlKind::Label: {
      GtkWidget* label = gtk_label_new(text);
      // Statics draw their text from the top of their box.
      gtk_label_set_xalign(GTK_LABEL(label), StaticAlignment(control.Style));
      gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
      gtk_label_set_justify(GTK_LABEL(label), StaticJustification(control.Style));
      return label;
    }
    case ControlKind::Rule:
      return gtk_separator_new(GTK_ORIENTATION_HORIZONTAL);
    case ControlKind::Entry: {
      GtkWidget* entry = gtk_entry_new();
      gtk_entry_set_text(GTK_ENTRY(entry), text);
      // No limit on typing, as in the Windows dialog: OK stores the first
      // nine characters of whatever a field holds.
      gtk_entry_set_alignment(GTK_ENTRY(entry), EditAlignment(control.Style));
      // The template gives the width; the entry asks for none of its own.
      gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
      gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
      ApplyDialogCss(entry, css);
      return entry;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      GtkWidget* button = gtk_button_new_with_label(text);
      ApplyDialogCss(button, css);
      return button;
    }
    case ControlKind::GroupBox:
      return gtk_frame_new(text);
  }
  return nullptr;
}

// The font's average character width and line height, as Windows measures
// a dialog font: the 52 letters' width over 52, rounded; the line's height.
DialogBaseUnits MeasureFont(GtkWidget* window) {
  PangoLayout* layout = gtk_widget_create_pango_layout(window, AverageWidthSample);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  return {(width / 26 + 1) / 2, height};
}

// The smallest base unit, from start on, at which size units hold need pixels.
int BaseUnitFor(int need, std::int16_t units, int divisor, int start) {
  int base = start;
  if (units <= 0) return base;
  while ((std::int64_t{units} * base + divisor / 2) / divisor < need) ++base;
  return base;
}

DialogBaseUnits FittingBaseUnits(const std::vector<GtkDialogControl>& controls, DialogBaseUnits measured) {
  DialogBaseUnits used = measured;
  for (const GtkDialogControl& control : controls) {
    int minWidth = 0;
    int minHeight = 0;
    gtk_widget_get_preferred_width(control.Widget, &minWidth, nullptr);
    gtk_widget_get_preferred_height_for_width(control.Widget, std::max(minWidth, 1), &minHeight, nullptr);
    used.X = BaseUnitFor(minWidth, control.Template->Cx, 4, used.X);
    used.Y = BaseUnitFor(minHeight, control.Template->Cy, 8, used.Y);
  }
  return used;
}

TRect ControlUnits(const DialogControlTemplate& control) {
  return {control.X, control.Y, control.X + control.Cx, control.Y + control.Cy};
}

// Tab goes through the fields and buttons in template order (GtkFixed
// would otherwise order them by position: OK before the first field).
void SetTemplateFocusChain(GtkWidget* fixed, const std::vector<GtkDialogControl>& controls) {
  GList* chain = nullptr;
  for (const GtkDialogControl& control : controls) {
    if (gtk_widget_get_can_focus(control.Widget)) chain = g_list_append(chain, control.Widget);
  }
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_container_set_focus_chain(GTK_CONTAINER(fixed), chain);
  G_GNUC_END_IGNORE_DEPRECATIONS
  g_list_free(chain);
}

}  // namespace

void BuildDialogWindow(GtkDialogRecord& record, const DialogTemplate& dialogTemplate) {
  GtkDialogView& view = record.View;
  view.Template = &dialogTemplate;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  view.Window = GTK_WINDOW(window);
  gtk_window_set_title(view.Window, dialogTemplate.Caption ? dialogTemplate.Caption : "");
  gtk_window_set_type_hint(view.Window, GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_resizable(view.Window, FALSE);
  gtk_window_set_modal(view.Window, TRUE);
  gtk_window_set_position(view.Window, GTK_WIN_POS_CENTER);
  view.Fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), view.Fixed);

  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, DialogCss, -1, nullptr);
  for (const DialogControlTemplate& control : dialogTemplate.ControlList()) {
    GtkWidget* widget = MakeWidget(control, css);
    // Shown and on the window from the start: GTK measures only visible
    // widgets, in the style their window gives them.
    gtk_widget_show(widget);
    gtk_fixed_put(GTK_FIXED(view.Fixed), widget, 0, 0);
    view.Controls.push_back({&control, widget, {}});
    if (KindOf(control) == ControlKind::DefaultPushButton) {
      gtk_widget_set_can_default(widget, TRUE);
    }
  }
  g_object_unref(css);

  view.Measured = MeasureFont(window);
  view.Used = FittingBaseUnits(view.Controls, view.Measured);
  for (GtkDialogControl& control : view.Controls) {
    control.Pixels = DialogUnitsToPixels(ControlUnits(*control.Template), view.Used);
    gtk_widget_set_size_request(control.Widget, static_cast<int>(control.Pixels.Width()),
                                static_cast<int>(control.Pixels.Height()));
    gtk_fixed_move(GTK_FIXED(view.Fixed), control.Widget, control.Pixels.left, control.Pixels.top);
  }
  const TRect client = DialogUnitsToPixels({0, 0, dialogTemplate.Cx, dialogTemplate.Cy}, view.Used);
  gtk_widget_set_size_request(view.Fixed, static_cast<int>(client.Width()), static_cast<int>(client.Height()));
  SetTemplateFocusChain(view.Fixed, view.Controls);

  for (const GtkDialogControl& control : view.Controls) {
    if (KindOf(*control.Template) == ControlKind::DefaultPushButton) gtk_widget_grab_default(control.Widget);
  }
}

}  // namespace fw::gtk::detail
