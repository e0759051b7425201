<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>LoginDialog</name>
    <message>
        <location filename="../src/login/logindialog.cpp" line="57"/>
        <source>Log in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="74"/>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="91"/>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="108"/>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="125"/>
        <source>Remember password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="142"/>
        <source>Incorrect user name or password.</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="159"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="176"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="57"/>
        <source>Live View</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="74"/>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="91"/>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="108"/>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="125"/>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="142"/>
        <source>E-Map</source>
        <translation>Elektronische kaart</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="159"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="176"/>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="193"/>
        <source>Are you sure you want to log out?</source>
        <translation>Weet u zeker dat u zich wilt afmelden?</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="210"/>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>De verbinding met de server is verbroken. Opnieuw verbinden…</translation>
    </message>
</context>
<context>
    <name>DeviceTreeWidget</name>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="57"/>
        <source>Add device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="74"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="91"/>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="108"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="125"/>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <location filename="../src/video/videowindow.cpp" line="57"/>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="74"/>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="91"/>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="108"/>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="125"/>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <location filename="../src/alarm/alarmpanel.cpp" line="57"/>
        <source>Acknowledge alarm</source>
        <translation>Alarm bevestigen</translation>
    </message>
</context>
</TS>
