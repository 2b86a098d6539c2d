// Writes one resource of an executable, byte for byte, to a file:
//   resource_dump MODULE TYPE NAME OUTPUT
// TYPE and NAME are ordinals (24 and 1 for the application manifest) or
// names. The module is loaded as data, and the resource found the way
// Windows finds it, so that Linux tools can read what the file holds.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// "24" is the ordinal 24, anything else a name.
LPCSTR Identifier(const char* text, std::string& storage) {
  char* end = nullptr;
  const unsigned long ordinal = std::strtoul(text, &end, 10);
  if (*text != '\0' && *end == '\0' && ordinal <= 0xFFFF) return MAKEINTRESOURCEA(ordinal);
  storage = text;
  return storage.c_str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: resource_dump MODULE TYPE NAME OUTPUT\n");
    return 2;
  }
  HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) {
    std::fprintf(stderr, "resource_dump: cannot load %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  std::string typeName, resourceName;
  HRSRC found = FindResourceA(module, Identifier(argv[3], resourceName), Identifier(argv[2], typeName));
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) {
    std::fprintf(stderr, "resource_dump: no resource %s of type %s in %s\n", argv[3], argv[2], argv[1]);
    return 1;
  }
  const DWORD size = SizeofResource(module, found);
  std::FILE* out = std::fopen(argv[4], "wb");
  if (!out || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) {
    std::fprintf(stderr, "resource_dump: cannot write %s\n", argv[4]);
    return 1;
  }
  FreeLibrary(module);
  return 0;
}
