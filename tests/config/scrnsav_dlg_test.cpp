// The configuration dialog on the headless platform: what it shows from
// the profile, what OK stores, what every other way of closing it leaves
// alone, and what the saver then reads.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "config/scrnsav_dlg.h"
#include "config/settings.h"
#include "framework/constants.h"
#include "res/resource.h"
#include "tests/support/dialog_close_cases.h"
#include "tests/support/headless_dialog_fixture.h"

namespace {

using Fields = std::map<int, std::string>;  // control id -> text
using Section = std::map<std::string, std::string>;

using Close = dialog_close::Way;

// One round trip through the dialog. Expected is compared only after OK and Enter; the cancelled
// cases leave it empty and SaverReads unset, because there the whole profile text is checked
// against its state before the dialog opened.
struct DialogCase {
  const char* Name;
  std::optional<Section> Stored;  // the section before; none: no section at all
  Fields Shown;                   // the five fields when the dialog opens
  Fields Typed;                   // what the user puts into fields before closing
  Close How;
  Section Expected;                      // after OK: the whole section
  std::optional<SaverSettings> SaverReads;  // what the next saver start reads
};

// Looked up by the test library through the parameter's namespace, so it must stay beside
// DialogCase; a failure then prints the case name.
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.Name; }

// The arguments start with the two rotations, whereas ShownFields starts with the speed and leaf
// count. All are plain integers, so a swapped pair compiles silently.
SaverSettings Saver(std::int32_t rotationA, std::int32_t rotationB, std::int32_t speed, std::int32_t leaves,
                    std::int32_t seconds) {
  SaverSettings settings;
  settings.RotationA = rotationA;
  settings.RotationB = rotationB;
  settings.TargetSpeed = speed;
  settings.LeafCount = leaves;
  settings.ZeroCpuAfterSeconds = seconds;
  return settings;
}

// The texts are exactly what the controls hold, so a long or non-numeric value can be expected as
// it stands.
Fields ShownFields(const std::string& vitesse, const std::string& nombre, const std::string& rotation1,
                   const std::string& rotation2, const std::string& seconds) {
  return {{IDC_VITESSE, vitesse},
          {IDC_NOMBRE, nombre},
          {IDC_ROTATION1, rotation1},
          {IDC_ROTATION2, rotation2},
          {IDC_NBSEC0CPU, seconds}};
}

// What OK writes when nothing was stored or edited. The two rotation fields share one key, joined
// by a single space.
const Section Defaults = {{"Vitesse", "30"}, {"Nombre", "20"}, {"Rotations", "3 2"}, {"NbSec0CPU", "0"}};

// Takes the section by value, so Defaults stays unchanged and can serve as the base of many cases.
// A key already present is overwritten, not duplicated.
Section With(Section section, const std::string& key, const std::string& value) {
  section[key] = value;
  return section;
}

// Over the nine characters a field stores but under the thirty-one that are fetched: it is shown
// whole and stored as 123456789.
const std::string Long14 = "12345678901234";
// Over both limits: the field shows the first 31 characters and OK stores the first nine.
const std::string Long40 = "1234567890123456789012345678901234567890";

