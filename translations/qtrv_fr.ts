<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Editing</name>
    <message>
        <source>Default loaded, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save was successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save did not go out: the port did not take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save not sent: %1 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: QTRV already holds the settings from before the last save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: Save will send back %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before disconnecting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed from %1, not saved: check it before riding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accel Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decel Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFB Threshold Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebrake Changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-Sensor changed, save required.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Settings loaded from %1, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not loaded from %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not written: the boxes do not make a save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not written: %1 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Settings loaded from the history, save required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History not kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest first. Each entry gives its time, what happened, the device and the settings in which it differs from the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;all devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load into window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s settings into the window, marked unsent. Nothing is sent until Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damaged or foreign line(s) in the history were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same as the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (window %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Waiting for QTRV to respond... check your com port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parmeters Received from Controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power, then Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to QTRV lost at port %1. Check the cable and power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open port %1: %2 (pid %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: type a port number, COMn or a device path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire log stopped: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Serial ports need a secure page: open it from https, from localhost or as the file itself, in Chrome, Edge, Chromium or Chrome on Android, or use the desktop program qtrv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This browser cannot reach serial ports (Web Serial) nor USB adapters (WebUSB): use Chrome, Edge or Chromium, Chrome on Android, or the desktop program qtrv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No adapter was chosen: press Connect or Com Port and pick one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>busy, another program or browser tab holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program or the system&apos;s own driver holds it: use Web Serial or the desktop program qtrv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the adapter is not plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the adapter refused request %1</source>
        <extracomment>%1 the request&apos;s number, &quot;0x20&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this browser keeps no data for pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth serial module (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service %1</source>
        <extracomment>%1 a Bluetooth service&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial port (no USB ids)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB serial: %1 (USB %2)</source>
        <extracomment>%1 the maker and chip, &quot;FTDI FT232R&quot;; %2 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB serial (USB %1)</source>
        <extracomment>%1 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port (Web Serial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB adapter (direct)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export tune history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import tune history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune history written to %1.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries, %2 damaged or foreign line(s) skipped.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken, %2 the lines left out.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tuning Utility V2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for QTRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed, not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, changed from %3, not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load settings file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
