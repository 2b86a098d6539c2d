// Windows on the headless platform: creation, showing and activation,
// moving, destruction, default processing, classes and finding windows.
#include <climits>
#include <string>
#include <vector>

#include "framework/backend.h"
#include "framework/headless/window_registry.h"
#include "framework/system.h"
#include "tests/support/headless_fixture.h"

namespace {

using fwtest::CountOf;
using fwtest::HeadlessTest;
using fwtest::RecordingWindow;
namespace headless = fw::headless;
namespace backend = fw::backend;
using Ids = std::vector<std::uint32_t>;

// Checks the life of windows on the headless platform by comparing the messages a recording window
// received with the state the registry reports. A typical test creates a window, empties Received
// so that the creation messages do not count, performs one action and then reads both sides.
// Placement, moving and default processing run as parameterised suites; the other tests each play
// one scenario. PlacePopup has to run before Create, which takes the place and size from the
// attributes, and it overwrites the whole style, so extra style bits are added after it.
void PlacePopup(fw::TWindow& window, int x, int y, int width, int height) {
  window.Attr.Style = fw::Ws::Popup;
  window.Attr.X = x;
  window.Attr.Y = y;
  window.Attr.W = width;
  window.Attr.H = height;
}

// The order matters to the checks below: Received[2] is the size message and Received[3] the move
// message. The registry keeps edges rather than a size, so 300 x 200 at (30, 40) is stored as
// right 30 + 300 = 330 and bottom 40 + 200 = 240.
TEST_F(HeadlessTest, CreationSendsNcCreateCreateSizeAndMoveAndLeavesTheWindowHidden) {
  RecordingWindow window(nullptr, "made");
  PlacePopup(window, 30, 40, 300, 200);
  window.Attr.ExStyle = 0x8;
  ASSERT_TRUE(window.Create());

  EXPECT_EQ(window.ReceivedIds(), (Ids{fw::Wm::NcCreate, fw::Wm::Create, fw::Wm::Size, fw::Wm::Move}));
  EXPECT_EQ(window.Received[2].wParam, fw::SizeType::Restored);
  EXPECT_EQ(window.Received[2].Size(), (fw::TSize{300, 200}));
  EXPECT_EQ(window.Received[3].Point(), (fw::TPoint{30, 40}));
  for (const auto& msg : window.Received) EXPECT_EQ(msg.Window, window.GetHandle());

  const headless::WindowInfo* info = headless::FindWindowInfo(window.GetHandle());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ClassName, "FwFrameWindow");
  EXPECT_EQ(info->Title, "made");
  EXPECT_EQ(info->Style, fw::Ws::Popup);
  EXPECT_EQ(info->ExStyle, 0x8u);
  EXPECT_EQ(info->Rect, (fw::TRect{30, 40, 330, 240}));
  EXPECT_FALSE(info->Visible);
  EXPECT_FALSE(info->Destroyed);
  EXPECT_FALSE(info->IsDialog);
  EXPECT_EQ(info->Owner, nullptr);
  fw::TRect rect;
  ASSERT_TRUE(fw::GetWindowRectangle(window.GetHandle(), rect));
  EXPECT_EQ(rect, info->Rect);
}

TEST_F(HeadlessTest, AWindowCreatedVisibleIsShownAndActivatedAfterItsMove) {
  RecordingWindow window;
  PlacePopup(window, 0, 0, 10, 10);
  // The style bit alone makes creation go on to show and activate the window; Show is not called
  // here.
  window.Attr.Style |= fw::Ws::Visible;
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(window.ReceivedIds(), (Ids{fw::Wm::NcCreate, fw::Wm::Create, fw::Wm::Size, fw::Wm::Move,
                                       fw::Wm::ShowWindow, fw::Wm::ActivateApp, fw::Wm::Activate}));
  EXPECT_TRUE(headless::FindWindowInfo(window.GetHandle())->Visible);
  EXPECT_EQ(headless::ActiveWindow(), window.GetHandle());
}

// X, Y, W and H go into the creation attributes unchanged, UseDefault included, while Expected
// holds the resulting edges as left, top, right, bottom.
struct PlacementCase {
  const char* Name;
  std::uint32_t Style;
  std::int32_t X, Y, W, H;
  fw::TRect Expected;
};

