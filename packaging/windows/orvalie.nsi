; The Windows installer of Orvalie: copies the Orvalie.scr native to the
; system (saver_path.nsh) into its system folder, where the screen-saver
; settings list it, optionally makes it the current screen saver, and
; registers an uninstaller that undoes exactly that. Built by
; packaging/windows/CMakeLists.txt, which passes:
;   VERSION       the project version, e.g. 1.2.0
;   VERSION_QUAD  the same with four numbers, for the version resource
;   SAVER32       the built 32-bit Orvalie.scr
;   SAVER64       the built 64-bit Orvalie.scr
;   ICON          the saver's icon
;   LICENSE       the licence text (the MIT licence), shown as a page
;   OUTFILE       the installer to write
; Our own texts are in strings_fr.nsh (UTF-8); the pages' common texts come
; from NSIS's French language file.

Unicode true
ManifestSupportedOS all
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!ifndef VERSION | VERSION_QUAD | SAVER32 | SAVER64 | ICON | LICENSE | OUTFILE
  !error "orvalie.nsi needs VERSION, VERSION_QUAD, SAVER32, SAVER64, ICON, LICENSE and OUTFILE (-D...)"
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include registry.nsh
!include saver_path.nsh
!include current_saver.nsh

Name "Orvalie"
OutFile "${OUTFILE}"
; Only the uninstaller lives here; the saver goes to the system folder.
InstallDir "$PROGRAMFILES\Orvalie"
BrandingText "Orvalie ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "$(WELCOME_TEXT)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "French"
!include /CHARSET=UTF8 strings_fr.nsh

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "Orvalie"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "$(VERSION_DESCRIPTION)"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "${PUBLISHER}"

Var SaverPath
Var EarlierSaverPath
Var SaverBits

Function .onInit
  !insertmacro ORVALIE_REQUIRE_ADMIN
  !insertmacro ORVALIE_SAVER_PLACE $SaverPath $EarlierSaverPath $SaverBits
FunctionEnd

Function un.onInit
  !insertmacro ORVALIE_REQUIRE_ADMIN
  !insertmacro ORVALIE_SAVER_PLACE $SaverPath $EarlierSaverPath $SaverBits
FunctionEnd

Section "$(SECTION_SAVER)" SectionSaver
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro ORVALIE_NATIVE_FILES_BEGIN
  ; An upgrade of an install that put the saver elsewhere: one saver stays.
  ; The settings are in WIN.INI, which both read.
  ${If} $EarlierSaverPath != ""
    Push $EarlierSaverPath
    Push $SaverPath
    Call MoveCurrentSaver
    Delete /REBOOTOK $EarlierSaverPath
  ${EndIf}
  ${If} $SaverBits == 64
    File "/oname=$SaverPath" "${SAVER64}"
  ${Else}
    File "/oname=$SaverPath" "${SAVER32}"
  ${EndIf}
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  !insertmacro ORVALIE_REGISTER_UNINSTALLER "$INSTDIR\${UNINSTALLER}" $SaverPath
  !insertmacro ORVALIE_NATIVE_FILES_END
SectionEnd

Section "$(SECTION_CURRENT)" SectionCurrent
  !insertmacro ORVALIE_NATIVE_FILES_BEGIN
  Push $SaverPath
  Call MakeCurrentSaver
  !insertmacro ORVALIE_NATIVE_FILES_END
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionSaver} "$(SECTION_SAVER_DESCRIPTION)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionCurrent} "$(SECTION_CURRENT_DESCRIPTION)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  !insertmacro ORVALIE_NATIVE_FILES_BEGIN
  ; While the saver file still exists, so that its short name can be compared.
  Push $SaverPath
  Call un.RestorePreviousSaver
  Delete /REBOOTOK $SaverPath
  ; An earlier install's saver that an upgrade could not remove (in use).
  ${If} $EarlierSaverPath != ""
    Delete /REBOOTOK $EarlierSaverPath
  ${EndIf}
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  !insertmacro ORVALIE_NATIVE_FILES_END
SectionEnd
