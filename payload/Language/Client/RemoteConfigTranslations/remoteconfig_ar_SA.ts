<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name>RemoteConfigDialog</name>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="57"/>
        <source>Remote Configuration</source>
        <translation>التكوين عن بُعد</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="74"/>
        <source>Device Information</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="91"/>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="108"/>
        <source>Time settings</source>
        <translation>إعدادات الوقت</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="125"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="142"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="159"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="176"/>
        <source>Parameters saved successfully.</source>
        <translation>تم حفظ المعلمات بنجاح.</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="193"/>
        <source>Failed to save parameters.</source>
        <translation>تعذّر حفظ المعلمات.</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="57"/>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="74"/>
        <source>Subnet mask</source>
        <translation>قناع الشبكة الفرعية</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="91"/>
        <source>Default gateway</source>
        <translation>البوابة الافتراضية</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="108"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
</context>
<context>
    <name>VideoPage</name>
    <message>
        <location filename="../src/pages/videopage.cpp" line="57"/>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="74"/>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="91"/>
        <source>Bit rate</source>
        <translation>معدل البت</translation>
    </message>
</context>
<context>
    <name>TimePage</name>
    <message>
        <location filename="../src/pages/timepage.cpp" line="57"/>
        <source>Synchronize with computer time</source>
        <translation>المزامنة مع وقت الكمبيوتر</translation>
    </message>
</context>
<context>
    <name>MaintenancePage</name>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="57"/>
        <source>Reboot device</source>
        <translation>إعادة تشغيل الجهاز</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="74"/>
        <source>Restore default settings</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="91"/>
        <source>Upgrade firmware</source>
        <translation>ترقية البرنامج الثابت</translation>
    </message>
</context>
</TS>
