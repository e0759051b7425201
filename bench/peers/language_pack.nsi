; The language pack as an NSIS installer, built at benchmark time (bench/run.sh) as a peer for the
; figures. It carries the same payload (payload/Language) and deploys it the same way: the
; translation folders go into every installed product found through its Uninstall record.
; One page (licence with an agreement box), then the progress page, which closes itself when done;
; /S deploys without pages.
;   makensis -DPAYLOAD=<payload/Language> -DLICENSE=<licence.rtf> -DOUTFILE=<exe> [-DTARGET=amd64-unicode]
Unicode true
!ifdef TARGET
  Target ${TARGET}
!endif
SetCompressor /SOLID lzma
Name "Zelvanthor Professional language"
OutFile "${OUTFILE}"
RequestExecutionLevel user
LicenseData "${LICENSE}"
LicenseForceSelection checkbox
AutoCloseWindow true
ShowInstDetails nevershow
XPStyle on

!include "LogicLib.nsh"
!include "WordFunc.nsh"

Page license
Page instfiles

!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define PLATFORM_RECORD "${UNINSTALL}\{0C3CB84E-DC40-42E1-9841-3D47C5863A0D}"
!define ADS_RECORD "${UNINSTALL}\{A0731D0D-62F1-4E43-82C3-5CF9CBEC981A}"
!define CLIENT_RECORD "${UNINSTALL}\{E4197C07-D076-43DE-8122-0F96E1A6A516}"

; $R0 = product location
Function DeployAgentTranslations
  SetOutPath "$R0\ZOR Servers\TendAgent\TendAgentGUI\translations"
  File /r "${PAYLOAD}/Watchdog/translations/*.*"
FunctionEnd

; $R0 = client location, $R1 = client version
Function DeployClientTranslations
  SetOutPath "$R0\Client\translations"
  File /r "${PAYLOAD}/Client/Translations/*.*"
  ${VersionCompare} "$R1" "1.7.0" $R2
  ${If} $R2 != 2
    SetOutPath "$R0\Client\RemoteConfig\translations"
    File /r "${PAYLOAD}/Client/RemoteConfigTranslations/*.*"
  ${EndIf}
  SetOutPath "$R0\Client"
  File /r "${PAYLOAD}/Client/MultiLanguagePlugin/*.*"
FunctionEnd

Section "Translations"
  ; Machine-wide records of a 64-bit Windows live in the 32-bit view, as the suite writes them.
  SetRegView 32
  ReadRegStr $R0 HKLM "${PLATFORM_RECORD}" "InstallLocation"
  ${If} $R0 != ""
    Call DeployAgentTranslations
    SetOutPath "$R0\ZOR Servers\Web Service\www\locales"
    File /r "${PAYLOAD}/Web Service/www/locales/*.*"
  ${EndIf}
  ReadRegStr $R0 HKLM "${ADS_RECORD}" "InstallLocation"
  ${If} $R0 != ""
    Call DeployAgentTranslations
  ${EndIf}
  ReadRegStr $R0 HKLM "${CLIENT_RECORD}" "InstallLocation"
  ReadRegStr $R1 HKLM "${CLIENT_RECORD}" "DisplayVersion"
  ${If} $R0 != ""
    Call DeployClientTranslations
  ${EndIf}
  ReadRegStr $R0 HKCU "${CLIENT_RECORD}" "InstallLocation"
  ReadRegStr $R1 HKCU "${CLIENT_RECORD}" "DisplayVersion"
  ${If} $R0 != ""
    Call DeployClientTranslations
  ${EndIf}
SectionEnd
