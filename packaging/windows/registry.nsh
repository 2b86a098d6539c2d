; Where the installer writes: the system's list of programs, the user's
; desktop settings, and a key of our own that remembers the screen saver
; that was current before ours.

!define PUBLISHER "Projet Orvalie"
!define UNINSTALLER "desinstaller.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalie"
!define DESKTOP_KEY "Control Panel\Desktop"
!define SCREEN_SAVER_VALUE "SCRNSAVE.EXE"
!define OWN_KEY "Software\Orvalie"
!define PREVIOUS_SAVER_VALUE "PreviousScreenSaver"

; Size of a file in kilobytes, rounded up, into OUT ($R9 is used).
!macro ORVALIE_FILE_KILOBYTES PATH OUT
  StrCpy ${OUT} 0
  ClearErrors
  FileOpen $R9 "${PATH}" r
  ${IfNot} ${Errors}
    FileSeek $R9 0 END ${OUT}
    FileClose $R9
  ${EndIf}
  IntOp ${OUT} ${OUT} + 1023
  IntOp ${OUT} ${OUT} / 1024
!macroend

; The entry in "Programmes et fonctionnalités" (or "Ajout/Suppression de
; programmes"); the uninstaller deletes the whole key.
!macro ORVALIE_REGISTER_UNINSTALLER UNINSTALLER_PATH SAVER_PATH
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvalie"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "${SAVER_PATH}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"${UNINSTALLER_PATH}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"${UNINSTALLER_PATH}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  !insertmacro ORVALIE_FILE_KILOBYTES "${SAVER_PATH}" $0
  !insertmacro ORVALIE_FILE_KILOBYTES "${UNINSTALLER_PATH}" $1
  IntOp $0 $0 + $1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
!macroend
