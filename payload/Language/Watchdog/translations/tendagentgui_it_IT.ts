<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow.cpp" line="57"/>
        <source>Zelvanthor Service Manager</source>
        <translation>Gestione servizi Zelvanthor</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="74"/>
        <source>Service name</source>
        <translation>Nome servizio</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="91"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="108"/>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="125"/>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="142"/>
        <source>Start service</source>
        <translation>Avvia servizio</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="159"/>
        <source>Stop service</source>
        <translation>Arresta servizio</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="176"/>
        <source>Restart service</source>
        <translation>Riavvia servizio</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="193"/>
        <source>Start all</source>
        <translation>Avvia tutti</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="210"/>
        <source>Stop all</source>
        <translation>Arresta tutti</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="227"/>
        <source>The service failed to start.</source>
        <translation>Impossibile avviare il servizio.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="244"/>
        <source>Do you want to stop all services?</source>
        <translation>Arrestare tutti i servizi?</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/trayicon.cpp" line="57"/>
        <source>Show main window</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message>
        <location filename="../src/trayicon.cpp" line="74"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/settingsdialog.cpp" line="57"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../src/settingsdialog.cpp" line="74"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../src/settingsdialog.cpp" line="91"/>
        <source>Start automatically with Windows</source>
        <translation>Avvia automaticamente con Windows</translation>
    </message>
    <message>
        <location filename="../src/settingsdialog.cpp" line="108"/>
        <source>Open log folder</source>
        <translation>Apri cartella dei log</translation>
    </message>
</context>
</TS>
