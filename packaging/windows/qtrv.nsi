; The setup of the QTRV Tuning Utility for Windows: installs for the current user only, without
; administrator rights, into the user's programs folder. tools/windows.sh builds it with Debian's
; makensis, passing these with -D:
;   BUILD_NSH what the build knows (VERSION, PUBLISHER, PRODUCT, ICON): packaging/windows/setup.nsh
;             in the build folder, made by CMake
;   FILES     an include file with the lines that install the zip's files (made by windows.sh)
;   UNFILES   the lines that remove exactly those files and their folders
;   SIZE_KB   what the installed files take, in KiB
;   LICENSE   the licence text shown before installing
;   OUTFILE   where the setup goes
; Run again over an installed version it upgrades in place: the older version's uninstaller
; removes that version's files first. Silent use: setup.exe /S [/D=folder], Uninstall.exe /S.
; A silent run gives up, changing nothing, while the utility runs (exit status 2).

!include "${BUILD_NSH}"

Target amd64-unicode ; a 64-bit setup for the 64-bit programs (Unicode)
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS all

!define APP_ID "example.qtrv.TuningUtility"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define WINDOW_TITLE "www.qtrv.example"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An installed version: its folder, so that the new version replaces it.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}, MIT License"

!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\qtrv.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(QTRV_START)"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The utility's languages, English first: the setup speaks the one of Windows' display language,
; English when it is none of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "SimpChinese"
!include "${__FILEDIR__}/texts.nsh"

; Sets $R1 to the program's name when FILE (a program in the folder) is running: a running
; program cannot be opened for writing.
!macro QTRV_IN_USE FILE NAME
    ${If} $R1 == ""
    ${AndIf} ${FileExists} "${FILE}"
        ClearErrors
        FileOpen $R2 "${FILE}" a
        ${If} ${Errors}
            StrCpy $R1 "${NAME}"
        ${Else}
            FileClose $R2
        ${EndIf}
    ${EndIf}
!macroend

; [un.]NotRunning: with a folder on the stack, asks until neither program of that folder runs
; and no window of the utility is open. Leaves "" on the stack when none runs, or the name of
; the one still running when the user gave up; a silent run gives up at once.
!macro QTRV_NOT_RUNNING PREFIX
Function ${PREFIX}NotRunning
    Exch $R0
    Push $R1
    Push $R2
    retry:
        StrCpy $R1 ""
        FindWindow $R2 "" "${WINDOW_TITLE}"
        ${If} $R2 <> 0
            StrCpy $R1 "qtrv.exe"
        ${EndIf}
        !insertmacro QTRV_IN_USE "$R0\qtrv.exe" "qtrv.exe"
        !insertmacro QTRV_IN_USE "$R0\qtrvctl.exe" "qtrvctl.exe"
        StrCmp $R1 "" done
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(QTRV_RUNNING)" /SD IDCANCEL IDRETRY retry
    done:
    Pop $R2
    Exch $R1
    Exch
    Pop $R0
FunctionEnd
!macroend
!insertmacro QTRV_NOT_RUNNING ""
!insertmacro QTRV_NOT_RUNNING "un."

; Gives up (exit status 2) when the user let the utility run in FOLDER.
!macro QTRV_GIVE_UP_WHILE_RUNNING PREFIX FOLDER
    Push "${FOLDER}"
    Call ${PREFIX}NotRunning
    Pop $0
    ${If} $0 != ""
        SetErrorLevel 2
        Quit
    ${EndIf}
!macroend

Function .onInit
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        !insertmacro QTRV_GIVE_UP_WHILE_RUNNING "" "$0"
    ${EndIf}
    !insertmacro QTRV_GIVE_UP_WHILE_RUNNING "" "$INSTDIR"
FunctionEnd

Function DirectoryLeave
    Push "$INSTDIR"
    Call NotRunning
    Pop $0
    ${If} $0 != ""
        Abort ; stays on the page
    ${EndIf}
FunctionEnd

Section "Install"
    SetShellVarContext current
    ; An installed version: its own uninstaller removes exactly its files, waiting (_?=).
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\Uninstall.exe"
        DetailPrint "$(QTRV_REMOVING)"
        ClearErrors
        ExecWait '"$0\Uninstall.exe" /S _?=$0' $1
        ${If} ${Errors}
        ${OrIf} $1 <> 0
            SetErrorLevel 2
            MessageBox MB_OK|MB_ICONSTOP "$(QTRV_NOT_REMOVED)" /SD IDOK
            Quit
        ${EndIf}
        Delete "$0\Uninstall.exe"
        RMDir "$0"
    ${EndIf}

    !include "${FILES}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    SetOutPath "$INSTDIR" ; the shortcut's working folder
    CreateShortcut "${SHORTCUT}" "$INSTDIR\qtrv.exe" "" "$INSTDIR\qtrv.exe" 0 SW_SHOWNORMAL \
        "" "$(QTRV_SHORTCUT_COMMENT)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qtrv.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://www.qtrv.example/"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    !insertmacro QTRV_GIVE_UP_WHILE_RUNNING "un." "$INSTDIR"
FunctionEnd

; Removes what the setup put there and nothing else: the history and the settings, which the
; utility keeps in the user's AppData and registry, stay.
Section "Uninstall"
    SetShellVarContext current
    !include "${UNFILES}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    ; The shortcut and the entry, unless they belong to an install in another folder.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == "$INSTDIR"
        Delete "${SHORTCUT}"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