// The table must follow Defaults and the long texts, since globals in one source file are
// initialised from top to bottom. The dialog stores text without judging it, and the saver
// interprets it later: 75 leaves are stored as 75 but read as 50, an empty leaf count is read as
// 3, and the word rapide gives the default speed of 30. Typing "3 4" and "5" stores "3 4 5", from
// which the saver takes 3 and 4. Clearing the first rotation stores " 2", so 2 becomes the first
// rate and the second keeps its default, also 2.
const DialogCase Cases[] = {
    {"NoSectionShowsTheDefaults", std::nullopt, ShownFields("30", "20", "3", "2", "0"), {}, Close::OkButton,
     Defaults, Saver(3, 2, 30, 20, 0)},
    {"RotationsAreShownNormalised", Section{{"Rotations", "+03   007"}}, ShownFields("30", "20", "3", "7", "0"), {},
     Close::Enter, With(Defaults, "Rotations", "3 7"), Saver(3, 7, 30, 20, 0)},
    {"LeafCountIsShownAndStoredUnclamped", With(Defaults, "Nombre", "75"), ShownFields("30", "75", "3", "2", "0"), {},
     Close::OkButton, With(Defaults, "Nombre", "75"), Saver(3, 2, 30, 50, 0)},
    {"WordInSpeedRoundTrips", With(Defaults, "Vitesse", "rapide"), ShownFields("rapide", "20", "3", "2", "0"), {},
     Close::OkButton, With(Defaults, "Vitesse", "rapide"), Saver(3, 2, 30, 20, 0)},
    {"ClearedLeafCountStoresEmpty", Defaults, ShownFields("30", "20", "3", "2", "0"), {{IDC_NOMBRE, ""}},
     Close::OkButton, With(Defaults, "Nombre", ""), Saver(3, 2, 30, 3, 0)},
    {"ThreeNumbersInTheRotationFields", Defaults, ShownFields("30", "20", "3", "2", "0"),
     {{IDC_ROTATION1, "3 4"}, {IDC_ROTATION2, "5"}}, Close::Enter, With(Defaults, "Rotations", "3 4 5"),
     Saver(3, 4, 30, 20, 0)},
    {"EmptyFirstRotationMovesTheSecondUp", Defaults, ShownFields("30", "20", "3", "2", "0"),
     {{IDC_ROTATION1, ""}, {IDC_ROTATION2, "2"}}, Close::OkButton, With(Defaults, "Rotations", " 2"),
     Saver(2, 2, 30, 20, 0)},
    {"ValueLongerThanNineIsShownWholeAndCut", With(Defaults, "Vitesse", Long14),
     ShownFields(Long14, "20", "3", "2", "0"), {}, Close::OkButton, With(Defaults, "Vitesse", "123456789"),
     Saver(3, 2, 123456789, 20, 0)},
    {"ValueLongerThanTheFetchIsShownToThirtyOne", With(Defaults, "NbSec0CPU", Long40),
     ShownFields("30", "20", "3", "2", Long40.substr(0, 31)), {}, Close::OkButton,
     With(Defaults, "NbSec0CPU", "123456789"), Saver(3, 2, 30, 20, 123456789)},
    {"TenDigitRotationIsStoredAsNine", With(Defaults, "Rotations", "1234567890 5"),
     ShownFields("30", "20", "1234567890", "5", "0"), {}, Close::OkButton,
     With(Defaults, "Rotations", "123456789 5"), Saver(123456789, 5, 30, 20, 0)},
    {"OneRotationNumberShowsTheSaversSecond", With(Defaults, "Rotations", "7"),
     ShownFields("30", "20", "7", "2", "0"), {}, Close::OkButton, With(Defaults, "Rotations", "7 2"),
     Saver(7, 2, 30, 20, 0)},
    {"NoRotationNumberShowsTheSaversRates", With(Defaults, "Rotations", "vite"),
     ShownFields("30", "20", "3", "2", "0"), {}, Close::OkButton, Defaults, Saver(3, 2, 30, 20, 0)},
    {"NegativeRotationsKeepTheirSign", With(Defaults, "Rotations", "-4 -0"), ShownFields("30", "20", "-4", "0", "0"),
     {}, Close::OkButton, With(Defaults, "Rotations", "-4 0"), Saver(-4, 0, 30, 20, 0)},
    {"AnnulerStoresNothing", With(Defaults, "Nombre", "7"), ShownFields("30", "7", "3", "2", "0"),
     {{IDC_NOMBRE, "12"}, {IDC_VITESSE, "1"}}, Close::CancelButton, {}, std::nullopt},
    {"EscapeStoresNothing", With(Defaults, "Vitesse", "5"), ShownFields("5", "20", "3", "2", "0"),
     {{IDC_VITESSE, "50"}}, Close::Escape, {}, std::nullopt},
    {"CloseBoxStoresNothing", With(Defaults, "NbSec0CPU", "60"), ShownFields("30", "20", "3", "2", "60"),
     {{IDC_NBSEC0CPU, "0"}, {IDC_ROTATION1, "9"}}, Close::CloseBox, {}, std::nullopt},
    {"CancelWithoutSectionCreatesNothing", std::nullopt, ShownFields("30", "20", "3", "2", "0"),
     {{IDC_NOMBRE, "12"}}, Close::Escape, {}, std::nullopt},
};

bool ClosesWithOk(Close how) { return how == Close::OkButton || how == Close::Enter; }

