<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow.cpp" line="57"/>
        <source>Zelvanthor Service Manager</source>
        <translation>مدير خدمات Zelvanthor</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="74"/>
        <source>Service name</source>
        <translation>اسم الخدمة</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="91"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="108"/>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="125"/>
        <source>Stopped</source>
        <translation>متوقفة</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="142"/>
        <source>Start service</source>
        <translation>بدء الخدمة</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="159"/>
        <source>Stop service</source>
        <translation>إيقاف الخدمة</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="176"/>
        <source>Restart service</source>
        <translation>إعادة تشغيل الخدمة</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="193"/>
        <source>Start all</source>
        <translation>بدء الكل</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="210"/>
        <source>Stop all</source>
        <translation>إيقاف الكل</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="227"/>
        <source>The service failed to start.</source>
        <translation>تعذّر بدء الخدمة.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="244"/>
        <source>Do you want to stop all services?</source>
        <translation>هل تريد إيقاف جميع الخدمات؟</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/trayicon.cpp" line="57"/>
        <source>Show main window</source>
        <translation>إظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <location filename="../src/trayicon.cpp" line="74"/>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/settingsdialog.cpp" line="57"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location filename="../src/settingsdialog.cpp" line="74"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location filename="../src/settingsdialog.cpp" line="91"/>
        <source>Start automatically with Windows</source>
        <translation>البدء تلقائيًا مع Windows</translation>
    </message>
    <message>
        <location filename="../src/settingsdialog.cpp" line="108"/>
        <source>Open log folder</source>
        <translation>فتح مجلد السجلات</translation>
    </message>
</context>
</TS>
