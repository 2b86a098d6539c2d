// Reading and editing WIN.INI text, as the profile functions do.
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

#include "framework/posix/ini_text.h"

namespace {

using fw::ini::FindValue;
using fw::ini::WithoutKey;
using fw::ini::WithoutSection;
using fw::ini::WithValue;

// Runs the profile functions on small texts held in strings and compares the value found or the
// whole text after an edit. FindValue and WithValue are driven by tables of named rows, WithoutKey
// and WithoutSection by direct calls. Reading and editing are held to the same rules for names,
// sections, ignored lines and the byte order mark, so that an edit changes the line a read would
// find.
struct ReadCase {
  // Also becomes the end of the test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* Name;
  const char* Text;
  const char* Section;
  const char* Key;
  // nullopt means that the key was not found, an empty string that it is there with an empty
  // value; the comparison keeps the two apart.
  std::optional<std::string> Expected;
};

// Tests are listed under their case names.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.Name; }

class FindValueTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FindValueTest, FindsWhatWindowsFinds) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(FindValue(c.Text, c.Section, c.Key), c.Expected);
}

// The search stays in the first section of the name: with a second [Sorbel] holding Nombre=2, the
// key still counts as missing. A line such as "[broken" has no closing bracket, so it does not end
// the section and the Nombre=6 after it is found. Blanks are trimmed before one matching pair of
// quotes is dropped, which is why the blanks inside the quotes in " 5 " survive. The first equals
// sign ends the key, and later ones belong to the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindValueTest,
    ::testing::Values(
        ReadCase{"MissingSection", "[Other]\nNombre=5\n", "Sorbel", "Nombre", std::nullopt},
        ReadCase{"MissingKey", "[Sorbel]\nVitesse=5\n", "Sorbel", "Nombre", std::nullopt},
        ReadCase{"EmptyText", "", "Sorbel", "Nombre", std::nullopt},
        ReadCase{"EmptyValueStaysEmpty", "[Sorbel]\nNombre=\n", "Sorbel", "Nombre", ""},
        ReadCase{"BlanksOnlyValueIsEmpty", "[Sorbel]\nNombre=   \t\n", "Sorbel", "Nombre", ""},
        ReadCase{"NamesIgnoreCase", "[sORBEL]\nnOMBRE=7\n", "Sorbel", "Nombre", "7"},
        ReadCase{"BlanksAroundNamesAndValue", "[ Sorbel ]\n  Nombre  =   12 mots  \n", "Sorbel", "Nombre",
                 "12 mots"},
        ReadCase{"CrLfLines", "[Sorbel]\r\nNombre=9\r\n", "Sorbel", "Nombre", "9"},
        ReadCase{"LastLineWithoutBreak", "[Sorbel]\nNombre=9", "Sorbel", "Nombre", "9"},
        ReadCase{"EqualsInsideValue", "[Sorbel]\nNombre=a=b\n", "Sorbel", "Nombre", "a=b"},
        ReadCase{"MatchingQuotesDropped", "[Sorbel]\nNombre=\" 5 \"\n", "Sorbel", "Nombre", " 5 "},
        ReadCase{"SingleQuotesDropped", "[Sorbel]\nNombre='5'\n", "Sorbel", "Nombre", "5"},
        ReadCase{"UnmatchedQuoteKept", "[Sorbel]\nNombre=\"5\n", "Sorbel", "Nombre", "\"5"},
        ReadCase{"KeyOfTheNextSectionNotSeen", "[Sorbel]\n[Other]\nNombre=1\n", "Sorbel", "Nombre", std::nullopt},
        ReadCase{"KeyBeforeAnySectionNotSeen", "Nombre=1\n[Sorbel]\n", "Sorbel", "Nombre", std::nullopt},
        ReadCase{"CommentIsNoKey", "[Sorbel]\n;Nombre=1\n", "Sorbel", "Nombre", std::nullopt},
        ReadCase{"FirstOfTwoKeys", "[Sorbel]\nNombre=1\nNOMBRE=2\n", "Sorbel", "Nombre", "1"},
        ReadCase{"FirstOfTwoSections", "[Sorbel]\nVitesse=1\n[Sorbel]\nNombre=2\n", "Sorbel", "Nombre",
                 std::nullopt},
        ReadCase{"LinesWindowsIgnoresSkipped", "[Sorbel]\njunk\n=4\n[broken\nNombre=6\n", "Sorbel", "Nombre", "6"},
        ReadCase{"PrefixOfANameIsNotTheName", "[Sorbel2]\nNombres=1\n", "Sorbel", "Nombre", std::nullopt},
        ReadCase{"ByteOrderMarkBeforeTheSection", "\xEF\xBB\xBF[Sorbel]\nNombre=8\n", "Sorbel", "Nombre", "8"},
        ReadCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "Sorbel", "Nombre", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

struct EditCase {
  const char* Name;
  const char* Before;
  const char* Section;
  const char* Key;
  const char* Value;
  // The whole text is compared, so a line lost or altered elsewhere fails the row too.
  const char* After;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.Name; }

class WithValueTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(WithValueTest, ChangesOneLineAndKeepsTheRest) {
  const EditCase& c = GetParam();
  EXPECT_EQ(WithValue(c.Before, c.Section, c.Key, c.Value), c.After);
}

// A replaced line keeps the file's spelling of the key but loses its blanks: "  NOMBRE = 3  "
// becomes "NOMBRE=20". A new key goes after the section's last line that is not blank, so the
// blank lines before the next header stay there. A new section is set off by one blank line, and
// none is added where one already stands. New lines take the text's own line breaks, and a last
// line without a break is given one first. A value is cut at its first line break, so
// "5\n[Other]\nx=1" writes only 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithValueTest,
    ::testing::Values(
        EditCase{"NewFile", "", "Sorbel", "Nombre", "20", "[Sorbel]\nNombre=20\n"},
        EditCase{"ReplacedInPlace", "; mine\n[Sorbel]\na=1\n  NOMBRE = 3  \nb=2\n\n[Other]\nNombre=9\n", "sorbel",
                 "Nombre", "20", "; mine\n[Sorbel]\na=1\nNOMBRE=20\nb=2\n\n[Other]\nNombre=9\n"},
        EditCase{"AppendedAfterTheSectionsLastLine", "[Sorbel]\na=1\n\n\n[Other]\nx=1\n", "Sorbel", "Nombre", "20",
                 "[Sorbel]\na=1\nNombre=20\n\n\n[Other]\nx=1\n"},
        EditCase{"AppendedToTheLastSection", "[Other]\nx=1\n[Sorbel]\na=1", "Sorbel", "Nombre", "20",
                 "[Other]\nx=1\n[Sorbel]\na=1\nNombre=20\n"},
        EditCase{"AppendedAfterAHeaderAlone", "[Sorbel]", "Sorbel", "Nombre", "20", "[Sorbel]\nNombre=20\n"},
        EditCase{"SectionAddedAtTheEnd", "[Other]\nx=1\n", "Sorbel", "Nombre", "20",
                 "[Other]\nx=1\n\n[Sorbel]\nNombre=20\n"},
        EditCase{"SectionAddedAfterALastLineWithoutBreak", "[Other]\nx=1", "Sorbel", "Nombre", "20",
                 "[Other]\nx=1\n\n[Sorbel]\nNombre=20\n"},
        EditCase{"SectionAddedAfterABlankLine", "[Other]\nx=1\n\n", "Sorbel", "Nombre", "20",
                 "[Other]\nx=1\n\n[Sorbel]\nNombre=20\n"},
        EditCase{"CrLfKept", "[Sorbel]\r\na=1\r\nNombre=3\r\n", "Sorbel", "Nombre", "20",
                 "[Sorbel]\r\na=1\r\nNombre=20\r\n"},
        EditCase{"CrLfForNewLines", "[Other]\r\nx=1\r\n", "Sorbel", "Nombre", "20",
                 "[Other]\r\nx=1\r\n\r\n[Sorbel]\r\nNombre=20\r\n"},
        EditCase{"IgnoredLinesKept", "junk before\n[Sorbel]\njunk\n=4\n;Nombre=comment\n", "Sorbel", "Nombre", "20",
                 "junk before\n[Sorbel]\njunk\n=4\n;Nombre=comment\nNombre=20\n"},
        EditCase{"EmptyValue", "[Sorbel]\nNombre=3\n", "Sorbel", "Nombre", "", "[Sorbel]\nNombre=\n"},
        EditCase{"BlankAndNumber", "", "Sorbel", "Rotations", " 2", "[Sorbel]\nRotations= 2\n"},
        // A line break would end the line and could start a section.
        // The mark stays, and the section it hid is the one changed.
        EditCase{"ByteOrderMarkKeptAndItsSectionChanged", "\xEF\xBB\xBF[Sorbel]\r\nNombre=3\r\n", "Sorbel",
                 "Nombre", "20", "\xEF\xBB\xBF[Sorbel]\r\nNombre=20\r\n"},
        EditCase{"ByteOrderMarkKeptWhenAKeyIsAdded", "\xEF\xBB\xBF[Sorbel]\na=1\n", "Sorbel", "Nombre", "20",
                 "\xEF\xBB\xBF[Sorbel]\na=1\nNombre=20\n"},
        EditCase{"ByteOrderMarkAloneGetsTheSection", "\xEF\xBB\xBF", "Sorbel", "Nombre", "20",
                 "\xEF\xBB\xBF\n[Sorbel]\nNombre=20\n"},
        EditCase{"ValueCutAtItsLineBreak", "[Sorbel]\n", "Sorbel", "Nombre", "5\n[Other]\nx=1",
                 "[Sorbel]\nNombre=5\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// " 2" reads back as "2": Windows trims the blank, which the "%d %d" scan
// would skip anyway.
TEST(WithValue, BlankBeforeAValueIsTrimmedOnReading) {
  EXPECT_EQ(FindValue(WithValue("", "Sorbel", "Rotations", " 2"), "Sorbel", "Rotations"), "2");
}

TEST(WithoutKey, RemovesOnlyTheKeysLine) {
  // The key matches without regard to case, so nombre=2 goes, while the Nombre=4 under [Other]
  // stays because the removal is bound to the named section.
  EXPECT_EQ(WithoutKey("[Sorbel]\na=1\nnombre=2\nb=3\n[Other]\nNombre=4\n", "Sorbel", "Nombre"),
            "[Sorbel]\na=1\nb=3\n[Other]\nNombre=4\n");
  // With the section there but not the key, the text comes back unchanged.
  EXPECT_EQ(WithoutKey("[Sorbel]\na=1\n", "Sorbel", "Nombre"), "[Sorbel]\na=1\n");
}

TEST(WithoutSection, RemovesTheHeaderAndItsLines) {
  // The blank line after a=1 counts as part of the section and goes with it; the comment above the
  // header belongs to what comes before and stays.
  EXPECT_EQ(WithoutSection("; top\n[Sorbel]\na=1\n\n[Other]\nx=1\n", "SORBEL"), "; top\n[Other]\nx=1\n");
  // A section that is not there leaves the text as it was.
  EXPECT_EQ(WithoutSection("[Other]\nx=1\n", "Sorbel"), "[Other]\nx=1\n");
}

}  // namespace
