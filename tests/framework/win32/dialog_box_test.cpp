// The framework's dialogs on the real dialog manager, with the program's
// IDD_CONFIGURE linked into this test program: the dialog procedure's
// binding and results, the ways of closing, the owner, the controls'
// texts, and the configuration dialog's round trip through WIN.INI.
//
// The "user" is scripted from the set-up hook: it posts what a click or a
// key would make, and the dialog manager's own loop delivers it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/scrnsav_dlg.h"
#include "framework/dialog.h"
#include "framework/system.h"
#include "framework/win32/win32_api.h"
#include "res/resource.h"
#include "tests/framework/win32/win32_test_support.h"
#include "tests/support/dialog_close_cases.h"

namespace {

HWND Hwnd(fw::WindowHandle handle) { return reinterpret_cast<HWND>(handle); }

std::string ItemText(HWND dialog, int id) {
  char text[64] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

using dialog_close::Way;

// Posts what a click or a key makes; the dialog manager's loop delivers it.
void PostClose(Way how, HWND dialog) {
  switch (how) {
    case Way::OkButton: PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); break;
    case Way::Enter: PostMessageA(dialog, WM_KEYDOWN, VK_RETURN, 0); break;
    case Way::CancelButton: PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); break;
    case Way::Escape: PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0); break;
    case Way::CloseBox: PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
  }
}

constexpr UINT ProbeMessage = WM_APP + 7;
constexpr LRESULT ProbeAnswer = 4242;

class TProbeDialog : public fw::TDialog {
 public:
  TProbeDialog(fw::TWindow* parent, std::function<void(TProbeDialog&)> script)
      : fw::TDialog(parent, "IDD_CONFIGURE", nullptr), Script(std::move(script)) {}

  void CloseWindow(int retValue) override {
    CloseHookCodes.push_back(retValue);
    fw::TDialog::CloseWindow(retValue);
  }
  HWND Window() const { return Hwnd(GetHandle()); }

  std::vector<int> CloseHookCodes;
  int SetUps = 0;

 protected:
  bool LookupMessage(fw::TMessage& msg) override;
  void SetupWindow() override {
    ++SetUps;
    fw::TDialog::SetupWindow();
    Script(*this);
  }

 private:
  void EvProbe(fw::TMessage& msg) { msg.Result = ProbeAnswer; }
  static const fw::MessageEntry<TProbeDialog> Messages[];
  std::function<void(TProbeDialog&)> Script;
};

const fw::MessageEntry<TProbeDialog> TProbeDialog::Messages[] = {
    {ProbeMessage, &TProbeDialog::EvProbe},
};

bool TProbeDialog::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || fw::TDialog::LookupMessage(msg);
}

using CloseRow = dialog_close::Row<HWND>;

class DialogBoxClose : public ::testing::TestWithParam<CloseRow> {};

TEST_P(DialogBoxClose, EndsWithItsCodeAndRunsTheCloseHookForOkOnly) {
  const CloseRow& c = GetParam();
  win32_test::TWatchdog watchdog;
  TProbeDialog dialog(nullptr, [&](TProbeDialog& self) { c.Perform(self.Window()); });
  EXPECT_EQ(dialog.Execute(), c.Result());
  EXPECT_EQ(dialog.SetUps, 1);
  EXPECT_EQ(dialog.CloseHookCodes, c.Confirms ? std::vector<int>{IDOK} : std::vector<int>{});
  EXPECT_EQ(dialog.GetHandle(), nullptr) << "the object lets go of the destroyed window";
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogBoxClose, ::testing::ValuesIn(dialog_close::Rows<HWND>(&PostClose)),
                         dialog_close::RowName());

// Messages the object handles give their result back; the others get the
// dialog manager's own default, here DM_GETDEFID naming the OK button.
TEST(RealDialogManager, HandledResultsAndDefaultProcessingReachTheDialogManager) {
  win32_test::TWatchdog watchdog;
  LRESULT probe = 0;
  LRESULT defaultId = 0;
  bool boundAtSetUp = false;
  TProbeDialog dialog(nullptr, [&](TProbeDialog& self) {
    boundAtSetUp = self.Window() != nullptr && IsWindow(self.Window());
    probe = SendMessageA(self.Window(), ProbeMessage, 0, 0);
    defaultId = SendMessageA(self.Window(), DM_GETDEFID, 0, 0);
    PostClose(Way::Escape, self.Window());
  });
  dialog.Execute();
  EXPECT_TRUE(boundAtSetUp);
  EXPECT_EQ(probe, ProbeAnswer);
  EXPECT_EQ(LOWORD(defaultId), IDOK);
  EXPECT_EQ(HIWORD(defaultId), DC_HASDEFID);
}

