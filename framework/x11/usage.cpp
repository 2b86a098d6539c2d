/*
 * Supplies the help and version texts as string literals, which last as long as the program, so a
 * caller may keep the pointer and must not free it.
 */
#include "framework/x11/usage.h"

namespace fw::x11 {

// The adjacent pieces join into one literal, so each printed line carries its own newline. The
// defaults and the range are typed by hand: a change to them elsewhere has to be repeated here.
const char* UsageText() {
  return "Usage: orvalie [--root | --window-id ID] [-vitesse N] [-nombre N]\n"
         "               [-rotation-a N] [-rotation-b N] [-nbsec0cpu N] [WORD...]\n"
         "       orvalie -c | /c\n"
         "       orvalie --help | -h | --version\n"
         "\n"
         "Leaves coming toward the viewer, a screen saver. Started alone it covers\n"
         "the screen and ends at the first pointer movement, button or key; -c or\n"
         "/c alone opens its settings dialog.\n"
         "\n"
         "  --root            draw into the window named by XSCREENSAVER_WINDOW,\n"
         "                    or on the root window when it is unset\n"
         "  --window-id ID    draw into the window ID (decimal, or hex with 0x)\n"
         "  -vitesse N        depth speed (default 30)\n"
         "  -nombre N         number of leaves, 1 to 50 (default 20)\n"
         "  -rotation-a N     turn in the leaf's plane, degrees per frame (default 3)\n"
         "  -rotation-b N     tilt of the leaf's plane, degrees per frame (default 2)\n"
         "  -nbsec0cpu N      seconds of animation before it stops drawing (0: never)\n"
         "  --help, -h        print this text and end\n"
         "  --version         print the version and end\n"
         "\n"
         "The settings options hold for this run only. See orvalie(6).\n";
}

// ORVALIE_VERSION has to expand to a string literal, since it is joined to its neighbours at
// compile time.
const char* VersionText() { return "orvalie " ORVALIE_VERSION "\n"; }

}  // namespace fw::x11
