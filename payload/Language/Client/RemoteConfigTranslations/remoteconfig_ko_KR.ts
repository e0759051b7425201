<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>RemoteConfigDialog</name>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="57"/>
        <source>Remote Configuration</source>
        <translation>원격 구성</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="74"/>
        <source>Device Information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="91"/>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="108"/>
        <source>Time settings</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="125"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="142"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="159"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="176"/>
        <source>Parameters saved successfully.</source>
        <translation>매개 변수를 저장했습니다.</translation>
    </message>
    <message>
        <location filename="../src/remoteconfigdialog.cpp" line="193"/>
        <source>Failed to save parameters.</source>
        <translation>매개 변수를 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="57"/>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="74"/>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="91"/>
        <source>Default gateway</source>
        <translation>기본 게이트웨이</translation>
    </message>
    <message>
        <location filename="../src/pages/networkpage.cpp" line="108"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>VideoPage</name>
    <message>
        <location filename="../src/pages/videopage.cpp" line="57"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="74"/>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <location filename="../src/pages/videopage.cpp" line="91"/>
        <source>Bit rate</source>
        <translation>비트 전송률</translation>
    </message>
</context>
<context>
    <name>TimePage</name>
    <message>
        <location filename="../src/pages/timepage.cpp" line="57"/>
        <source>Synchronize with computer time</source>
        <translation>컴퓨터 시간과 동기화</translation>
    </message>
</context>
<context>
    <name>MaintenancePage</name>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="57"/>
        <source>Reboot device</source>
        <translation>장치 재부팅</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="74"/>
        <source>Restore default settings</source>
        <translation>기본 설정 복원</translation>
    </message>
    <message>
        <location filename="../src/pages/maintenancepage.cpp" line="91"/>
        <source>Upgrade firmware</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
</context>
</TS>
