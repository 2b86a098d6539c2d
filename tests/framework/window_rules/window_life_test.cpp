// The shared window life cycle over a stand-in backend that records its
// native steps: which WM_MOVE and WM_SIZE a new place sends under each
// choice, a window that keeps its host's place, and the order of a
// destruction, also when a handler throws.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/window.h"
#include "framework/window_rules/window_life.h"

namespace {

using fw::window_rules::WindowRecord;

std::vector<std::string>* Journal = nullptr;

// Notes every message it receives and handles it with 0.
class NotingWindow : public fw::TWindow {
 public:
  explicit NotingWindow(std::string name) : fw::TWindow(nullptr, "noting", nullptr), Name(std::move(name)) {}
  std::string Name;
  // With 0 the window throws on none of the messages these tests expect.
  std::uint32_t ThrowOn = 0;

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    // Noted before the throw, so the journal shows the message even when its handler fails.
    Journal->push_back(Name + " message " + std::to_string(msg.Message));
    if (msg.Message == ThrowOn) throw std::runtime_error("handler failed");
    return true;
  }
};

class StandInWindows final : public fw::window_rules::NativeWindows {
 public:
  fw::window_rules::WindowTable<WindowRecord> Table;
  bool KeepsPlace = false;

  WindowRecord* FindLive(fw::WindowHandle window) override { return Table.FindLive(window); }
  std::vector<WindowRecord*> LiveWindows() override { return Table.LiveRecords(); }
  fw::WindowHandle Desktop() override { return nullptr; }
  fw::TRect DesktopRect() override { return {0, 0, 800, 600}; }
  WindowRecord& AddRecord() override {
    auto record = std::make_unique<WindowRecord>();
    // The number comes from the records already in the table: 0x100 for the first, 0x200 for the
    // second. Handles stay distinct as long as records are not taken out; Retire here only notes
    // its step.
    record->Handle = reinterpret_cast<fw::WindowHandle>(std::uintptr_t{0x100} * (Count() + 1));
    return Table.Add(std::move(record));
  }
  fw::TRect InitialRect(const fw::TWindowAttr&) override { return {}; }
  void MakeNative(WindowRecord&, fw::TWindow&, fw::InstanceHandle) override {}
  void Map(WindowRecord& record) override { Note("map", record); }
  void Unmap(WindowRecord& record) override { Note("unmap", record); }
  bool Place(WindowRecord& record, const fw::TRect&, bool raise) override {
    Note(raise ? "place raised" : "place", record);
    // False tells SetPosition that the window kept its own place, so that the record's rectangle
    // stays and no message is sent.
    return !KeepsPlace;
  }
  void DestructionBegins(WindowRecord& record) override { Note("destruction begins", record); }
  // The flag is read at the moment of the call, so the journal shows whether the window was
  // already marked destroyed when it was retired.
  void Retire(WindowRecord& record) override { Note(record.Destroyed ? "retire destroyed" : "retire live", record); }

  // A visible window at (10, 20), 30 x 40, bound to the object.
  WindowRecord& Add(NotingWindow& object, fw::WindowHandle owner = nullptr) {
    WindowRecord& record = AddRecord();
    record.Rect = {10, 20, 40, 60};
    record.Visible = true;
    record.Owner = owner;
    record.Object = &object;
    // The name is kept by handle so that Note does not need record.Object, which a destruction
    // clears.
    Names.push_back({record.Handle, object.Name});
    return record;
  }

 private:
  std::vector<std::pair<fw::WindowHandle, std::string>> Names;
  std::uintptr_t Count() const { return static_cast<std::uintptr_t>(std::distance(Table.begin(), Table.end())); }
  void Note(const std::string& step, const WindowRecord& record) {
    // A record made by AddRecord alone has no name here, and its steps are not noted.
    for (const auto& [handle, name] : Names) {
      if (handle == record.Handle) Journal->push_back(name + " " + step);
    }
  }
};

class WindowLifeTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal = &Seen; }
  void TearDown() override { Journal = nullptr; }
  std::vector<std::string> Seen;
  StandInWindows Native;
};

// Must build the same text as LookupMessage: Message("w", 5) gives "w message 5".
std::string Message(const char* name, std::uint32_t message) { return std::string(name) + " message " + std::to_string(message); }

struct PlaceCase {
  const char* Name;
  fw::TRect Wanted;
  std::uint32_t Flags;
  // The messages that must follow the native step, in this order; empty when none may be sent.
  std::vector<std::uint32_t> Expected;
};

class SetPositionTest : public WindowLifeTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SetPositionTest, SendsMoveAndSizeForWhatChanged) {
  const PlaceCase& c = GetParam();
  NotingWindow object("w");
  const fw::WindowHandle handle = Native.Add(object).Handle;
  const fw::TRect& w = c.Wanted;
  // The edges become a position and a size: Moved, {11, 20, 41, 60}, is passed as 11, 20, 30, 40.
  // NoZOrder is added to each case so that the step is noted as "place" and not "place raised".
  ASSERT_TRUE(fw::window_rules::SetPosition(Native, handle, nullptr, w.left, w.top, static_cast<int>(w.Width()),
                                            static_cast<int>(w.Height()), c.Flags | fw::Swp::NoZOrder));
  // The native step is expected in each case, even where nothing changed or a flag holds the
  // change back.
  std::vector<std::string> expected{"w place"};
  for (const std::uint32_t message : c.Expected) expected.push_back(Message("w", message));
  EXPECT_EQ(Seen, expected);
}

