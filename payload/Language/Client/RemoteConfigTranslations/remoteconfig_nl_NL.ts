<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>RemoteConfigDialog</name>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="57"/>
        <source>Remote Configuration</source>
        <translation>Configuratie op afstand</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="74"/>
        <source>Device Information</source>
        <translation>Apparaatgegevens</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="91"/>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="108"/>
        <source>Time settings</source>
        <translation>Tijdinstellingen</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="125"/>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="142"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="159"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="176"/>
        <source>Parameters saved successfully.</source>
        <translation>De parameters zijn opgeslagen.</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="193"/>
        <source>Failed to save parameters.</source>
        <translation>Kan de parameters niet opslaan.</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="57"/>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="74"/>
        <source>Subnet mask</source>
        <translation>Subnetmasker</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="91"/>
        <source>Default gateway</source>
        <translation>Standaardgateway</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="108"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
</context>
<context>
    <name>VideoPage</name>
    <message>
        <location filename="../src/pages/videopage.cpp" line="57"/>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="74"/>
        <source>Frame rate</source>
        <translation>Framesnelheid</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="91"/>
        <source>Bit rate</source>
        <translation>Bitsnelheid</translation>
    </message>
</context>
<context>
    <name>TimePage</name>
    <message>
        <location filename="../src/pages/timepage.cpp" line="57"/>
        <source>Synchronize with computer time</source>
        <translation>Synchroniseren met de computertijd</translation>
    </message>
</context>
<context>
    <name>MaintenancePage</name>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="57"/>
        <source>Reboot device</source>
        <translation>Apparaat opnieuw opstarten</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="74"/>
        <source>Restore default settings</source>
        <translation>Standaardinstellingen herstellen</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="91"/>
        <source>Upgrade firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
</context>
</TS>
