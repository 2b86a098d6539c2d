// GNOME's own primary monitor, from mutter's org.gnome.Mutter.DisplayConfig
// on the session bus: the connector of the logical monitor it marks
// primary, read once at start. Without a session bus or without mutter
// on it nothing is named, and the outputs keep their own rule. A change
// while the saver runs is not followed: mutter 43 then moves the other
// monitors' fullscreen windows onto the new primary, which no relayout of
// the saver's mends.
#pragma once

#include <gio/gio.h>

#include <string>

#include "framework/wayland/outputs.h"

namespace fw::wayland {

// The connector of the primary logical monitor in a GetCurrentState
// reply; empty when none is marked or the reply is not one.
std::string PrimaryConnector(GVariant* state);

// Names GNOME's primary to the outputs, where mutter tells one.
void NameGnomePrimary(Outputs& outputs);

// How long the one call may take: the saver starts no later than that.
inline constexpr int GnomeCallTimeoutMs = 1000;

}  // namespace fw::wayland
