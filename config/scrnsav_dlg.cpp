#include "config/scrnsav_dlg.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "config/settings.h"
#include "framework/system.h"
#include "res/resource.h"

namespace {

// A field is read into this many characters: the first nine are stored.
constexpr int FieldBufferSize = 10;

constexpr char SaveFailedText[] = "Les réglages n'ont pas pu être enregistrés.";
constexpr char SaveFailedCaption[] = "Écran de veille Orvalie";

}  // namespace

const fw::MessageEntry<TScrnSavDlg> TScrnSavDlg::Messages[] = {
    {fw::Wm::Command, &TScrnSavDlg::EvCancelCommand, fw::Id::Cancel},
};

TScrnSavDlg::TScrnSavDlg(fw::TWindow* parent, const char* templateName, fw::TModule* module)
    : fw::TDialog(parent, templateName, module) {}

TScrnSavDlg::~TScrnSavDlg() = default;

bool TScrnSavDlg::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || fw::TDialog::LookupMessage(msg);
}

void TScrnSavDlg::SetupWindow() {
  fw::TDialog::SetupWindow();

  // The rotation fields show the numbers the saver reads, normalised; a
  // text with fewer than two numbers shows the saver's values for the
  // missing ones.
  const SaverSettings saverStart;
  std::int32_t rotation1 = saverStart.RotationA;
  std::int32_t rotation2 = saverStart.RotationB;
  ConvertTwoNumbers(FetchSetting(RotationsSetting).c_str(), rotation1, rotation2);
  SetItemText(IDC_ROTATION1, std::to_string(rotation1).c_str());
  SetItemText(IDC_ROTATION2, std::to_string(rotation2).c_str());

  // The others show the stored text as it is.
  SetItemText(IDC_VITESSE, FetchSetting(VitesseSetting).c_str());
  SetItemText(IDC_NOMBRE, FetchSetting(NombreSetting).c_str());
  SetItemText(IDC_NBSEC0CPU, FetchSetting(NbSec0CpuSetting).c_str());
}

void TScrnSavDlg::CloseWindow(int retValue) {
  // Every key is written even after a failure, so that as much as
  // possible of what the user typed is kept.
  bool allStored = true;

  char vitesse[FieldBufferSize];
  GetItemText(IDC_VITESSE, vitesse, FieldBufferSize);
  allStored &= StoreSetting(VitesseSetting, vitesse);

  char nombre[FieldBufferSize];
  GetItemText(IDC_NOMBRE, nombre, FieldBufferSize);
  allStored &= StoreSetting(NombreSetting, nombre);

  char rotation1[FieldBufferSize];
  char rotation2[FieldBufferSize];
  GetItemText(IDC_ROTATION1, rotation1, FieldBufferSize);
  GetItemText(IDC_ROTATION2, rotation2, FieldBufferSize);
  char rotations[2 * FieldBufferSize];
  std::snprintf(rotations, sizeof rotations, "%s %s", rotation1, rotation2);
  allStored &= StoreSetting(RotationsSetting, rotations);

  char seconds[FieldBufferSize];
  GetItemText(IDC_NBSEC0CPU, seconds, FieldBufferSize);
  allStored &= StoreSetting(NbSec0CpuSetting, seconds);

  if (!allStored) fw::ShowMessageBox(GetHandle(), SaveFailedText, SaveFailedCaption, fw::Mb::Ok | fw::Mb::IconWarning);

  fw::TDialog::CloseWindow(retValue);
}
