<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>RemoteConfigDialog</name>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="57"/>
        <source>Remote Configuration</source>
        <translation>Uzaktan Yapılandırma</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="74"/>
        <source>Device Information</source>
        <translation>Cihaz Bilgileri</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="91"/>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="108"/>
        <source>Time settings</source>
        <translation>Saat ayarları</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="125"/>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="142"/>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="159"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="176"/>
        <source>Parameters saved successfully.</source>
        <translation>Parametreler başarıyla kaydedildi.</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="193"/>
        <source>Failed to save parameters.</source>
        <translation>Parametreler kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="57"/>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="74"/>
        <source>Subnet mask</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="91"/>
        <source>Default gateway</source>
        <translation>Varsayılan ağ geçidi</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="108"/>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
</context>
<context>
    <name>VideoPage</name>
    <message>
        <location filename="../src/pages/videopage.cpp" line="57"/>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="74"/>
        <source>Frame rate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="91"/>
        <source>Bit rate</source>
        <translation>Bit hızı</translation>
    </message>
</context>
<context>
    <name>TimePage</name>
    <message>
        <location filename="../src/pages/timepage.cpp" line="57"/>
        <source>Synchronize with computer time</source>
        <translation>Bilgisayar saatiyle eşitle</translation>
    </message>
</context>
<context>
    <name>MaintenancePage</name>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="57"/>
        <source>Reboot device</source>
        <translation>Cihazı yeniden başlat</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="74"/>
        <source>Restore default settings</source>
        <translation>Varsayılan ayarları geri yükle</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="91"/>
        <source>Upgrade firmware</source>
        <translation>Donanım yazılımını yükselt</translation>
    </message>
</context>
</TS>
