<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name>LoginDialog</name>
    <message>
        <location filename="../src/login/logindialog.cpp" line="57"/>
        <source>Log in</source>
        <translation>Log på</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="74"/>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="91"/>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="108"/>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="125"/>
        <source>Remember password</source>
        <translation>Husk adgangskode</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="142"/>
        <source>Incorrect user name or password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="159"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="176"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="57"/>
        <source>Live View</source>
        <translation>Livevisning</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="74"/>
        <source>Playback</source>
        <translation>Afspilning</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="91"/>
        <source>Devices</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="108"/>
        <source>Alarms</source>
        <translation>Alarmer</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="125"/>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="142"/>
        <source>E-Map</source>
        <translation>Elektronisk kort</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="159"/>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="176"/>
        <source>Log out</source>
        <translation>Log af</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="193"/>
        <source>Are you sure you want to log out?</source>
        <translation>Er du sikker på, at du vil logge af?</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="210"/>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Forbindelsen til serveren blev afbrudt. Genopretter forbindelsen…</translation>
    </message>
</context>
<context>
    <name>DeviceTreeWidget</name>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="57"/>
        <source>Add device</source>
        <translation>Tilføj enhed</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="74"/>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="91"/>
        <source>Search</source>
        <translation>Søg</translation>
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
        <translation>Øjebliksbillede</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="74"/>
        <source>Start recording</source>
        <translation>Start optagelse</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="91"/>
        <source>Stop recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="108"/>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="125"/>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <location filename="../src/alarm/alarmpanel.cpp" line="57"/>
        <source>Acknowledge alarm</source>
        <translation>Kvittér for alarm</translation>
    </message>
</context>
</TS>
