// Window objects: aliases of existing windows, and child objects that go
// with their parent.
#include <string>
#include <vector>

#include "framework/system.h"
#include "framework/window.h"
#include "tests/support/headless_fixture.h"

namespace {

using fwtest::HeadlessTest;
namespace headless = fw::headless;

// A window object that notes its deletion in a shared list.
class NotingWindow : public fw::TWindow {
 public:
  NotingWindow(fw::TWindow* parent, std::string name, std::vector<std::string>& deleted)
      : fw::TWindow(parent, name.c_str(), nullptr), Name(std::move(name)), Deleted(deleted) {}
  ~NotingWindow() override { Deleted.push_back(Name); }

 private:
  std::string Name;
  std::vector<std::string>& Deleted;
};

bool DestroyReachedDefault(fw::WindowHandle window) {
  for (const auto& msg : headless::DefaultProcessed()) {
    if (msg.Window == window && msg.Message == fw::Wm::Destroy) return true;
  }
  return false;
}

TEST_F(HeadlessTest, DeletingAnAliasLeavesItsWindowInPlace) {
  const fw::WindowHandle desktop = headless::CreateTopLevelDialogWindow("Desktop");
  {
    fw::TWindow alias(desktop);
    EXPECT_TRUE(alias.IsAlias());
    EXPECT_EQ(alias.GetHandle(), desktop);
    alias.Destroy();  // an alias does not destroy its window either
  }
  ASSERT_NE(headless::FindWindowInfo(desktop), nullptr);
  EXPECT_FALSE(headless::FindWindowInfo(desktop)->Destroyed);
  EXPECT_FALSE(DestroyReachedDefault(desktop));
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Desktop"), desktop);
}

TEST_F(HeadlessTest, DeletingAParentDeletesItsAttachedChildrenYoungestFirstAndDestroysTheirWindows) {
  std::vector<std::string> deleted;
  fw::WindowHandle childHandle = nullptr;
  {
    NotingWindow parent(nullptr, "parent", deleted);
    parent.Attr.Style = fw::Ws::Popup;
    ASSERT_TRUE(parent.Create());
    auto* first = new NotingWindow(&parent, "first", deleted);
    first->Attr.Style = fw::Ws::Popup;
    ASSERT_TRUE(first->Create());
    childHandle = first->GetHandle();
    new NotingWindow(&parent, "second", deleted);  // never created
    EXPECT_EQ(headless::FindWindowInfo(childHandle)->Owner, parent.GetHandle());
  }
  // The parent's own destructor body runs before its base deletes the children.
  EXPECT_EQ(deleted, (std::vector<std::string>{"parent", "second", "first"}));
  EXPECT_TRUE(headless::FindWindowInfo(childHandle)->Destroyed);
}

TEST_F(HeadlessTest, AChildDeletedFirstIsNoLongerAttached) {
  // The configuration mode's order: the dialog, attached to the alias of
  // "Desktop", goes first; then the alias, which deletes nothing more.
  std::vector<std::string> deleted;
  const fw::WindowHandle desktop = headless::CreateTopLevelDialogWindow("Desktop");
  auto* alias = new fw::TWindow(desktop);
  auto* child = new NotingWindow(nullptr, "dialog", deleted);
  child->SetParent(alias);
  EXPECT_EQ(child->GetParent(), alias);
  delete child;
  delete alias;
  EXPECT_EQ(deleted, std::vector<std::string>{"dialog"});
  EXPECT_FALSE(headless::FindWindowInfo(desktop)->Destroyed);
}

TEST_F(HeadlessTest, AChildMovedToAnotherParentGoesWithTheNewOne) {
  std::vector<std::string> deleted;
  auto* oldParent = new NotingWindow(nullptr, "old", deleted);
  NotingWindow* child = nullptr;
  {
    NotingWindow newParent(nullptr, "new", deleted);
    child = new NotingWindow(oldParent, "child", deleted);
    child->SetParent(&newParent);
    delete oldParent;
    EXPECT_EQ(deleted, std::vector<std::string>{"old"});
  }
  EXPECT_EQ(deleted, (std::vector<std::string>{"old", "new", "child"}));
}

}  // namespace
