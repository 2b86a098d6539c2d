// The resources compiled into Orvalie.scr, read back from the file the way
// Windows reads them: the dialog template IDD_CONFIGURE field by field
// against the resource script, the version information, the icon and the
// application manifest. Run in the folder of Orvalie.scr.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/res/script_template.h"

namespace {

// Loads the screen saver's file as data once for the whole suite and checks its resources at byte
// level. Resource copies one resource into a vector, and TemplateReader walks such a copy strictly
// forward, so the order of the reads in a test is the layout of the format itself. The dialog is
// compared with the parsed script, while the version information and the icon are compared with
// fixed values. The version test goes through the system's version functions and does not use the
// loaded module.
constexpr const char* SaverFile = "Orvalie.scr";

std::string Utf8(const std::wstring& text) {
  // WideCharToMultiByte treats a source length of 0 as an error, so empty text is answered here.
  if (text.empty()) return {};
  // The first call only measures. As the length is passed explicitly, no terminating null is
  // counted: a lone É gives 2.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

// Reads the words of a resource in order, as little-endian values.
class TemplateReader {
 public:
  TemplateReader(const void* data, DWORD size)
      : Base(static_cast<const BYTE*>(data)), At(Base), End(Base + size) {}

  WORD Word() {
    // Checked before the copy, so a short resource ends the test with an exception and no byte
    // beyond it is read.
    Need(2);
    WORD value;
    // Copied bytewise, so the read does not depend on how the address is aligned.
    std::memcpy(&value, At, 2);
    At += 2;
    return value;
  }
  DWORD Dword() {
    // The low word is read in a statement of its own because the operands of | have no fixed order
    // of evaluation. The bytes 01 00 02 00 give 0x00020001.
    const DWORD low = Word();
    return low | (static_cast<DWORD>(Word()) << 16);
  }
  short Short() { return static_cast<short>(Word()); }
  std::wstring String() {
    std::wstring text;
    // The terminating zero is consumed but not stored, so the reader then stands on the field
    // after the string.
    for (WORD c = Word(); c != 0; c = Word()) text += static_cast<wchar_t>(c);
    return text;
  }
  // A name or an ordinal: 0 for none, 0xFFFF and the ordinal, or a string.
  struct NameOrOrdinal {
    bool IsOrdinal = false;
    WORD Ordinal = 0;
    std::wstring Name;
  };
  NameOrOrdinal NameOrOrd() {
    NameOrOrdinal result;
    // The first word decides the form and is itself part of a string. The words FFFF 0080 give the
    // ordinal 0x80; 0041 0042 0000 give "AB", with the 0041 already taken put in front of what
    // String reads; a single 0000 leaves the result empty.
    const WORD first = Word();
    if (first == 0xFFFF) {
      result.IsOrdinal = true;
      result.Ordinal = Word();
    } else if (first != 0) {
      result.Name = static_cast<wchar_t>(first) + String();
    }
    return result;
  }
  // Rounds the offset from the start of the resource up to a multiple of 4, not the address in
  // memory: offset 18 becomes 20, and 20 stays.
  void AlignToDword() {
    while ((At - Base) % 4 != 0) ++At;
  }
  void Skip(std::size_t bytes) {
    Need(bytes);
    At += bytes;
  }
  // Past the end counts as the end too, since alignment can step over End when the size is not a
  // multiple of 4.
  bool AtEnd() const { return At >= End; }

 private:
  void Need(std::size_t bytes) const {
    if (static_cast<std::size_t>(End - At) < bytes) throw std::runtime_error("the resource ends early");
  }
  // Base stays at the start as the origin for alignment; only At moves. The reader owns none of
  // the bytes, so the buffer must outlive it.
  const BYTE* Base;
  const BYTE* At;
  const BYTE* End;
};

class CompiledResources : public ::testing::Test {
 protected:
  // Loading as a data file maps the program without running its code or resolving its imports,
  // which is enough for the resource functions.
  static void SetUpTestSuite() { Module = LoadLibraryExA(SaverFile, nullptr, LOAD_LIBRARY_AS_DATAFILE); }
  static void TearDownTestSuite() {
    if (Module) FreeLibrary(Module);
    Module = nullptr;
  }
  // The load is checked here because a fatal failure in SetUp keeps the test body from running, so
  // no test works with a null module.
  void SetUp() override { ASSERT_NE(Module, nullptr) << "cannot load " << SaverFile << " as data"; }

  // The bytes of a resource, or an empty vector.
  static std::vector<BYTE> Resource(LPCSTR type, LPCSTR name) {
    HRSRC found = FindResourceA(Module, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(Module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(Module, found);
    if (!data) return {};
    const BYTE* bytes = static_cast<const BYTE*>(data);
    // The bytes are copied, so the result does not depend on the module staying loaded.
    return {bytes, bytes + size};
  }

  static HMODULE Module;
};
HMODULE CompiledResources::Module = nullptr;

TEST_F(CompiledResources, DialogIsNamedLanguageNeutralAndStandard) {
  // Asks for the neutral language explicitly. The search in Resource names no language and could
  // be satisfied by another one.
  EXPECT_NE(FindResourceExA(Module, MAKEINTRESOURCEA(5) /* RT_DIALOG */, "IDD_CONFIGURE",
                            MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)),
            nullptr);
  const std::vector<BYTE> bytes = Resource(MAKEINTRESOURCEA(5), "IDD_CONFIGURE");
  // 18 bytes are the fixed head of a standard template: two double words of style, the control
  // count and four coordinates, 4 + 4 + 2 + 8.
  ASSERT_GE(bytes.size(), 18u);
  // An extended template starts with version 1 and the signature 0xFFFF.
  TemplateReader reader(bytes.data(), static_cast<DWORD>(bytes.size()));
  EXPECT_FALSE(reader.Word() == 1 && reader.Word() == 0xFFFF) << "IDD_CONFIGURE is an extended template";
}

TEST_F(CompiledResources, DialogTemplateIsTheScripts) {
  const rc::DialogTemplate want = script::Template("IDD_CONFIGURE");
  const std::vector<BYTE> bytes = Resource(MAKEINTRESOURCEA(5), "IDD_CONFIGURE");
  ASSERT_FALSE(bytes.empty());
  TemplateReader reader(bytes.data(), static_cast<DWORD>(bytes.size()));

  // From here on each read moves the reader, so the calls must stay in the order of the template's
  // fields, even where a value is only compared with zero.
  const DWORD style = reader.Dword();
  EXPECT_EQ(style, want.Style) << std::hex << "got 0x" << style;
  EXPECT_EQ(reader.Dword(), 0u) << "extended style";
  const WORD count = reader.Word();
  EXPECT_EQ(count, want.Controls.size());
  EXPECT_EQ(reader.Short(), want.X);
  EXPECT_EQ(reader.Short(), want.Y);
  EXPECT_EQ(reader.Short(), want.Cx);
  EXPECT_EQ(reader.Short(), want.Cy);
  const auto menu = reader.NameOrOrd();
  EXPECT_TRUE(!menu.IsOrdinal && menu.Name.empty()) << "no menu";
  const auto windowClass = reader.NameOrOrd();
  EXPECT_TRUE(!windowClass.IsOrdinal && windowClass.Name.empty()) << "the system's dialog class";
  const std::wstring caption = reader.String();
  EXPECT_EQ(caption, L"\u00C9cran de veille Orvalie");
  EXPECT_EQ(Utf8(caption), want.Caption);
  // The font size and name are present only with this style bit. Without it the next reads would
  // take the first control's bytes for a font, so the test stops.
  ASSERT_TRUE(style & DS_SETFONT);
  EXPECT_EQ(reader.Word(), want.FontSize);
  EXPECT_EQ(Utf8(reader.String()), want.FontName);

  // The count was only an expectation above; here it must hold, because it bounds the index into
  // the script's controls.
  ASSERT_EQ(count, want.Controls.size());
  for (std::size_t i = 0; i < count; ++i) {
    const rc::ControlTemplate& control = want.Controls[i];
    SCOPED_TRACE(::testing::Message() << "control #" << i + 1 << " \"" << control.Text << "\"");
    // Each control starts on a 4-byte boundary, while the strings before it can end on any even
    // offset.
    reader.AlignToDword();
    const DWORD controlStyle = reader.Dword();
    EXPECT_EQ(controlStyle, control.Style) << std::hex << "got 0x" << controlStyle;
    // Checked apart from the script: a control that lacked either bit in both places would pass
    // the comparison above.
    EXPECT_EQ(controlStyle & (WS_CHILD | WS_VISIBLE), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(reader.Dword(), 0u) << "extended style";
    EXPECT_EQ(reader.Short(), control.X);
    EXPECT_EQ(reader.Short(), control.Y);
    EXPECT_EQ(reader.Short(), control.Cx);
    EXPECT_EQ(reader.Short(), control.Cy);
    EXPECT_EQ(reader.Word(), control.Id);
    const auto controlClass = reader.NameOrOrd();
    EXPECT_TRUE(controlClass.IsOrdinal) << "class given by name: " << Utf8(controlClass.Name);
    EXPECT_EQ(controlClass.Ordinal, control.ClassAtom);
    const auto text = reader.NameOrOrd();
    EXPECT_FALSE(text.IsOrdinal);
    EXPECT_EQ(Utf8(text.Name), control.Text);
    reader.Skip(reader.Word());  // creation data
  }
  // After the last control nothing but padding may remain, so leftover bytes show a control or
  // field that was not read.
  reader.AlignToDword();
  EXPECT_TRUE(reader.AtEnd());
}

// Windows shows the texts right: the accented letters are the UTF-16 code
// points themselves, whatever the ANSI code page.
TEST_F(CompiledResources, AccentedTextsAreTheRightLetters) {
  const std::vector<BYTE> bytes = Resource(MAKEINTRESOURCEA(5), "IDD_CONFIGURE");
  // The template consists of 16-bit words throughout, so its strings start at even offsets and the
  // whole resource can be searched as one wide string. The explicit length keeps the zeros inside
  // it from ending the text early.
  const std::wstring all(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
  for (const wchar_t* text : {L"\u00C9cran de veille Orvalie", L"Options Avanc\u00E9s", L"0% CPU apr\u00E8s",
                              L"Pour nous \u00E9crire :\nle d\u00E9p\u00F4t du projet Orvalie."}) {
    EXPECT_NE(all.find(text), std::wstring::npos) << Utf8(text);
  }
}

TEST_F(CompiledResources, VersionInformation) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(SaverFile, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(SaverFile, 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // VerQueryValueA returns pointers into info, so that buffer must stay alive and unchanged while
  // fixed and the strings are used.
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // The major number is in the high word and the minor in the low one: 0x00010002 is 1.2, and the
  // zero low half completes 1.2.0.0.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010002u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010002u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  // Only flags that the mask declares valid count, so bits outside it do not fail the test.
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "no debug, pre-release or patched flag";

  // The strings are found through the translation the file lists.
  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                             &length));
  // The length is in bytes, and one language and code page pair takes two words.
  ASSERT_GE(length, 4u);
  char block[64];
  // The block's name is the pair in four hexadecimal digits each: 0x0409 and 0x04B0 would give
  // 040904B0.
  std::snprintf(block, sizeof block, "\\StringFileInfo\\%04X%04X\\", translation[0], translation[1]);
  // A string that is not found becomes an empty one, so the comparison fails with a readable
  // message and no null pointer is turned into a string.
  const auto value = [&](const char* name) {
    char* text = nullptr;
    UINT textLength = 0;
    const std::string path = std::string(block) + name;
    return VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &textLength) ? std::string(text)
                                                                                                    : std::string();
  };
  EXPECT_EQ(value("FileDescription"), "Ecran de Veille Orvalie");
  EXPECT_EQ(value("FileVersion"), "1.2.0.0");
  EXPECT_EQ(value("ProductVersion"), "1.2.0.0");
  EXPECT_EQ(value("OriginalFilename"), "Orvalie.scr");
  EXPECT_EQ(value("ProductName"), "Orvalie");
}

TEST_F(CompiledResources, OneIconOf32By32In16Colours) {
  const std::vector<BYTE> group = Resource(MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, MAKEINTRESOURCEA(IDI_ORVALIE));
  ASSERT_FALSE(group.empty());
  TemplateReader reader(group.data(), static_cast<DWORD>(group.size()));
  EXPECT_EQ(reader.Word(), 0u);  // reserved
  EXPECT_EQ(reader.Word(), 1u);  // an icon
  ASSERT_EQ(reader.Word(), 1u) << "one image";
  // Two single bytes read as one word: the width is in the low byte and the height in the high
  // one, so 32 by 32 is 0x2020.
  const WORD widthAndHeight = reader.Word();
  EXPECT_EQ(widthAndHeight & 0xFF, 32u);
  EXPECT_EQ(widthAndHeight >> 8, 32u);
  // The colour count is the low byte; the high byte is reserved and masked off.
  EXPECT_EQ(reader.Word() & 0xFF, 16u) << "colours";
  EXPECT_EQ(reader.Word(), 1u) << "planes";
  EXPECT_EQ(reader.Word(), 4u) << "bits per pixel";
  const DWORD imageBytes = reader.Dword();
  // In a resource the directory entry ends with the image's resource number, where an icon file
  // has an offset. It leads to the separate RT_ICON resource.
  const WORD imageId = reader.Word();

  const std::vector<BYTE> image = Resource(MAKEINTRESOURCEA(3) /* RT_ICON */, MAKEINTRESOURCEA(imageId));
  ASSERT_EQ(image.size(), imageBytes);
  ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
  BITMAPINFOHEADER header;
  // The header is copied out, so the byte vector is never read through a structure pointer.
  std::memcpy(&header, image.data(), sizeof header);
  EXPECT_EQ(header.biWidth, 32);
  EXPECT_EQ(header.biHeight, 64) << "colour rows and mask rows";
  EXPECT_EQ(header.biBitCount, 4);

  // And Windows makes an icon of it at its own size.
  HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), static_cast<DWORD>(image.size()), TRUE,
                                        0x00030000, 0, 0, LR_DEFAULTSIZE);
  ASSERT_NE(icon, nullptr);
  ICONINFO iconInfo{};
  ASSERT_TRUE(GetIconInfo(icon, &iconInfo));
  BITMAP mask{};
  GetObjectA(iconInfo.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, 32);
  // GetIconInfo makes new bitmaps that the caller must delete, apart from the icon itself. A
  // monochrome icon has no colour bitmap, hence the test.
  if (iconInfo.hbmColor) DeleteObject(iconInfo.hbmColor);
  DeleteObject(iconInfo.hbmMask);
  DestroyIcon(icon);
}

BOOL CALLBACK AddResourceName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
  auto& list = *reinterpret_cast<std::vector<std::string>*>(names);
  if (IS_INTRESOURCE(name)) {
    list.push_back(std::to_string(reinterpret_cast<ULONG_PTR>(name)));
    list.back().insert(0, 1, '#');
  } else {
    list.push_back(name);
  }
  return TRUE;
}

