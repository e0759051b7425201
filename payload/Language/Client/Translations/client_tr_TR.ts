<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>LoginDialog</name>
    <message>
        <location filename="../src/login/logindialog.cpp" line="57"/>
        <source>Log in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="74"/>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="91"/>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="108"/>
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="125"/>
        <source>Remember password</source>
        <translation>Parolayı hatırla</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="142"/>
        <source>Incorrect user name or password.</source>
        <translation>Kullanıcı adı veya parola hatalı.</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="159"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location filename="../src/login/logindialog.cpp" line="176"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="57"/>
        <source>Live View</source>
        <translation>Canlı İzleme</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="74"/>
        <source>Playback</source>
        <translation>Kayıttan Oynatma</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="91"/>
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="108"/>
        <source>Alarms</source>
        <translation>Alarmlar</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="125"/>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="142"/>
        <source>E-Map</source>
        <translation>Elektronik harita</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="159"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="176"/>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="193"/>
        <source>Are you sure you want to log out?</source>
        <translation>Oturumu kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <location filename="../src/mainframe/mainwindow.cpp" line="210"/>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Sunucuyla bağlantı kesildi. Yeniden bağlanılıyor…</translation>
    </message>
</context>
<context>
    <name>DeviceTreeWidget</name>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="57"/>
        <source>Add device</source>
        <translation>Cihaz ekle</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="74"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="91"/>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="108"/>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <location filename="../src/device/devicetreewidget.cpp" line="125"/>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <location filename="../src/video/videowindow.cpp" line="57"/>
        <source>Snapshot</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="74"/>
        <source>Start recording</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="91"/>
        <source>Stop recording</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="108"/>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <location filename="../src/video/videowindow.cpp" line="125"/>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <location filename="../src/alarm/alarmpanel.cpp" line="57"/>
        <source>Acknowledge alarm</source>
        <translation>Alarmı onayla</translation>
    </message>
</context>
</TS>
