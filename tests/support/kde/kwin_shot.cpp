// A picture of KWin's screen through org.kde.KWin.ScreenShot2, written as a
// binary PPM (the tests convert it):
//   kwin_shot FILE [OUTPUT]
// without OUTPUT the whole workspace, else that output (its connector name)
// at its device pixels. KWin writes the raw image into a pipe and answers
// with its size, stride and QImage format. It grants the interface only to
// an executable a desktop entry names with
// X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2.
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// QImage's formats that KWin hands out: 32-bit pixels, native endian.
constexpr std::uint32_t QImageRgb32 = 4;
constexpr std::uint32_t QImageArgb32 = 5;
constexpr std::uint32_t QImageArgb32Premultiplied = 6;
constexpr std::uint32_t QImageRgbx8888 = 16;
constexpr std::uint32_t QImageRgba8888 = 17;
constexpr std::uint32_t QImageRgba8888Premultiplied = 18;

std::uint32_t Number(GVariant* results, const char* key) {
  std::uint32_t value = 0;
  g_variant_lookup(results, key, "u", &value);
  return value;
}

// The bytes KWin wrote until it closed its end.
std::vector<unsigned char> ReadAll(int fd) {
  std::vector<unsigned char> data;
  unsigned char chunk[65536];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    data.insert(data.end(), chunk, chunk + got);
  }
  return data;
}

bool WritePpm(const char* path, const std::vector<unsigned char>& data, std::uint32_t width, std::uint32_t height,
              std::uint32_t stride, std::uint32_t format) {
  const bool argb = format == QImageRgb32 || format == QImageArgb32 || format == QImageArgb32Premultiplied;
  const bool rgba = format == QImageRgbx8888 || format == QImageRgba8888 || format == QImageRgba8888Premultiplied;
  if ((!argb && !rgba) || stride < 4 * width || data.size() < static_cast<std::size_t>(stride) * height) {
    std::fprintf(stderr, "kwin_shot: %ux%u, stride %u, format %u: %zu bytes\n", width, height, stride, format,
                 data.size());
    return false;
  }
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  std::fprintf(file, "P6\n%u %u\n255\n", width, height);
  std::vector<unsigned char> row(3 * static_cast<std::size_t>(width));
  for (std::uint32_t y = 0; y < height; ++y) {
    const unsigned char* line = data.data() + static_cast<std::size_t>(y) * stride;
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* pixel = line + 4 * x;
      if (argb) {  // 0xAARRGGBB in a little-endian word: B G R A
        row[3 * x] = pixel[2], row[3 * x + 1] = pixel[1], row[3 * x + 2] = pixel[0];
      } else {
        row[3 * x] = pixel[0], row[3 * x + 1] = pixel[1], row[3 * x + 2] = pixel[2];
      }
    }
    std::fwrite(row.data(), 1, row.size(), file);
  }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: kwin_shot FILE [OUTPUT]\n");
    return 2;
  }
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    std::fprintf(stderr, "kwin_shot: no session bus: %s\n", error->message);
    return 1;
  }
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return 1;
  GUnixFDList* fds = g_unix_fd_list_new_from_array(&pipe_ends[1], 1);  // takes the write end

  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&options, "{sv}", "native-resolution", g_variant_new_boolean(TRUE));
  g_variant_builder_add(&options, "{sv}", "include-cursor", g_variant_new_boolean(TRUE));
  const bool one_output = argc == 3;
  GVariant* parameters = one_output ? g_variant_new("(sa{sv}h)", argv[2], &options, 0)
                                    : g_variant_new("(a{sv}h)", &options, 0);
  GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
      bus, "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
      one_output ? "CaptureScreen" : "CaptureWorkspace", parameters, G_VARIANT_TYPE("(a{sv})"),
      G_DBUS_CALL_FLAGS_NONE, 10000, fds, nullptr, nullptr, &error);
  g_object_unref(fds);  // closes our copy of the write end: KWin's is the last
  if (!reply) {
    std::fprintf(stderr, "kwin_shot: %s\n", error->message);
    return 1;
  }
  GVariant* results = g_variant_get_child_value(reply, 0);
  const std::vector<unsigned char> data = ReadAll(pipe_ends[0]);
  close(pipe_ends[0]);
  const bool written = WritePpm(argv[1], data, Number(results, "width"), Number(results, "height"),
                                Number(results, "stride"), Number(results, "format"));
  g_variant_unref(results);
  g_variant_unref(reply);
  g_object_unref(bus);
  return written ? 0 : 1;
}
