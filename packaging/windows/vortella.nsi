; Vortella's installer for 64-bit Windows (makensis from Debian's nsis; scripts/windows.sh).
; makensis -DVERSION=1.0 -DVERSION4=1.0.0.0 -DSTAGE=<installed tree> -DFILES=<list.nsh>
;          -DREMOVE=<list.nsh> -DOUTFILE=<setup.exe> vortella.nsi
; An administrator is asked for elevation as the installer starts (MultiUser's "Highest" level)
; and then chooses between all users, into Program Files, and the current user; a standard user
; installs into the user's programs folder without elevation. /AllUsers or /CurrentUser choose
; on the command line, /S installs silently, /DesktopShortcut adds the desktop shortcut to a
; silent install. The uninstaller asks for the same level, so an all-users uninstall from
; Settings elevates.
Unicode true
; A 32-bit installer under a 64-bit system writes into the 32-bit views of the folders and
; registry: the 64-bit stub installs where the program belongs.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Vortella"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vortella"
!define ICON "${__FILEDIR__}/../icons/vortella.ico"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include FileFunc.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=0 "ProductName" "${APP}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 the Vortella team, MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}/wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}/wizard.bmp"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenses\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The program starts as the user who ran the installer, not elevated: through Explorer.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
; The finish page's second box: the desktop shortcut, unticked.
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopShortcut)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language for every user the rule below does not give Russian.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString NeedsWindows ${LANG_ENGLISH} "Vortella needs 64-bit Windows 10, version 1809 or later, or Windows 11.$\r$\n$\r$\nThis computer has an older Windows: the program could not start on it."
LangString NeedsWindows ${LANG_RUSSIAN} "Для Vortella нужна 64-разрядная Windows 10 версии 1809 или новее либо Windows 11.$\r$\n$\r$\nНа этом компьютере Windows старше: программа не сможет на ней запуститься."
LangString StartProgram ${LANG_ENGLISH} "Start Vortella"
LangString StartProgram ${LANG_RUSSIAN} "Запустить Vortella"
LangString DesktopShortcut ${LANG_ENGLISH} "Create a desktop shortcut"
LangString DesktopShortcut ${LANG_RUSSIAN} "Создать ярлык на рабочем столе"
LangString LessonType ${LANG_ENGLISH} "Vortella lesson"
LangString LessonType ${LANG_RUSSIAN} "Урок Vortella"

; The program's own rule: Russian for a Russian, Belarusian or Kazakh user interface, English
; for any other.
!macro ChooseLanguage
  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
  IntOp $0 $0 & 0x3FF
  ${If} $0 = 0x19
  ${OrIf} $0 = 0x23
  ${OrIf} $0 = 0x3F
    StrCpy $LANGUAGE ${LANG_RUSSIAN}
  ${Else}
    StrCpy $LANGUAGE ${LANG_ENGLISH}
  ${EndIf}
!macroend

; Qt 6.4 runs on 64-bit Windows 10 1809 (build 17763) and later; on an older system it stops
; with a missing DLL before the program starts.
!macro RefuseOldWindows
  ${IfNot} ${RunningX64}
  ${OrIfNot} ${AtLeastBuild} 17763
    MessageBox MB_ICONSTOP "$(NeedsWindows)" /SD IDOK
    SetErrorLevel 1
    Quit
  ${EndIf}
!macroend

Function .onInit
  !insertmacro ChooseLanguage
  !insertmacro RefuseOldWindows
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro ChooseLanguage
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Function StartProgram
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\vortella.exe"'
FunctionEnd

Function CreateDesktopShortcut
  CreateShortcut "$DESKTOP\${APP}.lnk" "$INSTDIR\vortella.exe"
FunctionEnd

Section "Vortella" main
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  ; The uninstaller also marks the program as installed: it then keeps each user's colours
  ; in %APPDATA%\Vortella and starts from Vortella.ini beside it (or in ProgramData\Vortella).
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\vortella.exe"
  ${GetOptions} $CMDLINE "/DesktopShortcut" $0
  ${IfNot} ${Errors}
    Call CreateDesktopShortcut
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Vortella team"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vortella.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; Lesson files open in the program by a double-click, with its icon.
  WriteRegStr SHCTX "Software\Classes\.vortella" "" "Vortella.Lesson"
  WriteRegStr SHCTX "Software\Classes\Vortella.Lesson" "" "$(LessonType)"
  WriteRegStr SHCTX "Software\Classes\Vortella.Lesson\DefaultIcon" "" "$INSTDIR\vortella.exe,0"
  WriteRegStr SHCTX "Software\Classes\Vortella.Lesson\shell\open\command" "" '"$INSTDIR\vortella.exe" "%1"'
  ; Explorer shows the new file type's icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Removes what the installer put there, file by file, and the folders it made when they are
; empty: a user's own settings (in %APPDATA%) and anything else in the folder stay.
Section "Uninstall"
  !include "${REMOVE}"
  ; The uninstaller runs from a copy while the original ends: its file may stay locked for a
  ; moment (Wine keeps it until then), so the deletion is tried for up to five seconds.
  StrCpy $0 0
  ${Do}
    Delete "$INSTDIR\Uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
    ${OrIf} $0 >= 50
      ${Break}
    ${EndIf}
    IntOp $0 $0 + 1
    Sleep 100
  ${Loop}
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$DESKTOP\${APP}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "Software\Classes\Vortella.Lesson"
  DeleteRegKey SHCTX "Software\Classes\.vortella"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
