// The resource-script reader behind the headless dialogs: it gives a
// template the values windres gives it (as windres 2.40 compiles these
// snippets), and refuses what it cannot read faithfully.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tools/template_gen/rc_dialogs.h"
#include "tools/template_gen/rc_tokens.h"

namespace {

// Feeds small resource scripts to the reader and checks the dialog templates or the error that
// come back. Parse writes a script and its header into a scratch folder, reads them through
// ReadScript and passes the result to ParseDialogs; ErrorOf wraps Parse and turns a ScriptError
// into its message. The first tests compare parsed fields with exact values, while RefusedScripts
// runs a table of scripts that must fail, each with a given reason.
class TemplateReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = std::filesystem::path(::testing::TempDir()) /
             ("rc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // In a parameterised test the name holds a slash, as in AreRefusedWithAReason/Conditional, so
    // Folder may be nested; the missing parents are made here too.
    std::filesystem::create_directories(Folder / "res");
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }

  std::vector<rc::DialogTemplate> Parse(const std::string& script, const std::string& header = "") {
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before ReadScript opens them.
    std::ofstream(Folder / "res" / "ids.h") << header;
    std::ofstream(Folder / "test.rc") << script;
    return rc::ParseDialogs(rc::ReadScript((Folder / "test.rc").string(), Folder.string()));
  }
  // The error message, or "" when the script was read.
  std::string ErrorOf(const std::string& script, const std::string& header = "") {
    // Only ScriptError counts as a refusal; another exception type passes through and fails the
    // test.
    try {
      Parse(script, header);
    } catch (const rc::ScriptError& error) {
      return error.what();
    }
    return "";
  }

  std::filesystem::path Folder;
};

TEST_F(TemplateReaderTest, AddsTheStyleBitsWindresAdds) {
  const auto dialogs = Parse(
      "A DIALOG 1, 2, 3, 4\nSTYLE 0x80000000\nCAPTION \"x\"\nFONT 8, \"y\"\nBEGIN\n"
      "  CONTROL \"d\", 116, 0x81, 0x1, 74, 12, 30, 12\nEND\n"
      "B DIALOG 1, 2, 3, 4\nCAPTION \"x\"\nBEGIN\nEND\n");
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].Style, 0x80C00040u);  // popup, caption for CAPTION, DS_SETFONT for FONT
  ASSERT_EQ(dialogs[0].Controls.size(), 1u);
  EXPECT_EQ(dialogs[0].Controls[0].Style, 0x50000001u);  // child and visible for CONTROL
  // The default 0x80880000 combined with 0x00C00000 for CAPTION gives 0x80C80000.
  EXPECT_EQ(dialogs[1].Style, 0x80C80000u);              // without STYLE: popup, border, system menu
}

TEST_F(TemplateReaderTest, ReadsNamesFromHeadersTextsAndClasses) {
  const auto dialogs = Parse(
      "#pragma code_page(65001)\n#include <winresrc.h>\n#include \"res/ids.h\"\n"
      "#define EDIT_CLASS 0x0081\n"
      "D DIALOG 0, 0, 10, 10 // a comment\nBEGIN\n"
      "  CONTROL \"a \"\"b\"\" \\\\ \xC3\xA9\\n\" \"c\", IDC_NONE, EDIT_CLASS, ES_RIGHT | WS_BORDER, 1, 2, 3, 4\n"
      "  /* a block\n comment */ CONTROL \"\", IDC_FIELD, \"MyClass\", WS_TABSTOP, -1, 0, 5, 5\nEND\n",
      "#define IDC_NONE (-1)\n#define IDC_FIELD 0x74\n");
  ASSERT_EQ(dialogs.size(), 1u);
  ASSERT_EQ(dialogs[0].Controls.size(), 2u);
  const rc::ControlTemplate& first = dialogs[0].Controls[0];
  // The header's -1 kept in 16 bits is 65535, whereas the coordinate -1 of the second control
  // stays negative.
  EXPECT_EQ(first.Id, 65535);
  EXPECT_EQ(first.ClassAtom, 0x81);
  EXPECT_EQ(first.ClassName, "Edit");
  // Doubled quotes become one, the escapes are resolved, and the two adjacent literals are joined.
  EXPECT_EQ(first.Text, "a \"b\" \\ \xC3\xA9\nc");
  // 0x50000000 for CONTROL, 0x00800000 for WS_BORDER and 0x2 for ES_RIGHT.
  EXPECT_EQ(first.Style, 0x50800002u);
  const rc::ControlTemplate& second = dialogs[0].Controls[1];
  EXPECT_EQ(second.Id, 116);
  EXPECT_EQ(second.ClassAtom, 0);
  EXPECT_EQ(second.ClassName, "MyClass");
  EXPECT_EQ(second.X, -1);
}

struct RefusedCase {
  const char* Name;
  const char* Script;
  const char* Header;
  const char* MessagePart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.Name; }

const RefusedCase RefusedCases[] = {
    {"ShortControlForm", "D DIALOG 0, 0, 1, 1\nBEGIN\n LTEXT \"x\", 1, 0, 0, 1, 1\nEND\n", "",
     "LTEXT adds style bits"},
    {"ExtendedTemplate", "D DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n", "", "only standard DIALOG"},
    {"NumberedTemplate", "#include \"res/ids.h\"\nD DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", "#define D 100\n",
     "the template must be named"},
    {"AccentWithoutCodePage", "D DIALOG 0, 0, 1, 1\nCAPTION \"\xC3\xA9\"\nBEGIN\nEND\n", "", "code_page(65001)"},
    {"OtherCodePage", "#pragma code_page(1252)\nD DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", "", "only UTF-8"},
    {"UnknownName", "D DIALOG 0, 0, 1, 1\nSTYLE WS_FANCY\nBEGIN\nEND\n", "", "unknown name WS_FANCY"},
    {"Conditional", "#ifdef X\n#endif\n", "", "#ifdef is not supported"},
    {"UnknownClassAtom", "D DIALOG 0, 0, 1, 1\nBEGIN\n CONTROL \"\", 1, 0x99, 0, 0, 0, 1, 1\nEND\n", "",
     "not a predefined class atom"},
};

class RefusedScripts : public TemplateReaderTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedScripts, AreRefusedWithAReason) {
  const RefusedCase& c = GetParam();
  const std::string message = ErrorOf(c.Script, c.Header);
  // A script that is wrongly accepted yields an empty message, which contains none of the expected
  // parts, so it fails here as well.
  EXPECT_NE(message.find(c.MessagePart), std::string::npos) << "got: \"" << message << "\"";
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedScripts, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
