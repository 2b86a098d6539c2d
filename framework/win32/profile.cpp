
/*
 * Serves string reads and writes through one table, a read returning the characters copied without
 * the terminating null.
 */
#include "framework/win32/win32_api.h"
// The user's WIN.INI through the system's profile calls.

namespace fw::win32 {
namespace {

int GetProfileText(const char* section, const char* key, const char* defaultText, char* buffer, int size) {
  // Rejected before the cast, which would make a negative size huge.
  if (!buffer || size <= 0) return 0;
  return static_cast<int>(GetProfileStringA(section, key, defaultText, buffer, static_cast<DWORD>(size)));
}

bool WriteProfileText(const char* section, const char* key, const char* value) {
  return WriteProfileStringA(section, key, value) != 0;
}

}  // namespace

const backend::ProfileOps ProfileOps = {GetProfileText, WriteProfileText};

}  // namespace fw::win32
