; The Zawamori installer: per machine into Program Files, a Start-menu
; shortcut, an entry in the installed-programs list; /S installs and
; uninstalls silently. Made by scripts/package-windows, which defines
; VERSION, OUTFILE, FILES (the generated file lists), ICON and SIZE_KB.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zawamori"
!define PUBLISHER "The Zawamori developers"
; Held by every running copy of the program for as long as it runs.
!define MUTEX "kelvatZawamori"

Name "Zawamori"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Zawamori"
; A second install goes where the first one is, unless /D= says otherwise.
InstallDirRegKey HKLM "${UNINST_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1041 "ProductName" "Zawamori"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "Zawamori Setup"
VIAddVersionKey /LANG=1041 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Japanese.nlf"

; A running copy keeps its files open: replacing or removing them under it
; would leave a folder of two versions, or files nothing removes. So wait
; until the user has closed it, or give up; silently, give up at once with
; exit code 2, before anything has changed. A mutex of another user's
; session that we may not open counts as running too.
!macro StopWhileRunning UN
Function ${UN}stopWhileRunning
  retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${MUTEX}") p .r0 ?e'
    Pop $1
    IntPtrCmp $0 0 notOpened
    System::Call 'kernel32::CloseHandle(p r0)'
    Goto running
  notOpened:
    IntCmp $1 5 running ; ERROR_ACCESS_DENIED
    Return
  running:
    IfSilent quit
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Zawamori が起動しています。$\r$\n$\r$\nZawamori を終了してから［再試行］を押してください。［キャンセル］でやめます。" IDRETRY retry
  quit:
    SetErrorLevel 2
    Quit
FunctionEnd
!macroend
!insertmacro StopWhileRunning ""
!insertmacro StopWhileRunning "un."

Function .onInit
  SetRegView 64
  Call stopWhileRunning
FunctionEnd

Function un.onInit
  Call un.stopWhileRunning
FunctionEnd

Section
  SetShellVarContext all
  SetRegView 64
  ; It may have been started while the folder page was open.
  Call stopWhileRunning
  ; Installed elsewhere before (/D=): that copy goes first, so one stays.
  ReadRegStr $R0 HKLM "${UNINST_KEY}" "InstallLocation"
  StrCmp $R0 "" fresh
  StrCmp $R0 $INSTDIR fresh
  IfFileExists "$R0\uninstall.exe" 0 fresh
  ExecWait '"$R0\uninstall.exe" /S _?=$R0' $R1
  IntCmp $R1 0 0 +3 +3
  Delete "$R0\uninstall.exe"
  RMDir "$R0"
  fresh:
  SetOutPath "$INSTDIR"
  !include "${FILES}/install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zawamori.lnk" "$INSTDIR\zawamori.exe" "" "" 0 SW_SHOWNORMAL "" "ざわもり: 6 つの数字を選ぶ抽選ソフト"

  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "Zawamori"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$\"$INSTDIR\zawamori.exe$\",0"
  WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${UNINST_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
SectionEnd

; Exactly what was installed: a picture folder the user put beside the
; program, and the user's own under %APPDATA%, stay.
Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  Delete "$SMPROGRAMS\Zawamori.lnk"
  !include "${FILES}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd
