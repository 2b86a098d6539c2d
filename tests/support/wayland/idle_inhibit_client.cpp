// A window that holds the compositor's idle off as a video player's does:
// a small toplevel with a zwp_idle_inhibitor_v1 on its surface. Prints
// "inhibiting" once the window is shown with its inhibitor; then, a line
// at a time on standard input, "release" destroys the inhibitor (and
// prints "released"), and "leave" or the end of the input closes it all.
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

// Shows a small Wayland window filled from shared memory, ties an idle inhibitor to its surface,
// then serves standard input and the compositor from one poll loop. The registry callback fills
// the global pointers, which main checks before it makes any object from them. The surface's
// configure callback sets the flag main waits for before it attaches the picture. Input lines then
// drop the inhibitor or end the loop, while dispatching keeps the pings answered.
constexpr int Width = 200, Height = 150;

wl_compositor* Compositor = nullptr;
wl_shm* Shm = nullptr;
xdg_wm_base* WmBase = nullptr;
zwp_idle_inhibit_manager_v1* InhibitManager = nullptr;
// Set by the first surface configure and not cleared again. xdg-shell makes it a protocol error to
// attach a buffer before that configure is acknowledged.
bool Configured = false;

// Called for each global during main's first roundtrip. Binding at version 1 also keeps the later
// toplevel events, bounds and capabilities, from being sent.
void Global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
    Compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    Shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
    WmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
  } else if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0) {
    InhibitManager = static_cast<zwp_idle_inhibit_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
  }
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener RegistryListener = {Global, GlobalRemove};

// The pong must carry the ping's own serial; without it the compositor may take the window for
// hung.
void Ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener WmBaseListener = {Ping};

void SurfaceConfigure(void*, xdg_surface* surface, std::uint32_t serial) {
  xdg_surface_ack_configure(surface, serial);
  Configured = true;
}
const xdg_surface_listener SurfaceListener = {SurfaceConfigure};

// The proposed size is ignored: the window keeps the size of its buffer.
void ToplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
void ToplevelClose(void*, xdg_toplevel*) {}
void ToplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void ToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener ToplevelListener = {ToplevelConfigure, ToplevelClose, ToplevelBounds,
                                                ToplevelCapabilities};

// A buffer of one grey, the window's whole picture.
wl_buffer* GreyBuffer() {
  // One row is 200 * 4 = 800 bytes, the whole picture 800 * 150 = 120000.
  const int stride = Width * 4, size = stride * Height;
  const int fd = memfd_create("idle-inhibit-client", MFD_CLOEXEC);
  // A new memfd is empty, and writing to a mapping beyond the file's end raises SIGBUS, so the
  // file gets its size first.
  if (fd < 0 || ftruncate(fd, size) != 0) return nullptr;
  void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) return nullptr;
  // With all four bytes of a pixel alike, byte order does not matter; the format ignores the top
  // one.
  std::memset(pixels, 0x80, size);
  munmap(pixels, size);
  wl_shm_pool* pool = wl_shm_create_pool(Shm, fd, size);
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, Width, Height, stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory alive, and the request sent its own duplicate of the
  // descriptor, so both handles can go here.
  wl_shm_pool_destroy(pool);
  close(fd);
  return buffer;
}

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "idle_inhibit_client: no Wayland display\n");
    return 1;
  }
  wl_registry_add_listener(wl_display_get_registry(display), &RegistryListener, nullptr);
  wl_display_roundtrip(display);
  if (!Compositor || !Shm || !WmBase || !InhibitManager) {
    std::fprintf(stderr, "idle_inhibit_client: the compositor lacks%s%s%s%s\n", Compositor ? "" : " wl_compositor",
                 Shm ? "" : " wl_shm", WmBase ? "" : " xdg_wm_base", InhibitManager ? "" : " zwp_idle_inhibit_manager_v1");
    return 1;
  }
  xdg_wm_base_add_listener(WmBase, &WmBaseListener, nullptr);
  wl_surface* surface = wl_compositor_create_surface(Compositor);
  xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(WmBase, surface);
  xdg_surface_add_listener(shellSurface, &SurfaceListener, nullptr);
  xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
  xdg_toplevel_add_listener(toplevel, &ToplevelListener, nullptr);
  xdg_toplevel_set_title(toplevel, "idle inhibit client");
  // This commit carries no buffer on purpose: it asks the compositor for the first configure.
  wl_surface_commit(surface);
  // Dispatch blocks until events arrive; a lost connection gives -1 and ends the wait too.
  while (!Configured && wl_display_dispatch(display) >= 0) {
  }
  wl_buffer* buffer = GreyBuffer();
  if (!buffer) {
    std::fprintf(stderr, "idle_inhibit_client: no buffer\n");
    return 1;
  }
  wl_surface_attach(surface, buffer, 0, 0);
  wl_surface_damage(surface, 0, 0, Width, Height);
  // Made before the commit that shows the picture, so the window is never on show without its
  // inhibitor.
  zwp_idle_inhibitor_v1* inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(InhibitManager, surface);
  wl_surface_commit(surface);
  // Once this returns the compositor has processed the commit, so the line printed next is not
  // early.
  wl_display_roundtrip(display);
  std::printf("inhibiting\n");
  std::fflush(stdout);

  char line[64];
  pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {wl_display_get_fd(display), POLLIN, 0}};
  for (;;) {
    // Requests, pongs among them, wait in a client-side buffer; unsent, they would sit there while
    // poll sleeps without a timeout.
    wl_display_flush(display);
    if (poll(waits, 2, -1) < 0) return 1;
    // Any event counts, a hang-up included, so a lost connection reaches dispatch, which fails and
    // ends the program.
    if (waits[1].revents) {
      if (wl_display_dispatch(display) < 0) return 1;
    }
    if (!waits[0].revents) continue;
    if (!std::fgets(line, sizeof line, stdin) || std::strncmp(line, "leave", 5) == 0) break;
    // A second "release" finds a null pointer and gets no answer.
    if (std::strncmp(line, "release", 7) == 0 && inhibitor) {
      zwp_idle_inhibitor_v1_destroy(inhibitor);
      inhibitor = nullptr;
      wl_display_roundtrip(display);
      std::printf("released\n");
      std::fflush(stdout);
    }
  }
  // The compositor frees what a departing client still holds, so the window goes, and the
  // inhibitor if it was not released.
  wl_display_disconnect(display);
  return 0;
}