class PlacementTest : public HeadlessTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, TheWindowRectangleComesFromTheCreationAttributes) {
  const PlacementCase& c = GetParam();
  RecordingWindow window;
  window.Attr.Style = c.Style;
  window.Attr.X = c.X;
  window.Attr.Y = c.Y;
  window.Attr.W = c.W;
  window.Attr.H = c.H;
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(headless::FindWindowInfo(window.GetHandle())->Rect, c.Expected);
}

constexpr std::int32_t Default = fw::UseDefault;
// A default position is 0 in either style, but a default size depends on it: a popup becomes
// empty, while an overlapped window gets 768 x 576, three quarters of a 1024 x 768 desktop. A
// negative size counts as 0, so -50 x -1 at (5, 5) ends at (5, 5). A right edge that would pass
// INT_MAX stops there: INT_MAX - 10 + 100 becomes INT_MAX instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Attributes, PlacementTest,
    ::testing::Values(
        PlacementCase{"PopupDefaults", fw::Ws::Popup, Default, Default, Default, Default, {0, 0, 0, 0}},
        PlacementCase{"OverlappedDefaults", fw::Ws::OverlappedWindow, Default, Default, Default, Default,
                      {0, 0, 768, 576}},
        PlacementCase{"DefaultPositionOnly", fw::Ws::Popup, Default, Default, 50, 60, {0, 0, 50, 60}},
        PlacementCase{"NegativePosition", fw::Ws::Popup, -20, -30, 50, 60, {-20, -30, 30, 30}},
        PlacementCase{"NegativeSizeIsEmpty", fw::Ws::Popup, 5, 5, -50, -1, {5, 5, 5, 5}},
        PlacementCase{"FarEdgeStaysIn32Bits", fw::Ws::Popup, INT_MAX - 10, 0, 100, 1, {INT_MAX - 10, 0, INT_MAX, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Show returns whether the window was visible before the call, not whether it succeeded. The lists
// are emptied between steps, so each comparison covers a single call.
TEST_F(HeadlessTest, ShowingSendsShowWindowOnChangesAndActivatesTheFirstShownWindow) {
  RecordingWindow first;
  RecordingWindow second;
  PlacePopup(first, 0, 0, 10, 10);
  PlacePopup(second, 0, 0, 10, 10);
  ASSERT_TRUE(first.Create());
  ASSERT_TRUE(second.Create());
  first.Received.clear();
  second.Received.clear();

  EXPECT_FALSE(first.Show(fw::Sw::ShowDefault));  // was hidden
  EXPECT_EQ(first.ReceivedIds(), (Ids{fw::Wm::ShowWindow, fw::Wm::ActivateApp, fw::Wm::Activate}));
  EXPECT_EQ(first.Received[0].wParam, 1u);
  EXPECT_EQ(first.Received[1].wParam, 1u);
  EXPECT_EQ(fw::LowWord(first.Received[2].wParam), fw::Wa::Active);
  EXPECT_EQ(headless::ActiveWindow(), first.GetHandle());

  first.Received.clear();
  EXPECT_TRUE(first.Show(fw::Sw::Show));  // already visible and active: nothing
  EXPECT_TRUE(first.Received.empty());

  // Another window shown takes the activation; the application stays active.
  second.Show(fw::Sw::Show);
  // The window losing the activation gets only WM_ACTIVATE. WM_ACTIVATEAPP stays out of both lists
  // because it marks a change of the whole application, and that was already active.
  EXPECT_EQ(first.ReceivedIds(), (Ids{fw::Wm::Activate}));
  EXPECT_EQ(fw::LowWord(first.Received[0].wParam), fw::Wa::Inactive);
  EXPECT_EQ(second.ReceivedIds(), (Ids{fw::Wm::ShowWindow, fw::Wm::Activate}));
  EXPECT_EQ(headless::ActiveWindow(), second.GetHandle());

  second.Received.clear();
  EXPECT_TRUE(second.Show(fw::Sw::Hide));
  EXPECT_EQ(second.ReceivedIds(), (Ids{fw::Wm::ShowWindow}));
  EXPECT_EQ(second.Received[0].wParam, 0u);
  EXPECT_FALSE(headless::FindWindowInfo(second.GetHandle())->Visible);
  // Hiding the active window leaves none active: the activation does not fall back to the first
  // window, although that one is still visible.
  EXPECT_EQ(headless::ActiveWindow(), nullptr);
}

TEST_F(HeadlessTest, ShowingWithoutActivationLeavesTheActiveWindowAlone) {
  RecordingWindow window;
  PlacePopup(window, 0, 0, 10, 10);
  ASSERT_TRUE(window.Create());
  window.Received.clear();
  constexpr int ShowNoActivate = 8;  // SW_SHOWNA
  window.Show(ShowNoActivate);
  EXPECT_EQ(window.ReceivedIds(), (Ids{fw::Wm::ShowWindow}));
  EXPECT_EQ(headless::ActiveWindow(), nullptr);
}

// Each case makes the same request, place (100, 200) and size 640 x 480, on a window at (1, 2) of
// 30 x 40. Flags decide which half of it counts. With NoMove the old corner stays, giving the
// edges 1 + 640 = 641 and 2 + 480 = 482; with NoSize the old size moves along, giving 130 and 240.
struct MoveCase {
  const char* Name;
  std::uint32_t Flags;
  Ids Expected;
  fw::TRect ExpectedRect;
};

class SetWindowPositionTest : public HeadlessTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SetWindowPositionTest, MovesAndSizesAsTheFlagsSayAndSendsMoveAndSize) {
  const MoveCase& c = GetParam();
  RecordingWindow window;
  PlacePopup(window, 1, 2, 30, 40);
  ASSERT_TRUE(window.Create());
  window.Received.clear();

  EXPECT_TRUE(fw::SetWindowPosition(window.GetHandle(), nullptr, 100, 200, 640, 480, c.Flags));
  // The move message comes before the size message here, the reverse of their order during
  // creation.
  EXPECT_EQ(window.ReceivedIds(), c.Expected);
  EXPECT_EQ(headless::FindWindowInfo(window.GetHandle())->Rect, c.ExpectedRect);
  // The messages must carry the final rectangle, not the requested one, so their contents are
  // compared with ExpectedRect. The loop has nothing to check in the case that neither moves nor
  // sizes.
  for (const auto& msg : window.Received) {
    if (msg.Message == fw::Wm::Size) {
      EXPECT_EQ(msg.wParam, fw::SizeType::Restored);
      EXPECT_EQ(msg.Size(), (fw::TSize{static_cast<std::int32_t>(c.ExpectedRect.Width()),
                                       static_cast<std::int32_t>(c.ExpectedRect.Height())}));
    }
    if (msg.Message == fw::Wm::Move) {
      EXPECT_EQ(msg.Point(), (fw::TPoint{c.ExpectedRect.left, c.ExpectedRect.top}));
    }
  }
}

constexpr std::uint32_t SaverSetUpFlags = fw::Swp::NoZOrder | fw::Swp::NoActivate | fw::Swp::NoOwnerZOrder;
INSTANTIATE_TEST_SUITE_P(
    Flags, SetWindowPositionTest,
    ::testing::Values(MoveCase{"MoveAndSize", SaverSetUpFlags, Ids{fw::Wm::Move, fw::Wm::Size}, {100, 200, 740, 680}},
                      MoveCase{"NoMove", fw::Swp::NoMove, Ids{fw::Wm::Size}, {1, 2, 641, 482}},
                      MoveCase{"NoSize", fw::Swp::NoSize, Ids{fw::Wm::Move}, {100, 200, 130, 240}},
                      MoveCase{"Neither", fw::Swp::NoSize | fw::Swp::NoMove, Ids{}, {1, 2, 31, 42}}),
    [](const auto& info) { return std::string(info.param.Name); });

// As on Windows (checked under Wine): an unchanged place or size sends nothing.
TEST_F(HeadlessTest, SetWindowPositionSendsNothingForAnUnchangedPlaceAndSize) {
  RecordingWindow window;
  PlacePopup(window, 0, 0, 30, 40);
  ASSERT_TRUE(window.Create());
  window.Received.clear();
  // Neither NoMove nor NoSize is passed, so the silence has to come from comparing the requested
  // rectangle with the current one.
  EXPECT_TRUE(fw::SetWindowPosition(window.GetHandle(), nullptr, 0, 0, 30, 40, fw::Swp::NoZOrder));
  EXPECT_EQ(CountOf(window.Received, fw::Wm::Size), 0);
  EXPECT_EQ(CountOf(window.Received, fw::Wm::Move), 0);
}

TEST_F(HeadlessTest, DestructionDestroysOwnedWindowsFirstThenSendsDestroyAndNcDestroy) {
  std::vector<std::string> order;
  // Writes its name into a list shared by both windows, because the separate Received lists could
  // not show how the messages of the two interleave. The message is noted before it is passed on,
  // so the order is that of arrival.
  struct Noting : RecordingWindow {
    std::vector<std::string>* Order;
    std::string Name;
    Noting(fw::TWindow* parent, std::vector<std::string>* order, std::string name)
        : RecordingWindow(parent), Order(order), Name(std::move(name)) {}
    bool LookupMessage(fw::TMessage& msg) override {
      if (msg.Message == fw::Wm::Destroy) Order->push_back(Name + " destroy");
      if (msg.Message == fw::Wm::NcDestroy) Order->push_back(Name + " ncdestroy");
      return RecordingWindow::LookupMessage(msg);
    }
  };
  Noting owner(nullptr, &order, "owner");
  ASSERT_TRUE(owner.Create());
  auto* owned = new Noting(&owner, &order, "owned");
  ASSERT_TRUE(owned->Create());
  // The handle is saved now because the object's own handle is null once the window is destroyed.
  const fw::WindowHandle ownerHandle = owner.GetHandle();

  owner.Destroy();
  EXPECT_EQ(order, (std::vector<std::string>{"owned destroy", "owned ncdestroy", "owner destroy", "owner ncdestroy"}));
  EXPECT_EQ(owner.GetHandle(), nullptr);
  EXPECT_EQ(owned->GetHandle(), nullptr);
  // The registry keeps the record of a destroyed window and marks it, whereas the framework call
  // below treats the same handle as no window and fails.
  EXPECT_TRUE(headless::FindWindowInfo(ownerHandle)->Destroyed);
  fw::TRect rect;
  EXPECT_FALSE(fw::GetWindowRectangle(ownerHandle, rect));

  // Destroying it again does nothing.
  order.clear();
  backend::DestroyWindowHandle(ownerHandle);
  EXPECT_TRUE(order.empty());
}

// ExpectedResult is what default processing returns for the message, and ExpectDestroyed tells
// whether the window is gone afterwards.
struct DefaultCase {
  const char* Name;
  std::uint32_t Message;
  fw::WParam wParam;
  fw::LResult ExpectedResult;
  bool ExpectDestroyed;
};

class DefaultProcessingTest : public HeadlessTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultProcessingTest, DoesWhatDefWindowProcDoesForWhatMatters) {
  const DefaultCase& c = GetParam();
  RecordingWindow window;
  ASSERT_TRUE(window.Create());
  const fw::WindowHandle handle = window.GetHandle();
  // Creation may leave entries of its own, so both records are emptied to make the message under
  // test the first one logged.
  headless::ClearLogs();
  window.Received.clear();

  const fw::TMessage msg{handle, c.Message, c.wParam, 0, 0};
  EXPECT_EQ(backend::DefaultWindowProcessing(msg), c.ExpectedResult);
  EXPECT_EQ(headless::FindWindowInfo(handle)->Destroyed, c.ExpectDestroyed);
  // Only the first entry is compared, since a message that closes the window can lead to more
  // default processing. The outer message must therefore be logged before it is acted on.
  const auto logged = headless::DefaultProcessed();
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged[0].Message, c.Message);
  EXPECT_EQ(logged[0].wParam, c.wParam);
  // SC_CLOSE sends WM_CLOSE to the window, whose own handling destroys it.
  const bool closeCommand = c.Message == fw::Wm::SysCommand && (c.wParam & 0xFFF0) == fw::Sc::Close;
  // Received shows only what was sent to the window. A WM_CLOSE handed straight to default
  // processing does not pass through it, so CloseDestroys expects a count of 0, while the two
  // SC_CLOSE cases expect 1. The low four bits of the command are masked off, so Sc::Close | 0x3
  // still counts as a close.
  EXPECT_EQ(CountOf(window.Received, fw::Wm::Close), closeCommand ? 1 : 0);
}

