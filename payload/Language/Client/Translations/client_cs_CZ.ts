<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>LoginDialog</name>
    <message>
        <location filename="../src/login/logindialog.cpp" line="57"/>
        <source>Log in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="74"/>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="91"/>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="108"/>
        <source>Server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="125"/>
        <source>Remember password</source>
        <translation>Zapamatovat heslo</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="142"/>
        <source>Incorrect user name or password.</source>
        <translation>Nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="159"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="176"/>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="57"/>
        <source>Live View</source>
        <translation>Živý náhled</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="74"/>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="91"/>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="108"/>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="125"/>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="142"/>
        <source>E-Map</source>
        <translation>Elektronická mapa</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="159"/>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="176"/>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="193"/>
        <source>Are you sure you want to log out?</source>
        <translation>Opravdu se chcete odhlásit?</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="210"/>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Spojení se serverem bylo ztraceno. Probíhá opětovné připojení…</translation>
    </message>
</context>
<context>
    <name>DeviceTreeWidget</name>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="57"/>
        <source>Add device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="74"/>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="91"/>
        <source>Search</source>
        <translation>Hledat</translation>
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
        <translation>Snímek</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="74"/>
        <source>Start recording</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="91"/>
        <source>Stop recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="108"/>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="125"/>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <location filename="../src/alarm/alarmpanel.cpp" line="57"/>
        <source>Acknowledge alarm</source>
        <translation>Potvrdit alarm</translation>
    </message>
</context>
</TS>
