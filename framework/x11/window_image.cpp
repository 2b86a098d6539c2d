/*
 * Gives a window an off-screen image in which a cairo surface and an X image lie over the same
 * pixels, so nothing is copied between drawing and sending. WindowImage::Make tries SharedImage
 * and turns to PlainImage when that returns null. A paint draws on Surface() and then calls
 * CopyToWindow, which flushes cairo and sends the rectangle to the same place in the window. The
 * size is fixed at creation: once Fits says no, a new image is needed.
 */
#include "framework/x11/window_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>

#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

// Read when SharedImage::Make runs, so a change leaves existing images as they are.
bool SharedMemoryAllowed = true;

struct WindowVisual {
  Visual* TheVisual = nullptr;
  int Depth = 0;
};

// cairo's RGB24 pixels are 0x00RRGGBB words: the usual 24-bit TrueColor
// layout. Other visuals are told once, and drawn as if they had it.
WindowVisual VisualOf(::Window xid) {
  XWindowAttributes attributes{};
  // The screen's visual with depth 24 is kept when the window's attributes cannot be read.
  WindowVisual result{DefaultVisual(Connection(), DefaultScreen(Connection())), 24};
  if (XGetWindowAttributes(Connection(), xid, &attributes)) result = {attributes.visual, attributes.depth};
  static bool told = false;
  const bool usual = result.TheVisual && result.TheVisual->red_mask == 0xFF0000 &&
                     result.TheVisual->green_mask == 0xFF00 && result.TheVisual->blue_mask == 0xFF &&
                     (result.Depth == 24 || result.Depth == 32);
  if (!usual && !told) {
    told = true;
    std::fprintf(stderr, "orvalie: the window's visual is not 24-bit TrueColor; colours may be wrong\n");
  }
  return result;
}

class SharedImage final : public WindowImage {
 public:
  // Each early return destroys the half-built object, and the destructor releases just what the
  // members show as set up. So a member must be filled in only once its step has succeeded.
  static std::unique_ptr<WindowImage> Make(::Window xid, int width, int height) {
    Display* display = Connection();
    if (!SharedMemoryAllowed || !XShmQueryExtension(display)) return nullptr;
    const WindowVisual visual = VisualOf(xid);
    // The constructor is private, which rules out make_unique. The object is on the heap before
    // XShmCreateImage runs because the X image keeps the address of Segment.
    auto image = std::unique_ptr<SharedImage>(new SharedImage(xid));
    image->Image = XShmCreateImage(display, visual.TheVisual, static_cast<unsigned>(visual.Depth), ZPixmap, nullptr,
                                   &image->Segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Cairo writes 4-byte words straight into this memory, so an image with another pixel size is
    // given up here.
    if (!image->Image || image->Image->bits_per_pixel != 32) return nullptr;
    // The row length is Xlib's. At 1920 by 1080 with 32 bits per pixel it is 7680, which makes
    // 8294400 bytes.
    const std::size_t bytes = static_cast<std::size_t>(image->Image->bytes_per_line) * static_cast<std::size_t>(height);
    image->Segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (image->Segment.shmid < 0) return nullptr;
    void* memory = shmat(image->Segment.shmid, nullptr, 0);
    // Gone once both sides let go of it, whatever happens to the saver.
    shmctl(image->Segment.shmid, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1)) return nullptr;
    // A non-null shmaddr is the destructor's sign to call shmdt, so it is set only after shmat has
    // worked.
    image->Segment.shmaddr = image->Image->data = static_cast<char*>(memory);
    image->Segment.readOnly = False;
    // A server on another machine refuses the segment.
    if (!WithoutProtocolError([&] { XShmAttach(display, &image->Segment); })) return nullptr;
    // Stays false after a refusal, so that the destructor does not ask the server to detach a
    // segment it never took.
    image->Attached = true;
    image->Width = width;
    image->Height = height;
    image->Cairo = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(memory), CAIRO_FORMAT_RGB24,
                                                       width, height, image->Image->bytes_per_line);
    return image;
  }

  // The order matters: the cairo surface goes before its memory, and XSync makes sure the server
  // has handled the detach before the segment is unmapped here. Without a connection the server
  // calls are skipped and only local memory is released.
  ~SharedImage() override {
    if (Cairo) cairo_surface_destroy(Cairo);
    if (IsConnected()) {
      if (Attached) XShmDetach(Connection(), &Segment);
      if (Context) XFreeGC(Connection(), Context);
      XSync(Connection(), False);
    }
    if (Image) {
      // The pixels belong to the segment, which shmdt releases, so XDestroyImage must not find
      // them.
      Image->data = nullptr;
      XDestroyImage(Image);
    }
    if (Segment.shmaddr) shmdt(Segment.shmaddr);
  }

  void CopyToWindow(const TRect& rect) override {
    cairo_surface_flush(Cairo);
    Display* display = Connection();
    // Made at the first copy and kept until the image is destroyed.
    if (!Context) Context = XCreateGC(display, Target, 0, nullptr);
    XShmPutImage(display, Target, Context, Image, rect.left, rect.top, rect.left, rect.top,
                 static_cast<unsigned>(rect.Width()), static_cast<unsigned>(rect.Height()), False);
    // The server reads the pixels from our memory: the next paint may
    // change them only once it has.
    XSync(display, False);
  }

  bool SharedMemory() const override { return true; }

 private:
  explicit SharedImage(::Window target) : Target(target) {}
  ::Window Target;
  XImage* Image = nullptr;
  XShmSegmentInfo Segment{};
  bool Attached = false;
  GC Context = nullptr;
};