// Equal to the rectangle that Add gives a window. Against it, Moved shifts both vertical edges by
// one and stays 30 wide, Sized is 31 wide, and Taller is 41 high.
constexpr fw::TRect Same{10, 20, 40, 60};
constexpr fw::TRect Moved{11, 20, 41, 60};
constexpr fw::TRect Sized{10, 20, 41, 60};
constexpr fw::TRect Taller{10, 20, 40, 61};
// In the last two cases the flag cancels the only difference: without its position Moved is still
// 30 x 40, and without its size Sized still starts at (10, 20).
INSTANTIATE_TEST_SUITE_P(
    Cases, SetPositionTest,
    ::testing::Values(
        // What Windows does (checked under Wine): nothing for what did not change.
        PlaceCase{"Same", Same, 0, {}},
        PlaceCase{"Moved", Moved, 0, {fw::Wm::Move}},
        PlaceCase{"Sized", Sized, 0, {fw::Wm::Size}},
        PlaceCase{"TallerOnly", Taller, 0, {fw::Wm::Size}},
        PlaceCase{"MovedButNoMove", Moved, fw::Swp::NoMove, {}},
        PlaceCase{"SizedButNoSize", Sized, fw::Swp::NoSize, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WindowLifeTest, AWindowThatKeepsItsPlaceHearsNothingAndStaysWhereItIs) {
  NotingWindow object("host");
  WindowRecord& record = Native.Add(object);
  Native.KeepsPlace = true;
  // The call still succeeds although the window refuses the place. No flags are given, so the
  // backend is asked to raise it as well.
  ASSERT_TRUE(fw::window_rules::SetPosition(Native, record.Handle, nullptr, 0, 0, 800, 600, 0));
  EXPECT_EQ(Seen, (std::vector<std::string>{"host place raised"}));
  EXPECT_EQ(record.Rect, Same);
}

TEST_F(WindowLifeTest, DestructionGoesOwnedYoungestFirstAndRetiresEachAfterItsLastMessage) {
  NotingWindow owner("owner");
  NotingWindow older("older");
  NotingWindow younger("younger");
  const fw::WindowHandle handle = Native.Add(owner).Handle;
  // The owned windows are added in order of age, so the expected list, younger before older, is
  // the reverse of the order in the table.
  Native.Add(older, handle);
  Native.Add(younger, handle);
  fw::window_rules::Destroy(Native, handle);
  const std::vector<std::string> expected{
      "younger destruction begins", Message("younger", fw::Wm::Destroy), Message("younger", fw::Wm::NcDestroy),
      "younger retire destroyed",   "older destruction begins",          Message("older", fw::Wm::Destroy),
      Message("older", fw::Wm::NcDestroy), "older retire destroyed",     "owner destruction begins",
      Message("owner", fw::Wm::Destroy),   Message("owner", fw::Wm::NcDestroy), "owner retire destroyed"};
  EXPECT_EQ(Seen, expected);
  EXPECT_TRUE(Native.LiveWindows().empty());
}

TEST_F(WindowLifeTest, AThrowingDestroyHandlerStillRetiresTheWindow) {
  NotingWindow object("w");
  object.ThrowOn = fw::Wm::Destroy;
  WindowRecord& record = Native.Add(object);
  // The exception must reach the caller, but only after the window has been marked, unbound and
  // retired.
  EXPECT_THROW(fw::window_rules::Destroy(Native, record.Handle), std::runtime_error);
  EXPECT_TRUE(record.Destroyed);
  EXPECT_EQ(record.Object, nullptr);
  // Only the last entry is compared, so the test leaves open whether NcDestroy is still sent after
  // the failure.
  EXPECT_EQ(Seen.back(), "w retire destroyed");
}

TEST_F(WindowLifeTest, ShowingMapsFirstThenInvalidatesAndHidingValidates) {
  NotingWindow object("w");
  WindowRecord& record = Native.Add(object);
  // Add makes a visible window; it is hidden by hand so that Show has something to change and the
  // journal stays empty until then.
  record.Visible = false;
  // The result is the visibility before the call: false here, true for the hiding below.
  EXPECT_FALSE(fw::window_rules::Show(Native, record.Handle, fw::Sw::Show));
  EXPECT_TRUE(record.Region.Invalid());
  // The region counts from the window's own corner: {10, 20, 40, 60} on the record gives {0, 0,
  // 30, 40}.
  EXPECT_EQ(record.Region.Box(), (fw::TRect{0, 0, 30, 40}));
  EXPECT_TRUE(fw::window_rules::Show(Native, record.Handle, fw::Sw::Hide));
  EXPECT_FALSE(record.Region.Invalid());
  EXPECT_EQ(Seen, (std::vector<std::string>{"w map", Message("w", fw::Wm::ShowWindow), "w unmap",
                                            Message("w", fw::Wm::ShowWindow)}));
}

}  // namespace
