; Where the saver lives, and who may put it there.

; Where this install puts the saver, as the desktop (a native process) sees
; it, into PATH; where an earlier install may have put it instead, into
; EARLIER ("" if nowhere else); and which of the two savers goes there,
; 32 or 64, into BITS. The Settings page lists the savers of the native
; system folder, so each Windows gets its native saver:
; - x64 Windows: the 64-bit saver in System32. This 32-bit installer reaches
;   that folder only with the file system redirection off (between
;   ORVALIE_NATIVE_FILES_BEGIN and _END). Earlier installs put the 32-bit
;   saver into SysWOW64; an upgrade removes it.
; - ARM64 Windows: the 32-bit saver in SysWOW64, which every ARM64 Windows
;   emulates (the x64 emulation is Windows 11's only).
; - 32-bit Windows: the 32-bit saver in System32.
!macro ORVALIE_SAVER_PLACE PATH EARLIER BITS
  StrCpy ${EARLIER} ""
  ${If} ${IsNativeAMD64}
    StrCpy ${PATH} "$WINDIR\System32\Orvalie.scr"
    StrCpy ${EARLIER} "$WINDIR\SysWOW64\Orvalie.scr"
    StrCpy ${BITS} 64
  ${ElseIf} ${RunningX64}
    StrCpy ${PATH} "$WINDIR\SysWOW64\Orvalie.scr"
    StrCpy ${BITS} 32
  ${Else}
    StrCpy ${PATH} "$SYSDIR\Orvalie.scr"
    StrCpy ${BITS} 32
  ${EndIf}
!macroend

; Between these two, paths under $WINDIR\System32 name the native folder
; on 64-bit Windows, as they do for the desktop. The redirection is the
; installing thread's; nothing between them may load a system DLL.
!macro ORVALIE_NATIVE_FILES_BEGIN
  ${If} ${RunningX64}
    ${DisableX64FSRedirection}
  ${EndIf}
!macroend
!macro ORVALIE_NATIVE_FILES_END
  ${If} ${RunningX64}
    ${EnableX64FSRedirection}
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
