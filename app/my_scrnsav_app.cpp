#include "app/my_scrnsav_app.h"

void TMyScrnSavApp::CreateSaverWindow() { TScrnSavApp::CreateSaverWindow(); }

void TMyScrnSavApp::CreateConfigDialog() {}
