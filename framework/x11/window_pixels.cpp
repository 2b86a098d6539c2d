#include "framework/x11/window_pixels.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <map>

#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"
#include "framework/x11/display.h"
#include "framework/x11/visual_format.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

bool SharedMemoryAllowed = true;
// Shared images put and not yet known to be read by the server.
bool SharedPutsPending = false;

// What a shared image holds besides its pixels.
struct SharedSegment {
  // The X image keeps the address of this member, so the struct is allocated on the heap and must
  // not move while the image exists.
  XShmSegmentInfo Info{};
  XImage* Image = nullptr;
};

// Only its address counts, as the name under which cairo files the segment. Finding something
// under it is also what marks an image as shared.
const cairo_user_data_key_t SegmentKey{};

// Cairo calls this when the last reference to the surface is gone. XSync lets the server finish
// detaching before the memory is unmapped here; with the connection lost, only the local side is
// cleaned up.
void FreeSegment(void* data) {
  auto* segment = static_cast<SharedSegment*>(data);
  if (IsConnected()) {
    XShmDetach(Connection(), &segment->Info);
    XSync(Connection(), False);
  }
  // The pixels are the segment's, to be released by shmdt and not by XDestroyImage.
  segment->Image->data = nullptr;
  XDestroyImage(segment->Image);
  shmdt(segment->Info.shmaddr);
  delete segment;
}

Visual* ScreenVisual() { return DefaultVisual(Connection(), DefaultScreen(Connection())); }
int ScreenDepth() { return DefaultDepth(Connection(), DefaultScreen(Connection())); }

cairo_surface_t* MakeSharedImage(int width, int height) {
  Display* display = Connection();
  if (!SharedMemoryAllowed || !XShmQueryExtension(display)) return nullptr;
  auto* segment = new SharedSegment;
  // No window is known yet, so the image takes the screen's visual and depth; PutImage compares
  // the depth with the window's later.
  segment->Image = XShmCreateImage(display, ScreenVisual(), static_cast<unsigned>(ScreenDepth()),
                                   ZPixmap, nullptr, &segment->Info, static_cast<unsigned>(width),
                                   static_cast<unsigned>(height));
  // The struct's pointers start out null, so this can be called after a failure at any step and
  // undoes only what was done. Its null result sends MakeImage to ordinary memory.
  const auto giveUp = [segment]() -> cairo_surface_t* {
    if (segment->Info.shmaddr) shmdt(segment->Info.shmaddr);
    if (segment->Image) XDestroyImage(segment->Image);
    delete segment;
    return nullptr;
  };
  // The surface below is RGB24 with 4 bytes per pixel, so an X image of another pixel size cannot
  // share its memory.
  if (!segment->Image || segment->Image->bits_per_pixel != 32) return giveUp();
  const std::size_t bytes = static_cast<std::size_t>(segment->Image->bytes_per_line) * static_cast<std::size_t>(height);
  segment->Info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment->Info.shmid < 0) return giveUp();
  void* memory = shmat(segment->Info.shmid, nullptr, 0);
  // Freed once both sides let go of it, whatever becomes of the saver.
  shmctl(segment->Info.shmid, IPC_RMID, nullptr);
  if (memory == reinterpret_cast<void*>(-1)) return giveUp();
  segment->Info.shmaddr = segment->Image->data = static_cast<char*>(memory);
  // The server only reads the pixels, so it needs no write access to the segment.
  segment->Info.readOnly = True;
  // A server on another machine refuses the segment.
  if (!WithoutProtocolError([&] { XShmAttach(display, &segment->Info); })) {
    // Cleared before giveUp, which unmaps the memory and then destroys the image that still
    // pointed to it.
    segment->Image->data = nullptr;
    return giveUp();
  }
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(memory), CAIRO_FORMAT_RGB24, width, height, segment->Image->bytes_per_line);
  // From here on the surface owns the segment: destroying the surface runs FreeSegment, and nobody
  // else may delete it.
  cairo_surface_set_user_data(image, &SegmentKey, segment, FreeSegment);
  return image;
}

// What copying to a window needs, found once per window.
struct WindowTarget {
  GC Context = nullptr;
  PixelFormat Format;
};

// Made at first use and never deleted, so it can still be used while static objects are destroyed
// at exit.
std::map<unsigned long, WindowTarget>& Targets() {
  static auto* targets = new std::map<unsigned long, WindowTarget>;
  return *targets;
}

// The first call for a window creates its context and reads its format; later calls ask the server
// nothing. A null Context marks an entry just added by the lookup. The returned reference survives
// the addition of other windows, as a map does not move its entries.
const WindowTarget& TargetFor(unsigned long window) {
  WindowTarget& target = Targets()[window];
  if (!target.Context) {
    target.Context = XCreateGC(Connection(), window, 0, nullptr);
    target.Format = FormatOfWindow(window);
  }
  return target;
}