// The manifest Windows applies when it starts a process: the one RT_MANIFEST
// resource, id 1 (another, such as a toolchain's default manifest, would
// leave which one applies to the order of the resources).
TEST_F(CompiledResources, OneManifestAsResourceOne) {
  std::vector<std::string> names;
  EnumResourceNamesA(Module, MAKEINTRESOURCEA(24) /* RT_MANIFEST */, AddResourceName,
                     reinterpret_cast<LONG_PTR>(&names));
  EXPECT_EQ(names, std::vector<std::string>{"#1"});
}

// The loader's own reading of the manifest: the activation context is made
// (the XML is well formed and common controls 6 is an assembly the system
// has), it names that assembly, and it carries both DPI settings.
class ManifestContext : public CompiledResources {
 protected:
  void SetUp() override {
    CompiledResources::SetUp();
    char path[MAX_PATH];
    ASSERT_NE(GetFullPathNameA(SaverFile, MAX_PATH, path, nullptr), 0u);
    ACTCTXA request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path;
    request.lpResourceName = MAKEINTRESOURCEA(1);
    Context = CreateActCtxA(&request);
    ASSERT_NE(Context, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  }
  void TearDown() override {
    if (Context != INVALID_HANDLE_VALUE) ReleaseActCtx(Context);
  }

  std::wstring Setting(const wchar_t* space, const wchar_t* name) const {
    wchar_t value[128] = {};
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, Context, space, name, value, std::size(value), &written)) return L"(none)";
    return value;
  }

  // The encoded identities of the assemblies the context holds, the
  // program's own first.
  std::vector<std::wstring> Assemblies() const {
    // The answers hold their strings after the structure: the first call
    // asks for the size.
    SIZE_T size = 0;
    QueryActCtxW(0, Context, nullptr, ActivationContextDetailedInformation, nullptr, 0, &size);
    std::vector<BYTE> details(std::max<SIZE_T>(size, sizeof(ACTIVATION_CONTEXT_DETAILED_INFORMATION)));
    if (!QueryActCtxW(0, Context, nullptr, ActivationContextDetailedInformation, details.data(), details.size(),
                      &size))
      return {};
    const DWORD count =
        reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(details.data())->ulAssemblyCount;
    std::vector<std::wstring> identities;
    for (DWORD index = 1; index <= count; ++index) {
      QueryActCtxW(0, Context, &index, AssemblyDetailedInformationInActivationContext, nullptr, 0, &size);
      std::vector<BYTE> buffer(size);
      if (!QueryActCtxW(0, Context, &index, AssemblyDetailedInformationInActivationContext, buffer.data(), size,
                        &size))
        continue;
      const auto* assembly = reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer.data());
      identities.emplace_back(assembly->lpAssemblyEncodedAssemblyIdentity);
    }
    return identities;
  }

  HANDLE Context = INVALID_HANDLE_VALUE;
};