// The suite generator builds test names from the Name fields, which therefore have to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Messages, DefaultProcessingTest,
    ::testing::Values(DefaultCase{"NcCreateAccepts", fw::Wm::NcCreate, 0, 1, false},
                      DefaultCase{"CloseDestroys", fw::Wm::Close, 0, 0, true},
                      DefaultCase{"ScCloseCloses", fw::Wm::SysCommand, fw::Sc::Close, 0, true},
                      DefaultCase{"ScCloseLowBitsIgnored", fw::Wm::SysCommand, fw::Sc::Close | 0x3, 0, true},
                      DefaultCase{"ScScreenSaveDoesNothing", fw::Wm::SysCommand, fw::Sc::ScreenSave, 0, false},
                      DefaultCase{"ScMonitorPowerDoesNothing", fw::Wm::SysCommand, fw::Sc::MonitorPower, 0, false},
                      DefaultCase{"KeyDownDoesNothing", fw::Wm::KeyDown, 'A', 0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HeadlessTest, DefaultPaintValidates) {
  RecordingWindow window;
  PlacePopup(window, 0, 0, 10, 10);
  ASSERT_TRUE(window.Create());
  window.Show(fw::Sw::Show);
  fw::TRect box;
  // Showing the window has made it invalid. Without this check the test would also pass if there
  // had never been anything to validate.
  ASSERT_TRUE(headless::InvalidBox(window.GetHandle(), box));
  backend::DefaultWindowProcessing({window.GetHandle(), fw::Wm::Paint, 0, 0, 0});
  EXPECT_FALSE(headless::InvalidBox(window.GetHandle(), box));
}

// A window whose WM_CREATE answers -1, which fails the creation.
class FailingCreateWindow : public RecordingWindow {
 protected:
  // WM_CREATE does not reach the base class here, so it is added to Received by hand to keep the
  // list complete. Returning true marks the message as handled, with -1 as its result.
  bool LookupMessage(fw::TMessage& msg) override {
    if (msg.Message != fw::Wm::Create) return RecordingWindow::LookupMessage(msg);
    Received.push_back(msg);
    msg.Result = -1;
    return true;
  }
};

TEST_F(HeadlessTest, WmCreateAnsweringMinusOneDestroysTheWindowAndFailsTheCreation) {
  FailingCreateWindow window;
  EXPECT_FALSE(window.Create());
  // A failed creation still runs the normal destruction, so the window gets WM_DESTROY and
  // WM_NCDESTROY but no size or move message.
  EXPECT_EQ(window.ReceivedIds(), (Ids{fw::Wm::NcCreate, fw::Wm::Create, fw::Wm::Destroy, fw::Wm::NcDestroy}));
  EXPECT_EQ(window.GetHandle(), nullptr);
  // The failed window keeps its record in the registry, marked as destroyed.
  ASSERT_EQ(headless::Windows().size(), 1u);
  EXPECT_TRUE(headless::Windows()[0].Destroyed);
}

// A class is identified by its name, compared without regard to case, together with its instance.
// A second registration under the same pair is refused, and a lookup with another instance finds
// nothing.
TEST_F(HeadlessTest, ClassesAreRegisteredOncePerNameAndInstanceWhateverTheCase) {
  fw::TWindowClass record;
  record.ClassName = "OrvalieTestClass";
  record.Style = fw::Cs::DblClks | fw::Cs::SaveBits;
  EXPECT_TRUE(backend::RegisterWindowClass(record));
  EXPECT_TRUE(backend::IsClassRegistered("orvalietestclass", nullptr));
  EXPECT_FALSE(backend::RegisterWindowClass(record));

  // Any value that differs from the null instance will do; it serves only as a key for the lookup.
  auto* otherInstance = reinterpret_cast<fw::InstanceHandle>(std::uintptr_t{0x400000});
  EXPECT_FALSE(backend::IsClassRegistered("OrvalieTestClass", otherInstance));
  RecordingWindow window;
  // Creation fails at the class lookup, before any message is sent to the window object.
  EXPECT_EQ(backend::CreateWindowFor(window, "OrvalieTestClass", otherInstance), nullptr);
  EXPECT_TRUE(window.Received.empty());

  const fw::TWindowClass* registered = headless::RegisteredClass("ORVALIETESTCLASS");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->Style, fw::Cs::DblClks | fw::Cs::SaveBits);
  EXPECT_EQ(headless::RegisteredClass("Unknown"), nullptr);
}

