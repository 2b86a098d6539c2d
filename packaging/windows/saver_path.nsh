; Where the saver lives, and who may put it there.

; The saver's full path in the system folder, as the desktop (a native
; process) sees it. On 64-bit Windows this 32-bit saver belongs in SysWOW64:
; $SYSDIR would name System32, which 64-bit processes read as the 64-bit
; folder, so SCRNSAVE.EXE must name SysWOW64 itself.
!macro ORVALIE_SAVER_PATH OUT
  ${If} ${RunningX64}
    StrCpy ${OUT} "$WINDIR\SysWOW64\Orvalie.scr"
  ${Else}
    StrCpy ${OUT} "$SYSDIR\Orvalie.scr"
  ${EndIf}
!macroend

; Writing to the system folder and to HKLM needs an administrator, even
; where the system grants no elevation (Windows XP, UAC off).
!macro ORVALIE_REQUIRE_ADMIN
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_ICONSTOP|MB_OK "$(ADMIN_REQUIRED)" /SD IDOK
    SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
    Quit
  ${EndIf}
!macroend
