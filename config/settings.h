// The saver's settings: four texts in one section of the user's profile.
//
// Writers store what the user typed; readers fetch the text they need when
// they need it and convert it, keeping the value they had when the text
// holds no number.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char SettingsSection[] = "Ecrandeveille_Sorbel";

struct SettingKey {
  const char* Name;
  const char* DefaultText;
};

inline constexpr SettingKey RotationsSetting{"Rotations", "3 2"};
inline constexpr SettingKey VitesseSetting{"Vitesse", "30"};
inline constexpr SettingKey NbSec0CpuSetting{"NbSec0CPU", "0"};
inline constexpr SettingKey NombreSetting{"Nombre", "20"};

// Readers fetch into a buffer of this size: at most 31 characters.
inline constexpr int SettingFetchBufferSize = 32;

// The key's text, or its default text when the key or section is missing.
std::string FetchSetting(const SettingKey& key);
// False when the profile could not be written.
bool StoreSetting(const SettingKey& key, const char* text);

// One decimal number, as "%d" reads it. True when a number was read; the
// target is left as it was otherwise.
bool ConvertOneNumber(const char* text, std::int32_t& target);
// Two numbers, as "%d %d" reads them. Returns how many were read (0 to 2);
// the targets not read keep their values.
int ConvertTwoNumbers(const char* text, std::int32_t& first, std::int32_t& second);

// Leaf counts outside this range are clamped into it when the saver loads.
inline constexpr std::int32_t MinLeafCount = 1;
inline constexpr std::int32_t MaxLeafCount = 50;

// What the saver reads at its start, before it lays out the leaves. The
// leaf count and the seconds start at 3 and 0, the rest at the values of
// the default texts; a text that holds no number leaves its value so.
struct SaverSettings {
  std::int32_t RotationA = 3;
  std::int32_t RotationB = 2;
  std::int32_t TargetSpeed = 30;
  std::int32_t ZeroCpuAfterSeconds = 0;
  std::int32_t LeafCount = 3;
};

// Fetches "Rotations", "Vitesse", "NbSec0CPU" and "Nombre" in that order,
// converts them and clamps the leaf count to MinLeafCount..MaxLeafCount.
SaverSettings LoadSaverSettings();