// The second Create must succeed although its class exists by then, since registering the same
// class twice is refused.
TEST_F(HeadlessTest, CreatingAWindowRegistersItsClassFromTheWindowClassHook) {
  RecordingWindow first;
  RecordingWindow second;
  ASSERT_TRUE(first.Create());
  ASSERT_TRUE(second.Create());  // the class is registered already
  const fw::TWindowClass* registered = headless::RegisteredClass("FwFrameWindow");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->Style, fw::Cs::DblClks);
  EXPECT_EQ(registered->Cursor, fw::ClassCursor::Arrow);
  EXPECT_EQ(registered->Icon, fw::ClassIcon::None);
}

// The search compares the class atom and the whole title, the latter in any case, and takes the
// topmost match. The newest window is on top here, so with two dialogs titled alike the later one
// is found.
TEST_F(HeadlessTest, FindWindowByAtomFindsLiveTopLevelDialogWindowsByTitle) {
  RecordingWindow frame(nullptr, "Desktop");  // not of the dialog class
  ASSERT_TRUE(frame.Create());
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Desktop"), nullptr);

  const fw::WindowHandle older = headless::CreateTopLevelDialogWindow("Desktop");
  const fw::WindowHandle newer = headless::CreateTopLevelDialogWindow("Desktop");
  const fw::WindowHandle other = headless::CreateTopLevelDialogWindow("Autre");
  EXPECT_TRUE(headless::FindWindowInfo(newer)->IsDialog);
  EXPECT_EQ(headless::FindWindowInfo(newer)->ClassName, "#32770");

  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Desktop"), newer);  // the topmost
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "DESKTOP"), newer);  // as FindWindow: any case
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Autre"), other);
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Deskto"), nullptr);
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, nullptr), other);  // no title: any, topmost first
  EXPECT_EQ(fw::FindWindowByAtom(0x8001, "Desktop"), nullptr);

  // Destroyed windows keep their records, so the search has to skip them; with the newer dialog
  // gone, the older one behind it is found.
  backend::DestroyWindowHandle(newer);
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Desktop"), older);
  backend::DestroyWindowHandle(older);
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Desktop"), nullptr);
}