// A control's text is read into a ten-character buffer as nine characters.
TEST(RealDialogManager, ControlTextIsCutToTheBuffer) {
  win32_test::TWatchdog watchdog;
  std::string readBack;
  std::string heldWhole;
  class TReader : public TProbeDialog {
   public:
    using TProbeDialog::TProbeDialog;
    std::string Read(int id, int size) const {
      std::vector<char> buffer(static_cast<std::size_t>(size), '#');
      GetItemText(id, buffer.data(), size);
      return buffer.data();
    }
    void Write(int id, const char* text) { SetItemText(id, text); }
  };
  TReader dialog(nullptr, [&](TProbeDialog& self) {
    auto& reader = static_cast<TReader&>(self);
    reader.Write(IDC_NOMBRE, "1234567890abc");
    readBack = reader.Read(IDC_NOMBRE, 10);
    heldWhole = ItemText(self.Window(), IDC_NOMBRE);
    PostClose(Way::Escape, self.Window());
  });
  dialog.Execute();
  EXPECT_EQ(readBack, "123456789");
  EXPECT_EQ(heldWhole, "1234567890abc");
}

// The parent's window owns the dialog; an alias parent lets its window live.
TEST(RealDialogManager, AliasParentOwnsTheDialog) {
  win32_test::TWatchdog watchdog;
  HWND desktop = CreateWindowExA(0, "#32770", "Desktop", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(desktop, nullptr);
  ASSERT_EQ(FindWindowA(MAKEINTATOM(0x8002), "Desktop"), desktop);
  auto alias = std::make_unique<fw::TWindow>(reinterpret_cast<fw::WindowHandle>(desktop), nullptr);
  HWND owner = nullptr;
  auto dialog = std::make_unique<TProbeDialog>(nullptr, [&](TProbeDialog& self) {
    owner = GetWindow(self.Window(), GW_OWNER);
    PostClose(Way::OkButton, self.Window());
  });
  dialog->SetParent(alias.get());
  EXPECT_EQ(dialog->Execute(), IDOK);
  EXPECT_EQ(owner, desktop);
  dialog.reset();
  alias.reset();
  EXPECT_TRUE(IsWindow(desktop));
  DestroyWindow(desktop);
}

// TScrnSavDlg on the real API: the fields come from WIN.INI and go back
// to it on OK.
class TScriptedConfigDialog : public TScrnSavDlg {
 public:
  explicit TScriptedConfigDialog(std::function<void(HWND)> script)
      : TScrnSavDlg(nullptr, "IDD_CONFIGURE", nullptr), Script(std::move(script)) {}

 protected:
  void SetupWindow() override {
    TScrnSavDlg::SetupWindow();
    Script(Hwnd(GetHandle()));
  }

 private:
  std::function<void(HWND)> Script;
};

class ConfigDialogOnWindows : public ::testing::Test {
 protected:
  void SetUp() override { WriteProfileStringA(Section, nullptr, nullptr); }
  void TearDown() override { WriteProfileStringA(Section, nullptr, nullptr); }
  static std::string Stored(const char* key) {
    char text[64];
    GetProfileStringA(Section, key, "<missing>", text, sizeof text);
    return text;
  }
  static constexpr const char* Section = "Ecrandeveille_Sorbel";
};

TEST_F(ConfigDialogOnWindows, ShowsTheProfileAndStoresTheFieldsOnOk) {
  WriteProfileStringA(Section, "Rotations", "+03   007");
  WriteProfileStringA(Section, "Nombre", "75");
  win32_test::TWatchdog watchdog;
  std::vector<std::string> shown;
  TScriptedConfigDialog dialog([&](HWND window) {
    for (const int id : {IDC_VITESSE, IDC_NOMBRE, IDC_ROTATION1, IDC_ROTATION2, IDC_NBSEC0CPU}) {
      shown.push_back(ItemText(window, id));
    }
    SetDlgItemTextA(window, IDC_VITESSE, "1234567890");
    SetDlgItemTextA(window, IDC_ROTATION2, "-5");
    PostClose(Way::Enter, window);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(shown, (std::vector<std::string>{"30", "75", "3", "7", "0"}));
  EXPECT_EQ(Stored("Vitesse"), "123456789");
  EXPECT_EQ(Stored("Nombre"), "75");
  EXPECT_EQ(Stored("Rotations"), "3 -5");
  EXPECT_EQ(Stored("NbSec0CPU"), "0");
}

TEST_F(ConfigDialogOnWindows, EscapeStoresNothing) {
  win32_test::TWatchdog watchdog;
  TScriptedConfigDialog dialog([&](HWND window) {
    SetDlgItemTextA(window, IDC_NOMBRE, "12");
    PostClose(Way::Escape, window);
  });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_EQ(Stored("Nombre"), "<missing>");
}

// A top-level dialog window with this caption that is not the
// configuration dialog, which has the same caption. Only a shown one: a
// dialog is shown once its controls exist, and before that the
// configuration dialog would look like a box without them.
HWND FindMessageBox(const std::wstring& caption) {
  for (HWND window = FindWindowExW(nullptr, nullptr, L"#32770", caption.c_str()); window;
       window = FindWindowExW(nullptr, window, L"#32770", caption.c_str())) {
    if (IsWindowVisible(window) && !GetDlgItem(window, IDC_NOMBRE)) return window;
  }
  return nullptr;
}

// Answers the first message box titled `caption` that appears within ten
// seconds: notes its text and owner, and presses its OK button.
class TMessageBoxWatcher {
 public:
  explicit TMessageBoxWatcher(std::wstring caption)
      : Thread([this, caption = std::move(caption)] {
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
          while (!Stop && std::chrono::steady_clock::now() < deadline) {
            if (HWND box = FindMessageBox(caption)) {
              wchar_t text[256] = {};
              GetDlgItemTextW(box, 0xFFFF, text, 256);  // the box's text control
              Text = text;
              Owner = GetWindow(box, GW_OWNER);
              Seen = true;
              PostMessageW(box, WM_COMMAND, IDOK, 0);
              return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  // Once the box has been answered, or on giving up.
  void Finish() {
    Stop = true;
    if (Thread.joinable()) Thread.join();
  }
  ~TMessageBoxWatcher() { Finish(); }

  std::wstring Text;
  HWND Owner = nullptr;
  std::atomic<bool> Seen{false};

 private:
  std::atomic<bool> Stop{false};
  std::thread Thread;
};

// A write that fails is reported in a box owned by the dialog, in French
// with the right letters, and OK still closes the dialog. WIN.INI is made
// a folder for the test, which no write gets through, not even as root.
TEST_F(ConfigDialogOnWindows, FailedWriteIsReportedInFrench) {
  char windowsFolder[MAX_PATH];
  GetWindowsDirectoryA(windowsFolder, MAX_PATH);
  const std::string winIni = std::string(windowsFolder) + "\\win.ini";
  const std::string keptAside = winIni + ".kept-by-dialog-test";
  ASSERT_TRUE(MoveFileA(winIni.c_str(), keptAside.c_str()));
  struct PutBack {
    const std::string& WinIni;
    const std::string& KeptAside;
    ~PutBack() {
      RemoveDirectoryA(WinIni.c_str());
      MoveFileA(KeptAside.c_str(), WinIni.c_str());
    }
  } putBack{winIni, keptAside};
  ASSERT_TRUE(CreateDirectoryA(winIni.c_str(), nullptr));
  ASSERT_FALSE(WriteProfileStringA(Section, "Probe", "1")) << "WIN.INI was written all the same";

  TMessageBoxWatcher watcher(L"\u00C9cran de veille Orvalie");
  win32_test::TWatchdog watchdog;
  HWND dialogWindow = nullptr;
  TScriptedConfigDialog dialog([&](HWND window) {
    dialogWindow = window;
    PostClose(Way::Enter, window);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  watcher.Finish();
  ASSERT_TRUE(watcher.Seen) << "no message box appeared";
  EXPECT_EQ(watcher.Text, L"Les r\u00E9glages n'ont pas pu \u00EAtre enregistr\u00E9s.");
  EXPECT_EQ(watcher.Owner, dialogWindow);
}

}  // namespace