// The area within the image: cairo's pixels are read only where they are.
TRect WithinImage(cairo_surface_t* image, const TRect& area) {
  // An area reaching from x = -10 to 60 in an image 100 wide becomes 0 to 60; one wholly outside
  // comes back empty.
  return Intersection(area, {0, 0, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)});
}

// A window of another pixel format gets the area rebuilt in its format.
void PutConvertedImage(unsigned long window, cairo_surface_t* image, const TRect& area, TPoint point) {
  Display* display = Connection();
  const WindowTarget& target = TargetFor(window);
  const TRect inside = WithinImage(image, area);
  if (inside.IsEmpty()) return;
  XImage* converted = ConvertedImage(display, target.Format, image, inside);
  if (!converted) return;
  // The target moves by as much as clipping moved the corner. With area.left at -10, inside.left
  // at 0 and point.x at 5, the pixels go to x = 15, where they would have landed unclipped.
  XPutImage(display, window, target.Context, converted, 0, 0, point.x + (inside.left - area.left),
            point.y + (inside.top - area.top), static_cast<unsigned>(inside.Width()),
            static_cast<unsigned>(inside.Height()));
  XDestroyImage(converted);
  XFlush(display);
}

void PutPlainImage(unsigned long window, cairo_surface_t* image, const TRect& area, TPoint point) {
  Display* display = Connection();
  const WindowTarget& target = TargetFor(window);
  // A temporary header over cairo's own pixels, given the window's visual and depth, so the server
  // accepts it even when the screen's depth differs.
  XImage* header = XCreateImage(display, static_cast<Visual*>(target.Format.Visual),
                                static_cast<unsigned>(target.Format.Depth), ZPixmap, 0,
                                reinterpret_cast<char*>(cairo_image_surface_get_data(image)),
                                static_cast<unsigned>(cairo_image_surface_get_width(image)),
                                static_cast<unsigned>(cairo_image_surface_get_height(image)), 32,
                                cairo_image_surface_get_stride(image));
  if (!header) return;
  // cairo's words are in this machine's order; Xlib swaps for the server.
  const std::uint16_t probe = 1;
  header->byte_order = *reinterpret_cast<const unsigned char*>(&probe) ? LSBFirst : MSBFirst;
  XPutImage(display, window, target.Context, header, area.left, area.top, point.x, point.y,
            static_cast<unsigned>(area.Width()), static_cast<unsigned>(area.Height()));
  header->data = nullptr;  // cairo's
  XDestroyImage(header);
  // A flush is enough here: XPutImage has copied the pixels into its request, and the image may be
  // drawn on again at once.
  XFlush(display);
}

}  // namespace

// Callers need not know which kind they get: both are RGB24 surfaces freed with
// cairo_surface_destroy.
cairo_surface_t* MakeImage(int width, int height) {
  if (SharedMemoryAllowed) {
    if (cairo_surface_t* shared = MakeSharedImage(width, height)) return shared;
  }
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
}

bool IsSharedImage(cairo_surface_t* image) { return cairo_surface_get_user_data(image, &SegmentKey) != nullptr; }

void PutImage(unsigned long window, cairo_surface_t* image, const TRect& area, TPoint point) {
  if (!window || area.IsEmpty()) return;
  cairo_surface_flush(image);
  if (!TargetFor(window).Format.SameAsCairo()) {
    PutConvertedImage(window, image, area, point);
    return;
  }
  auto* segment = static_cast<SharedSegment*>(cairo_surface_get_user_data(image, &SegmentKey));
  // A shared image has the screen's depth; a host's window may have another.
  if (!segment || TargetFor(window).Format.Depth != ScreenDepth()) {
    PutPlainImage(window, image, area, point);
    return;
  }
  Display* display = Connection();
  XShmPutImage(display, window, TargetFor(window).Context, segment->Image, area.left, area.top, point.x, point.y,
               static_cast<unsigned>(area.Width()), static_cast<unsigned>(area.Height()), False);
  SharedPutsPending = true;
}

// The server reads the pixels from our memory: the next paint may change
// them only once it has.
void FinishPuts() {
  if (!SharedPutsPending) return;
  SharedPutsPending = false;
  if (IsConnected()) XSync(Connection(), False);
}

// A window that nothing was ever copied to has no entry, and the call does nothing. The server may
// give a freed window id to a new window, which would otherwise inherit the old context and
// format.
void ForgetWindowPixels(unsigned long window) {
  const auto found = Targets().find(window);
  if (found == Targets().end()) return;
  if (IsConnected()) XFreeGC(Connection(), found->second.Context);
  Targets().erase(found);
}

void AllowSharedMemory(bool allow) { SharedMemoryAllowed = allow; }

}  // namespace fw::x11

// The saver's bitmaps are the images that go to its windows.
cairo_surface_t* fw::x11::ops::ScreenSurface() { return cairo_gdi::ScratchImage(); }

// The saver's bitmaps are the images that go to its windows.
cairo_surface_t* fw::x11::ops::NewBitmapSurface(int width, int height) { return x11::MakeImage(width, height); }