TEST_F(HeadlessTest, DialogWindowsAreBoundAndTheirDefaultProcessingIsTheDialogManagers) {
  RecordingWindow object;
  std::vector<std::uint32_t> dialogDefaults;
  fw::headless::detail::DialogWindowRequest request;
  request.Title = "Orvalie";
  request.Rect = {10, 10, 110, 60};
  request.Object = &object;
  // Stands in for the dialog manager's default processing. It notes the message and returns 5, a
  // value that can be recognised when it comes back through SendToWindow.
  request.Default = [&](const fw::TMessage& msg) -> fw::LResult {
    dialogDefaults.push_back(msg.Message);
    return 5;
  };
  // Creating the window also binds it to the object: the object's handle is set, and BoundObject
  // leads back from the handle to the object.
  const fw::WindowHandle dialog = fw::headless::detail::CreateDialogWindow(request);
  EXPECT_EQ(object.GetHandle(), dialog);
  EXPECT_TRUE(object.Received.empty());  // nothing is sent on creation
  EXPECT_EQ(fw::headless::detail::BoundObject(dialog), &object);

  // The message goes to the bound object, which records it, then on to default processing, which
  // logs it and calls the request's Default. The 5 returned there becomes the result of the send.
  EXPECT_EQ(fw::headless::detail::SendToWindow(dialog, fw::Wm::KeyUp), 5);
  EXPECT_EQ(object.ReceivedIds(), (Ids{fw::Wm::KeyUp}));
  EXPECT_EQ(dialogDefaults, (Ids{fw::Wm::KeyUp}));
  EXPECT_EQ(CountOf(headless::DefaultProcessed(), fw::Wm::KeyUp), 1);

  // WM_CLOSE is not DefWindowProc's here: the window stays.
  backend::DefaultWindowProcessing({dialog, fw::Wm::Close, 0, 0, 0});
  EXPECT_TRUE(fw::headless::detail::IsLiveWindow(dialog));

  // A paint the dialog manager leaves invalid is validated.
  backend::ShowWindowHandle(dialog, fw::Sw::Show);
  fw::TRect box;
  ASSERT_TRUE(headless::InvalidBox(dialog, box));
  // The invalid box is in client coordinates, so the window at (10, 10)-(110, 60) gives (0,
  // 0)-(100, 50).
  EXPECT_EQ(box, (fw::TRect{0, 0, 100, 50}));
  backend::DefaultWindowProcessing({dialog, fw::Wm::Paint, 0, 0, 0});
  EXPECT_FALSE(headless::InvalidBox(dialog, box));

  EXPECT_TRUE(fw::headless::detail::SetWindowTitle(dialog, "Renamed"));
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Renamed"), dialog);
  // Destroying the window clears the object's handle as well. A later send to the dead handle
  // returns 0, not the 5 of the dialog's default processing.
  backend::DestroyWindowHandle(dialog);
  EXPECT_EQ(object.GetHandle(), nullptr);
  EXPECT_FALSE(fw::headless::detail::IsLiveWindow(dialog));
  EXPECT_EQ(fw::headless::detail::SendToWindow(dialog, fw::Wm::KeyUp), 0);
}

