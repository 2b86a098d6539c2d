/*
 * Turns a host-window request into one X window id kept in Host: the root is taken as it is, while
 * any other id must parse and answer an attribute query. A refused request fills the error and
 * leaves Host unchanged.
 */
#include "framework/x11/host_window.h"

#include <optional>

#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

unsigned long Host = 0;

std::string Named(const linux_saver::HostWindowRequest& request) { return request.Source + " \"" + request.Text + "\""; }

}  // namespace

bool UseHostWindow(const linux_saver::HostWindowRequest& request, std::string& error) {
  if (request.OnRoot) {
    Host = Root();
    return true;
  }
  const std::optional<unsigned long> id = linux_saver::ParseWindowId(request.Text);
  if (!id) {
    error = Named(request) + " is not a window id";
    return false;
  }
  XWindowAttributes attributes{};
  Status found = 0;
  // Both results count: the wrapper's for a protocol error such as BadWindow, the call's own for a
  // zero status.
  if (!WithoutProtocolError([&] { found = XGetWindowAttributes(Connection(), *id, &attributes); }) || !found) {
    error = Named(request) + " names no window";
    return false;
  }
  Host = *id;
  return true;
}

unsigned long HostWindow() { return Host; }

void LeaveHostWindow(unsigned long window) {
  if (!window || !IsConnected() || window != Root()) return;
  XClearWindow(Connection(), window);
  XFlush(Connection());
}

}  // namespace fw::x11
