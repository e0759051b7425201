<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="en_US">
<context>
    <name>LoginDialog</name>
    <message>
        <location filename="../src/login/logindialog.cpp" line="57"/>
        <source>Log in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="74"/>
        <source>User name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="91"/>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="108"/>
        <source>Server address</source>
        <translation>Адрес на сървъра</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="125"/>
        <source>Remember password</source>
        <translation>Запомняне на паролата</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="142"/>
        <source>Incorrect user name or password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="159"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="176"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="57"/>
        <source>Live View</source>
        <translation>Изглед на живо</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="74"/>
        <source>Playback</source>
        <translation>Възпроизвеждане</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="91"/>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="108"/>
        <source>Alarms</source>
        <translation>Аларми</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="125"/>
        <source>Users</source>
        <translation>Потребители</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="142"/>
        <source>E-Map</source>
        <translation>Електронна карта</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="159"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="176"/>
        <source>Log out</source>
        <translation>Изход от системата</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="193"/>
        <source>Are you sure you want to log out?</source>
        <translation>Наистина ли искате да излезете от системата?</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="210"/>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Връзката със сървъра е прекъсната. Повторно свързване…</translation>
    </message>
</context>
<context>
    <name>DeviceTreeWidget</name>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="57"/>
        <source>Add device</source>
        <translation>Добавяне на устройство</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="74"/>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="91"/>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="108"/>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="125"/>
        <source>Offline</source>
        <translation>Извън линия</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <location filename="../src/video/videowindow.cpp" line="57"/>
        <source>Snapshot</source>
        <translation>Моментна снимка</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="74"/>
        <source>Start recording</source>
        <translation>Стартиране на запис</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="91"/>
        <source>Stop recording</source>
        <translation>Спиране на записа</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="108"/>
        <source>Full screen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="125"/>
        <source>Export</source>
        <translation>Експортиране</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <location filename="../src/alarm/alarmpanel.cpp" line="57"/>
        <source>Acknowledge alarm</source>
        <translation>Потвърждаване на алармата</translation>
    </message>
</context>
</TS>