// The desktop has a handle and a rectangle that follows the desktop size, but it is not in the
// list of windows, and it can neither be moved nor be posted to.
TEST_F(HeadlessTest, TheDesktopWindowCoversTheDesktopAndIsNoFrameworkWindow) {
  headless::SetDesktopSize(1920, 1080);
  fw::TRect rect;
  ASSERT_TRUE(fw::GetWindowRectangle(fw::DesktopWindow(), rect));
  EXPECT_EQ(rect, (fw::TRect{0, 0, 1920, 1080}));
  EXPECT_TRUE(headless::Windows().empty());
  EXPECT_FALSE(fw::SetWindowPosition(fw::DesktopWindow(), nullptr, 0, 0, 1, 1, 0));
  EXPECT_FALSE(fw::PostWindowMessage(fw::DesktopWindow(), fw::Wm::Close, 0, 0));
}

TEST_F(HeadlessTest, ResetForgetsWindowsWithoutCallingTheirObjectsAndNeverReusesAHandle) {
  // Allocated with new so that the object can outlive Reset and be deleted at a chosen moment,
  // after another window exists.
  auto* left = new RecordingWindow;
  ASSERT_TRUE(left->Create());
  const fw::WindowHandle stale = left->GetHandle();
  const std::uint64_t generation = fw::headless::detail::ResetGeneration();
  left->Received.clear();

  headless::Reset();
  EXPECT_EQ(fw::headless::detail::ResetGeneration(), generation + 1);
  EXPECT_TRUE(headless::Windows().empty());
  EXPECT_EQ(headless::RegisteredClass("FwFrameWindow"), nullptr);

  RecordingWindow fresh;
  ASSERT_TRUE(fresh.Create());
  // If the handle were used again, the object left over from before Reset would act on the new
  // window when it is deleted below.
  EXPECT_NE(fresh.GetHandle(), stale);
  EXPECT_EQ(headless::FindWindowInfo(stale), nullptr);
  // A stale handle is ignored on dispatch and refused on posting, so the old object receives
  // nothing.
  backend::Dispatch({stale, fw::Wm::KeyDown, 0, 0});
  EXPECT_FALSE(fw::PostWindowMessage(stale, fw::Wm::Close, 0, 0));
  EXPECT_TRUE(left->Received.empty());

  const std::size_t freshMessages = fresh.Received.size();
  delete left;  // its destructor destroys the stale handle: nothing happens
  EXPECT_FALSE(headless::FindWindowInfo(fresh.GetHandle())->Destroyed);
  EXPECT_EQ(fresh.Received.size(), freshMessages);
}

}  // namespace
