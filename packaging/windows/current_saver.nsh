; Making Orvalie the user's current screen saver, and undoing it. The value
; that was current before is kept in our own key, so that the uninstaller
; can put it back; an absent value there means there was none.

; Leaves 1 on the stack if CANDIDATE names the saver at SAVER_PATH, either
; as written (case does not matter) or through its short name, which the
; screen-saver settings of older Windows write.
!macro ORVALIE_DEFINE_NAMES_SAVER PREFIX
  Function ${PREFIX}NamesSaver
    Exch $1 ; SAVER_PATH
    Exch
    Exch $0 ; CANDIDATE
    Push $2
    Push $3
    StrCpy $2 0
    ${If} $0 == $1
      StrCpy $2 1
    ${ElseIf} $0 != ""
      GetFullPathName /SHORT $3 $0
      GetFullPathName /SHORT $0 $1
      ${If} $3 != ""
      ${AndIf} $3 == $0
        StrCpy $2 1
      ${EndIf}
    ${EndIf}
    StrCpy $0 $2
    Pop $3
    Pop $2
    Exch
    Pop $1
    Exch $0
  FunctionEnd
!macroend
!insertmacro ORVALIE_DEFINE_NAMES_SAVER ""
!insertmacro ORVALIE_DEFINE_NAMES_SAVER "un."

; Takes the saver's path from the stack and makes it the current screen
; saver. An earlier value is remembered unless it already names our saver
; (a second install), so that a reinstall keeps the first one's memory.
Function MakeCurrentSaver
  Exch $0 ; saver path
  Push $1
  Push $2
  ClearErrors
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}"
  ${If} ${Errors}
    DeleteRegValue HKCU "${OWN_KEY}" "${PREVIOUS_SAVER_VALUE}"
  ${Else}
    Push $1
    Push $0
    Call NamesSaver
    Pop $2
    ${If} $2 != 1
      WriteRegStr HKCU "${OWN_KEY}" "${PREVIOUS_SAVER_VALUE}" $1
    ${EndIf}
  ${EndIf}
  WriteRegStr HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}" $0
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Takes the saver's new path, then the path an earlier install put it at,
; from the stack. If the current screen saver names the earlier one, it
; names the new one from now on: the user chose Orvalie, and the earlier
; file goes. The remembered saver stays the earlier install's. Called
; while the earlier file still exists, for its short name.
Function MoveCurrentSaver
  Exch $0 ; new path
  Exch
  Exch $1 ; earlier path
  Push $2
  ClearErrors
  ReadRegStr $2 HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}"
  ${IfNot} ${Errors}
    Push $2
    Push $1
    Call NamesSaver
    Pop $2
    ${If} $2 == 1
      WriteRegStr HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}" $0
    ${EndIf}
  ${EndIf}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Takes the saver's path from the stack. If the current screen saver is
; still ours, puts the remembered one back, or clears the value when there
; was none; a saver the user chose since is left alone. Our key goes.
Function un.RestorePreviousSaver
  Exch $0 ; saver path
  Push $1
  Push $2
  ClearErrors
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}"
  ${IfNot} ${Errors}
    Push $1
    Push $0
    Call un.NamesSaver
    Pop $2
    ${If} $2 == 1
      ClearErrors
      ReadRegStr $1 HKCU "${OWN_KEY}" "${PREVIOUS_SAVER_VALUE}"
      ${If} ${Errors}
        DeleteRegValue HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}"
      ${Else}
        WriteRegStr HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}" $1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  DeleteRegValue HKCU "${OWN_KEY}" "${PREVIOUS_SAVER_VALUE}"
  DeleteRegKey /ifempty HKCU "${OWN_KEY}"
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
