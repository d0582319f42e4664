; Vortella's installer for 64-bit Windows (makensis from Debian's nsis; scripts/windows.sh).
; makensis -DVERSION=1.0 -DSTAGE=<installed tree> -DFILES=<list.nsh> -DREMOVE=<list.nsh>
;          -DOUTFILE=<setup.exe> vortella.nsi
; Per-machine into Program Files when run with administrator rights (or /AllUsers), per-user
; into the user's programs folder otherwise (or /CurrentUser); /S installs silently.
Unicode true
; A 32-bit installer under a 64-bit system writes into the 32-bit views of the folders and
; registry: the 64-bit stub installs where the program belongs.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Vortella"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vortella"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenses\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Vortella needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Vortella" main
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  ; The uninstaller also marks the program as installed: it then keeps each user's colours
  ; in %APPDATA%\Vortella and starts from Vortella.ini beside it (or in ProgramData\Vortella).
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\vortella.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Vortella team"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vortella.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; Lesson files open in the program by a double-click.
  WriteRegStr SHCTX "Software\Classes\.vortella" "" "Vortella.Lesson"
  WriteRegStr SHCTX "Software\Classes\Vortella.Lesson" "" "Vortella lesson"
  WriteRegStr SHCTX "Software\Classes\Vortella.Lesson\DefaultIcon" "" "$INSTDIR\vortella.exe,0"
  WriteRegStr SHCTX "Software\Classes\Vortella.Lesson\shell\open\command" "" '"$INSTDIR\vortella.exe" "%1"'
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
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "Software\Classes\Vortella.Lesson"
  DeleteRegKey SHCTX "Software\Classes\.vortella"
SectionEnd
