/*
 * Supplies the leaf animation window and the settings dialog that the base class's two run modes
 * request.
 */
#include "app/my_scrnsav_app.h"

#include "config/program_facts.h"
#include "config/scrnsav_dlg.h"
#include "leaves/anim_window.h"

void TMyScrnSavApp::CreateSaverWindow() { SaverWindow = new animWindow(nullptr, SaverApplicationName, nullptr); }

void TMyScrnSavApp::CreateConfigDialog() { ConfigDialog.reset(new TScrnSavDlg(nullptr, "IDD_CONFIGURE", this)); }
