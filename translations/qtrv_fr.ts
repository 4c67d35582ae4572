<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append every byte on the serial line to FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --log: a file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep no tune history (~/.local/share/qtrv/history.jsonl).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s colours: light, dark, or system to follow the desktop (the default).</source>
        <extracomment>Light, dark and system are the words --theme takes, which stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the window&apos;s words: %1. Without it, the desktop&apos;s language.</source>
        <extracomment>%1 the languages qtrv speaks (&quot;en, de, fr, ...&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>The value of --lang: a language&apos;s tag, such as de or pt_BR.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller
over a serial line (57600 baud, 8N1). With no options it opens its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--theme takes light, dark or system, not &apos;%1&apos;.</source>
        <extracomment>The mistake of a --theme with another word; %1 that word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControllerLink</name>
    <message>
        <source>Cannot open the port: %1.</source>
        <extracomment>Said instead of &quot;Cannot open port %1: %2.&quot; when the port&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s X11 support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display: DISPLAY and WAYLAND_DISPLAY are unset; start qtrv in a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>%1 the X11 display, such as :0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot reach the Wayland display %1</source>
        <extracomment>%1 the Wayland display&apos;s socket, such as wayland-0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Default loaded, save required.</source>
        <extracomment>Editing and saving.</extracomment>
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
        <extracomment>%1 the caption of the box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: QTRV already holds the settings from before the last save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: Save will send back %1.</source>
        <extracomment>%1 the changes, &quot;Acceleration %: 150 → 100&quot; and the like.</extracomment>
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
        <extracomment>%1 what the switch was.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accel Changed, save required.</source>
        <extracomment>What an edit leaves on the status line, one text a setting.</extracomment>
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
        <extracomment>Settings files. %1 the file&apos;s name, %2 why.</extracomment>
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
        <extracomment>%1 the caption of the box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Settings loaded from the history, save required.</source>
        <extracomment>The tune history. %1 why.</extracomment>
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
        <extracomment>The tune history&apos;s dialog.</extracomment>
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
        <source>same as the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (window %3)</source>
        <extracomment>The history&apos;s list: where an entry differs from the window. %1 the setting&apos;s caption, %2 its value in the entry, %3 in the window (&quot;Acceleration % 150 (window 120)&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <extracomment>In the window&apos;s place when its box holds no number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n damaged or foreign line(s) in the history were skipped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>%1; %2</source>
        <extracomment>An entry&apos;s &quot;What happened&quot;: %1 what it was (&quot;saved&quot;), %2 the sentence on what to check before riding.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <extracomment>The history list&apos;s column headings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs from the window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndicatorShape</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The link light&apos;s name for screen readers: %1 its name (&quot;Link state&quot;), %2 the state (&quot;connected&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Waiting for QTRV to respond... check your com port!</source>
        <extracomment>The link to the controller.</extracomment>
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
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1; nothing was changed.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <extracomment>%1 the port, %2 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open port %1: %2 (pid %3).</source>
        <extracomment>%1 the port, %2 why, %3 the process id of the program holding it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: type a port number, COMn or a device path.</source>
        <extracomment>%1 what was typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire log stopped: %1.</source>
        <extracomment>%1 why.</extracomment>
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
    <name>PortChooser</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A port&apos;s device: %1 its path, %2 the adapter&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <extracomment>A typed path and the device it leads to: %1 the path, %2 the device and its adapter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a port number, COMn or a device path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial device has this number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n more in the port box&apos;s tooltip)</source>
        <extracomment>%1 the first adapter&apos;s problem; %n how many more the port box&apos;s tooltip lists.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTRV</name>
    <message>
        <source>Calibrate G-Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link state</source>
        <extracomment>What screen readers call the red, yellow or green light beside Connect.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What screen readers call the status line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>Load settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not loaded: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings loaded, save required.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>The file dialogs&apos; filters, kept apart by &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not written: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings written.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TuneRecorder</name>
    <message>
        <source>Saved and read back: QTRV holds the new settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read back differs: %1 is %2, not %3.</source>
        <extracomment>%1 the setting&apos;s caption, %2 what QTRV holds, %3 what was saved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read back after Save</source>
        <extracomment>A checkable menu item: after each Save, QTRV&apos;s settings are read and compared.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved, but QTRV did not answer the read-back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tuning Utility V2.0</source>
        <extracomment>The window&apos;s own controls, which the page shows too.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: %1</source>
        <extracomment>%1 the support&apos;s address.</extracomment>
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
        <extracomment>The indicator as a screen reader reads it. %1 the link&apos;s state, one of the three below.</extracomment>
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
        <extracomment>What a screen reader says of a setting the controller does not hold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, changed from %3, not saved</source>
        <extracomment>A switch button&apos;s name while its change is unsent: %1 its caption, %2 its word now, %3 the word it had (&quot;TPS Reverse, changed from Normal, not saved&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load settings file...</source>
        <extracomment>The context menu.</extracomment>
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
        <extracomment>The question before unsent changes are dropped: its buttons, &amp; before the access key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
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
</context>
<context>
    <name>qtrv</name>
    <message>
        <source>qtrv: cannot open the wire log %1: %2</source>
        <extracomment>%1 the file given with --log, %2 why it cannot be opened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qtrv: no translation for %1; English is used.</source>
        <extracomment>%1 the language asked for with --lang.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