// The map yields its keys sorted, so NbSec0CPU comes first and Vitesse last, not in the order the
// dialog writes them.
std::string SectionText(const Section& section) {
  std::string text = "[Ecrandeveille_Sorbel]\n";
  for (const auto& [key, value] : section) text += key + "=" + value + "\n";
  return text;
}

// The keys and values of the saver's section, from the profile file.
Section ReadSection(const std::string& fileText) {
  Section section;
  std::istringstream lines(fileText);
  std::string line;
  bool inside = false;
  while (std::getline(lines, line)) {
    // getline splits at the line feed only, so a carriage return would otherwise stay at the end
    // of the value and break the comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      // Reassigned at each header, so the next section switches collecting off again and keys such
      // as kept are left out.
      inside = line == "[Ecrandeveille_Sorbel]";
    } else if (inside && line.find('=') != std::string::npos) {
      // Splits at the first equals sign and trims nothing: the leading space of " 2" survives, and
      // an emptied key is recorded with an empty value, which differs from a missing key. A
      // repeated key keeps its last value.
      section[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
  }
  return section;
}

// Meant to be called from a waiting handler, while the dialog is open and its controls exist.
Fields FieldsOfCurrentDialog() {
  Fields fields;
  for (const int id : {IDC_VITESSE, IDC_NOMBRE, IDC_ROTATION1, IDC_ROTATION2, IDC_NBSEC0CPU}) {
    fields[id] = fw::headless::ControlText(id);
  }
  return fields;
}

class ConfigDialogCases : public HeadlessDialogTest, public ::testing::WithParamInterface<DialogCase> {
 protected:
  // Runs the dialog once; returns its result and what it showed.
  int RunDialog(const Fields& typed, Close how, Fields& shown) {
    // The handler must be installed before Execute, which returns only once the dialog has closed.
    // Its captured references stay valid because Execute ends within this function.
    WhenWaiting([&] {
      // Read before any typing, so this holds what the dialog loaded and not what the case enters.
      shown = FieldsOfCurrentDialog();
      for (const auto& [id, text] : typed) fw::headless::TypeControlText(id, text);
      CloseDialog(how);
    });
    // A new object for each run, so a second run has to load its fields again and cannot show text
    // left from the first.
    TScrnSavDlg dialog(nullptr, "IDD_CONFIGURE", nullptr);
    return dialog.Execute();
  }
};

TEST_P(ConfigDialogCases, ShowsStoresAndIsRead) {
  const DialogCase& c = GetParam();
  // Without a stored section no file is written at all, which lets the cancel case check that none
  // appears. The unrelated section shows whether OK disturbs its neighbours.
  if (c.Stored) WriteProfile("[Other]\nkept=1\n" + SectionText(*c.Stored));
  const std::string before = ReadProfile();

  Fields shown;
  const int result = RunDialog(c.Typed, c.How, shown);
  EXPECT_EQ(shown, c.Shown);
  EXPECT_EQ(result, ClosesWithOk(c.How) ? fw::Id::Ok : fw::Id::Cancel);
  EXPECT_TRUE(fw::headless::MessageBoxes().empty());

  if (ClosesWithOk(c.How)) {
    // Compares whole maps, so a missing or extra key fails too. With only Rotations stored, for
    // example, OK must add the other three keys.
    EXPECT_EQ(ReadSection(ReadProfile()), c.Expected);
    if (c.Stored) {
      EXPECT_NE(ReadProfile().find("[Other]\nkept=1\n"), std::string::npos) << "other sections are kept";
    }
  } else {
    EXPECT_EQ(ReadProfile(), before) << "the profile must be left as it was";
    // A cancelled dialog must neither create the file where there was none nor remove one that
    // existed.
    EXPECT_EQ(ProfileExists(), c.Stored.has_value());
    // Reopened, the dialog shows the old values again.
    Fields reopened;
    RunDialog({}, Close::Escape, reopened);
    EXPECT_EQ(reopened, c.Shown);
  }

  if (c.SaverReads) {
    // Loaded after the dialog has closed, from the same profile, so this covers the stored text
    // and the saver's reading of it together.
    const SaverSettings read = LoadSaverSettings();
    // Compared field by field, so a failure names the setting that differs.
    EXPECT_EQ(read.RotationA, c.SaverReads->RotationA);
    EXPECT_EQ(read.RotationB, c.SaverReads->RotationB);
    EXPECT_EQ(read.TargetSpeed, c.SaverReads->TargetSpeed);
    EXPECT_EQ(read.LeafCount, c.SaverReads->LeafCount);
    EXPECT_EQ(read.ZeroCpuAfterSeconds, c.SaverReads->ZeroCpuAfterSeconds);
  }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EdgeCases, ConfigDialogCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.Name; });

