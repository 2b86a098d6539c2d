// Prints the pointer's cursor image as the server shows it now: "hidden"
// when every pixel is transparent, else its size and a checksum of its
// pixels, so that a test can tell one cursor from another.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return 2;
  unsigned long sum = 0;
  bool visible = false;
  const unsigned long count = static_cast<unsigned long>(image->width) * image->height;
  for (unsigned long i = 0; i < count; ++i) {
    const unsigned long pixel = image->pixels[i] & 0xFFFFFFFFul;
    if (pixel >> 24) visible = true;
    sum = sum * 31 + pixel;
  }
  if (visible) {
    std::printf("%ux%u %lx\n", image->width, image->height, sum & 0xFFFFFFFFul);
  } else {
    std::printf("hidden\n");
  }
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
