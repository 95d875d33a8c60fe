; The Windows installer of 骨組早見ＱＸ (NSIS 3, 64-bit, Unicode), made by
; scripts/windows-installer.sh from the contents of the Windows zip.
;
; It installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\honegumi: the program, a Start menu entry with its
; icon, the five project file types (.mrm .yrm .arm .irm .grm) with the
; icon and "開く" (open), and an entry in the list of installed programs.
; The uninstaller takes all of it away again, and the program's settings.
;
; Defined on the makensis command line:
;   VERSION   the program's version (0.5.0)
;   STAGE     the folder with the zip's contents
;   ICON      the program's icon (packaging/windows/honegumi.ico)
;   OUTFILE   the installer to write
; The script reads install-files.nsh and uninstall-files.nsh (the files one
; by one, written by windows-installer.sh) from its include folder.

; A 64-bit installer for the 64-bit program (it runs where the program runs).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define PRODUCT "骨組早見ＱＸ"
!define REGKEY "Software\honegumi"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\honegumi"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} のセットアップ"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\honegumi"
InstallDirRegKey HKCU "${REGKEY}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} のセットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "MIT License; Qt: LGPL-3.0"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\honegumi.exe"
!define MUI_FINISHPAGE_NOREBOOTSUPPORT

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/licenses/honegumi-LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; One project file type: its ProgID with the name, the icon and "開く".
!macro Associate EXT NAME
  WriteRegStr HKCU "Software\Classes\.${EXT}" "" "honegumi.${EXT}"
  WriteRegStr HKCU "Software\Classes\honegumi.${EXT}" "" "${NAME}"
  WriteRegStr HKCU "Software\Classes\honegumi.${EXT}\DefaultIcon" "" '"$INSTDIR\honegumi.exe",0'
  WriteRegStr HKCU "Software\Classes\honegumi.${EXT}\shell" "" "open"
  WriteRegStr HKCU "Software\Classes\honegumi.${EXT}\shell\open" "" "開く(&O)"
  WriteRegStr HKCU "Software\Classes\honegumi.${EXT}\shell\open\command" "" '"$INSTDIR\honegumi.exe" "%1"'
!macroend

; Takes the type away; the extension only while it still names this program.
!macro Dissociate EXT
  ReadRegStr $0 HKCU "Software\Classes\.${EXT}" ""
  StrCmp $0 "honegumi.${EXT}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.${EXT}"
  DeleteRegKey HKCU "Software\Classes\honegumi.${EXT}"
!macroend

Section "${PRODUCT}"
  SetShellVarContext current
  ; The folder of per-user programs is made by the first one installed
  ; there: the uninstaller takes it away only when this installer made it.
  IfFileExists "$LOCALAPPDATA\Programs\*.*" +2 0
    WriteRegDWORD HKCU "${REGKEY}" "MadeProgramsFolder" 1
  !include "install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\honegumi.exe" "" "$INSTDIR\honegumi.exe" 0 \
    SW_SHOWNORMAL "" "単層ラーメンの支点反力と曲げモーメントの計算"

  !insertmacro Associate "mrm" "門形ラーメン"
  !insertmacro Associate "yrm" "山形ラーメン"
  !insertmacro Associate "arm" "アーチ形ラーメン"
  !insertmacro Associate "irm" "異形門形ラーメン"
  !insertmacro Associate "grm" "下屋式ラーメン"
  ; Explorer shows the new icons at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "${REGKEY}" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" '"$INSTDIR\honegumi.exe",0'
  WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "honegumi developers"
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !insertmacro Dissociate "mrm"
  !insertmacro Dissociate "yrm"
  !insertmacro Dissociate "arm"
  !insertmacro Dissociate "irm"
  !insertmacro Dissociate "grm"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The installed files one by one (a file the user put into the folder
  ; stays, and so does the folder then).
  !include "uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ReadRegDWORD $0 HKCU "${REGKEY}" "MadeProgramsFolder"
  StrCmp $0 "1" 0 +2
    RMDir "$LOCALAPPDATA\Programs"

  ; The program's settings: the recent files and folders (an INI file in
  ; the user's AppData) and those in the registry.
  Delete "$APPDATA\honegumi\honegumi.ini"
  RMDir "$APPDATA\honegumi"
  DeleteRegKey HKCU "${REGKEY}"
  DeleteRegKey HKCU "${UNINSTKEY}"
SectionEnd