TEST_F(ManifestContext, DependsOnCommonControls6) {
  const std::vector<std::wstring> assemblies = Assemblies();
  ASSERT_EQ(assemblies.size(), 2u) << "the program's assembly and common controls";
  EXPECT_NE(assemblies[0].find(L"Orvalie.ScreenSaver"), std::wstring::npos) << Utf8(assemblies[0]);
  // The system's own build of common controls 6 stands for the 6.0.0.0
  // the manifest asks for.
  const std::wstring& controls = assemblies[1];
  for (const wchar_t* part : {L"Microsoft.Windows.Common-Controls", L"version=\"6.",
                              L"publicKeyToken=\"6595b64144ccf1df\""}) {
    EXPECT_NE(controls.find(part), std::wstring::npos) << Utf8(part) << " not in " << Utf8(controls);
  }
}

TEST_F(ManifestContext, PerMonitorV2DpiAwarenessWithTheOlderFallback) {
  // Windows 10 1607 and later take the first value of the list they know.
  const std::wstring awareness = Setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness");
  EXPECT_EQ(awareness.substr(0, awareness.find(L',')), L"PerMonitorV2") << Utf8(awareness);
  // Windows 7 to 10 1511 read dpiAware: "true" is aware of the system's
  // DPI, "/pm" asks 8.1 and later for per-monitor.
  EXPECT_EQ(Setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"), L"true/pm");
}

}  // namespace
