<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>RemoteConfigDialog</name>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="57"/>
        <source>Remote Configuration</source>
        <translation>Vzdálená konfigurace</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="74"/>
        <source>Device Information</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="91"/>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="108"/>
        <source>Time settings</source>
        <translation>Nastavení času</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="125"/>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="142"/>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="159"/>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="176"/>
        <source>Parameters saved successfully.</source>
        <translation>Parametry byly úspěšně uloženy.</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="193"/>
        <source>Failed to save parameters.</source>
        <translation>Parametry se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="57"/>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="74"/>
        <source>Subnet mask</source>
        <translation>Maska podsítě</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="91"/>
        <source>Default gateway</source>
        <translation>Výchozí brána</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="108"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>VideoPage</name>
    <message>
        <location filename="../src/pages/videopage.cpp" line="57"/>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="74"/>
        <source>Frame rate</source>
        <translation>Snímková frekvence</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="91"/>
        <source>Bit rate</source>
        <translation>Datový tok</translation>
    </message>
</context>
<context>
    <name>TimePage</name>
    <message>
        <location filename="../src/pages/timepage.cpp" line="57"/>
        <source>Synchronize with computer time</source>
        <translation>Synchronizovat s časem počítače</translation>
    </message>
</context>
<context>
    <name>MaintenancePage</name>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="57"/>
        <source>Reboot device</source>
        <translation>Restartovat zařízení</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="74"/>
        <source>Restore default settings</source>
        <translation>Obnovit výchozí nastavení</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="91"/>
        <source>Upgrade firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
</context>
</TS>
