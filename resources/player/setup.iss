[InstallShield Silent]
Version=v7.00
File=Response File
[{3F1A6C2E-0B7D-4E55-9A61-5C2B8D1E7F40}-DlgOrder]
Dlg0={3F1A6C2E-0B7D-4E55-9A61-5C2B8D1E7F40}-SdAskDestPath-0
Count=2
[{3F1A6C2E-0B7D-4E55-9A61-5C2B8D1E7F40}-SdAskDestPath-0]
szDir=C:\Program Files (x86)\QvPlayer
Result=1