class ConfigDialogTest : public HeadlessDialogTest {};

// Without a section, OK writes the four keys in the order of the close
// hook: a new section lists its keys in the order they were written.
TEST_F(ConfigDialogTest, OkWritesTheKeysInOrder) {
  WhenWaiting([] { fw::headless::PressButton(fw::Id::Ok); });
  TScrnSavDlg dialog(nullptr, "IDD_CONFIGURE", nullptr);
  ASSERT_EQ(dialog.Execute(), fw::Id::Ok);

  // Kept as a list of lines because ReadSection returns a sorted map, which would hide the order
  // being tested.
  std::vector<std::string> lines;
  std::istringstream text(ReadProfile());
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  const std::vector<std::string> expected = {"[Ecrandeveille_Sorbel]", "Vitesse=30", "Nombre=20", "Rotations=3 2",
                                             "NbSec0CPU=0"};
  EXPECT_EQ(lines, expected);
}

// A profile that cannot be written is reported once, in a box owned by
// the dialog, and OK still closes the dialog.
TEST_F(ConfigDialogTest, FailedWriteIsReported) {
  // The profile's folder is a regular file: no write can succeed, not
  // even for root.
  const std::string blocker = (Directory / "not-a-folder").string();
  // The stream is a temporary, closed at the end of this statement, so the blocking file exists
  // before the profile path points below it.
  std::ofstream(blocker) << "x";
  fw::headless::SetProfilePath(blocker + "/win.ini");

  fw::WindowHandle dialogWindow = nullptr;
  WhenWaiting([&] {
    // Taken while the dialog is open, as the box's owner can be compared only after Execute has
    // returned.
    dialogWindow = fw::headless::CurrentDialog()->Handle;
    fw::headless::TypeControlText(IDC_NOMBRE, "12");
    fw::headless::PressEnter();
  });
  TScrnSavDlg dialog(nullptr, "IDD_CONFIGURE", nullptr);
  EXPECT_EQ(dialog.Execute(), fw::Id::Ok);

  // Owned by the dialog's window, so shown before the dialog closed.
  ASSERT_NE(dialogWindow, nullptr);
  const auto boxes = fw::headless::MessageBoxes();
  // OK writes four keys, yet a single box is expected, not one for each failed write. The check is
  // fatal because the lines below index the first box.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Owner, dialogWindow);
  EXPECT_EQ(boxes[0].Text, "Les r\u00E9glages n'ont pas pu \u00EAtre enregistr\u00E9s.");
  // The escape takes exactly four hexadecimal digits, so the c that follows is read as a letter
  // although it is a hexadecimal digit itself.
  EXPECT_EQ(boxes[0].Caption, "\u00C9cran de veille Orvalie");
  EXPECT_EQ(boxes[0].Flags, fw::Mb::Ok | fw::Mb::IconWarning);
}

// The dialog's own response table sends IDCANCEL to the framework's cancel
// handling: the close hook is not run, and nothing reacts to edits.
TEST_F(ConfigDialogTest, EditsAloneChangeNothing) {
  WriteProfile(SectionText(Defaults));
  const std::string before = ReadProfile();
  WhenWaiting([] {
    for (const int id : {IDC_VITESSE, IDC_NOMBRE, IDC_ROTATION1, IDC_ROTATION2, IDC_NBSEC0CPU}) {
      // 99 differs from each of the stored defaults, so a write of any field would change the
      // profile text.
      fw::headless::TypeControlText(id, "99");
    }
    // Confirms that typing reached the control; otherwise an unchanged profile would prove
    // nothing.
    EXPECT_EQ(fw::headless::ControlText(IDC_NOMBRE), "99");
    fw::headless::PressButton(fw::Id::Cancel);
  });
  TScrnSavDlg dialog(nullptr, "IDD_CONFIGURE", nullptr);
  EXPECT_EQ(dialog.Execute(), fw::Id::Cancel);
  EXPECT_EQ(ReadProfile(), before);
}

}  // namespace
