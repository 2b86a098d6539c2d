// The user's profile (WIN.INI): sections of key = value texts.
#pragma once

namespace fw {

// GetProfileString: copies the key's value, even an empty one, or the
// default text when the key or the section is missing; cut to size - 1
// characters and terminated. Returns the number of characters copied.
int GetProfileText(const char* section, const char* key, const char* defaultText, char* buffer, int size);

// WriteProfileString: creates or replaces the key's value, creating the
// section when missing. False when the profile could not be written.
bool WriteProfileText(const char* section, const char* key, const char* value);

}  // namespace fw
