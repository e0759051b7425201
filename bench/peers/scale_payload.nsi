; A synthetic payload of the scale benchmark as an NSIS installer, built at benchmark time
; (bench/run.sh --scale) as a peer for the figures: the payload folder into one folder, /S
; without pages. The same compressor as the language pack's peer.
;   makensis -DPAYLOAD=<payload folder> -DOUTFILE=<exe> [-DTARGET=amd64-unicode]
Unicode true
!ifdef TARGET
  Target ${TARGET}
!endif
SetCompressor /SOLID lzma
Name "Scale payload"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES\ScalePeer"
AutoCloseWindow true
ShowInstDetails nevershow

Page instfiles

Section "Payload"
  SetOutPath "$INSTDIR"
  File /r "${PAYLOAD}/*.*"
SectionEnd