// Cairo owns the pixels here and the X image is only a header over them, so the destructor drops
// the header first and the surface last.
class PlainImage final : public WindowImage {
 public:
  PlainImage(::Window target, int width, int height) : Target(target) {
    Width = width;
    Height = height;
    Cairo = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    const WindowVisual visual = VisualOf(target);
    // Cairo's stride is passed as the row length, so that both agree on where each row starts.
    Image = XCreateImage(Connection(), visual.TheVisual, static_cast<unsigned>(visual.Depth), ZPixmap, 0,
                         reinterpret_cast<char*>(cairo_image_surface_get_data(Cairo)), static_cast<unsigned>(width),
                         static_cast<unsigned>(height), 32, cairo_image_surface_get_stride(Cairo));
    if (Image) {
      // cairo's words are in this machine's order; Xlib swaps for the server.
      const std::uint16_t probe = 1;
      Image->byte_order = *reinterpret_cast<const unsigned char*>(&probe) ? LSBFirst : MSBFirst;
    }
  }

  ~PlainImage() override {
    if (Image) {
      Image->data = nullptr;  // cairo's
      XDestroyImage(Image);
    }
    if (Context && IsConnected()) XFreeGC(Connection(), Context);
    cairo_surface_destroy(Cairo);
  }

  void CopyToWindow(const TRect& rect) override {
    // XCreateImage may have failed; the paint then leaves the window as it was.
    if (!Image) return;
    cairo_surface_flush(Cairo);
    Display* display = Connection();
    if (!Context) Context = XCreateGC(display, Target, 0, nullptr);
    XPutImage(display, Target, Context, Image, rect.left, rect.top, rect.left, rect.top,
              static_cast<unsigned>(rect.Width()), static_cast<unsigned>(rect.Height()));
    // XPutImage has already copied the pixels into its request, so the next paint may change them
    // without waiting for the server.
    XFlush(display);
  }

  bool SharedMemory() const override { return false; }

 private:
  ::Window Target;
  XImage* Image = nullptr;
  GC Context = nullptr;
};

}  // namespace

std::unique_ptr<WindowImage> WindowImage::Make(const WindowRecord& record) {
  // An empty client area still gets a 1 by 1 image.
  const int width = static_cast<int>(std::max<std::int64_t>(record.Rect.Width(), 1));
  const int height = static_cast<int>(std::max<std::int64_t>(record.Rect.Height(), 1));
  if (auto shared = SharedImage::Make(record.Xid, width, height)) return shared;
  return std::make_unique<PlainImage>(record.Xid, width, height);
}

bool WindowImage::Fits(const TRect& client) const {
  // Uses the same floor of 1 as Make: a client of width 0 got an image of width 1, and comparing
  // with 0 would make it look outdated at every check.
  return Width == std::max<std::int64_t>(client.Width(), 1) && Height == std::max<std::int64_t>(client.Height(), 1);
}

void AllowSharedMemory(bool allow) { SharedMemoryAllowed = allow; }

}  // namespace fw::x11
