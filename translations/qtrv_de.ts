<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Append every byte on the serial line to FILE.</source>
        <translation>Hängt jedes Byte auf der seriellen Leitung an FILE an.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --log: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Keep no tune history (~/.local/share/qtrv/history.jsonl).</source>
        <translation>Führt keinen Tuning-Verlauf (~/.local/share/qtrv/history.jsonl).</translation>
    </message>
    <message>
        <source>The window&apos;s colours: light, dark, or system to follow the desktop (the default).</source>
        <extracomment>Light, dark and system are the words --theme takes, which stay as they are.</extracomment>
        <translation>Die Farben des Fensters: light, dark oder system, um dem Desktop zu folgen (Standard).</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words: %1. Without it, the desktop&apos;s language.</source>
        <extracomment>%1 the languages qtrv speaks (&quot;en, de, fr, ...&quot;).</extracomment>
        <translation>Die Sprache der Texte im Fenster: %1. Ohne Angabe die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>The value of --lang: a language&apos;s tag, such as de or pt_BR.</extracomment>
        <translation>LANG</translation>
    </message>
    <message>
        <source>QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller
over a serial line (57600 baud, 8N1). With no options it opens its window.</source>
        <translation>QTRV-Tuning-Programm: liest, bearbeitet und speichert die Einstellungen eines QTRV-Fahrzeug-Controllers
über eine serielle Leitung (57600 Baud, 8N1). Ohne Optionen öffnet es sein Fenster.</translation>
    </message>
    <message>
        <source>--theme takes light, dark or system, not &apos;%1&apos;.</source>
        <extracomment>The mistake of a --theme with another word; %1 that word.</extracomment>
        <translation>--theme nimmt light, dark oder system an, nicht „%1“.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</source>
        <translation>Die Optionen von Qt werden ebenfalls angenommen: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</translation>
    </message>
</context>
<context>
    <name>ControllerLink</name>
    <message>
        <source>Cannot open the port: %1.</source>
        <extracomment>Said instead of &quot;Cannot open port %1: %2.&quot; when the port&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Port kann nicht geöffnet werden: %1.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s X11 support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>Die X11-Unterstützung von Qt fehlt: %1</translation>
    </message>
    <message>
        <source>no display: DISPLAY and WAYLAND_DISPLAY are unset; start qtrv in a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>kein Display: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt; qtrv in einer Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>%1 the X11 display, such as :0.</extracomment>
        <translation>Display %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>dies ist eine Wayland-Sitzung, und die Wayland-Unterstützung von Qt fehlt: %1</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display %1</source>
        <extracomment>%1 the Wayland display&apos;s socket, such as wayland-0.</extracomment>
        <translation>Wayland-Display %1 ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Default loaded, save required.</source>
        <extracomment>Editing and saving.</extracomment>
        <translation>Standardwerte geladen, Speichern nötig.</translation>
    </message>
    <message>
        <source>Save was successful!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Save did not go out: the port did not take it.</source>
        <translation>Werte nicht gesendet: Der Port hat sie nicht angenommen.</translation>
    </message>
    <message>
        <source>Save not sent: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Werte nicht gesendet: %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Undo: QTRV already holds the settings from before the last save.</source>
        <translation>Rückgängig: QTRV hat schon die Werte vor dem letzten Speichern.</translation>
    </message>
    <message>
        <source>Undo: Save will send back %1.</source>
        <extracomment>%1 the changes, &quot;Acceleration %: 150 → 100&quot; and the like.</extracomment>
        <translation>Rückgängig: „Speichern“ sendet wieder %1.</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before disconnecting?</source>
        <translation>Geänderte Einstellungen vor dem Trennen in QTRV speichern?</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before closing?</source>
        <translation>Geänderte Einstellungen vor dem Schließen in QTRV speichern?</translation>
    </message>
    <message>
        <source>Changed from %1, not saved: check it before riding.</source>
        <extracomment>%1 what the switch was.</extracomment>
        <translation>Geändert von %1, nicht gespeichert: vor der Fahrt prüfen.</translation>
    </message>
    <message>
        <source>Accel Changed, save required.</source>
        <extracomment>What an edit leaves on the status line, one text a setting.</extracomment>
        <translation>Beschleunigung geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>Decel Changed, save required.</source>
        <translation>Verzögerung geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>Turning Changed, save required.</source>
        <translation>Kurvenfahrt geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>Maximum Changed, save required.</source>
        <translation>Max. Leistung geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>Minimum Changed, save required.</source>
        <translation>Min. Leistung geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>LFB Threshold Changed, save required.</source>
        <translation>LFB-Schwelle geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>TPS Changed, save required.</source>
        <translation>TPS geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>Ebrake Changed, save required.</source>
        <translation>E-Bremse geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>G-Sensor changed, save required.</source>
        <translation>G-Sensor geändert, Speichern nötig.</translation>
    </message>
    <message>
        <source>Save was successful! QTRV holds the values sent.</source>
        <extracomment>qtrvctl write --verify: the settings read back are those sent.</extracomment>
        <translation>Erfolgreich gespeichert! QTRV hat die gesendeten Werte.</translation>
    </message>
    <message>
        <source>%1 %2 → %3: check it before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 a switch&apos;s caption, %2 its word before the save, %3 its word after it (&quot;TPS Normal → Reverse: check it before riding.&quot;).</extracomment>
        <translation>Vor Fahrt prüfen: %1 %2 → %3.</translation>
    </message>
    <message>
        <source>Check the new %1 and %2 before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 and %2 the captions of the two switches changed.</extracomment>
        <translation>Vor Fahrt prüfen: %1 und %2 neu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not a number)</source>
        <extracomment>What a setting&apos;s box held where it held no number. What was typed in a box that holds no number: %1 the box&apos;s text.</extracomment>
        <translation>„%1“ (keine Zahl)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>One unsent change: %1 the setting&apos;s caption, %2 what QTRV holds, %3 what Save would send (&quot;Acceleration %: 100 → 150&quot;).</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Settings loaded from %1, save required.</source>
        <extracomment>Settings files. %1 the file&apos;s name, %2 why.</extracomment>
        <translation>Einstellungen aus %1 geladen, Speichern nötig.</translation>
    </message>
    <message>
        <source>Settings not loaded from %1: %2.</source>
        <translation>Einstellungen nicht aus %1 geladen: %2.</translation>
    </message>
    <message>
        <source>Settings written to %1.</source>
        <translation>Einstellungen in %1 geschrieben.</translation>
    </message>
    <message>
        <source>Settings not written to %1: %2.</source>
        <translation>Einstellungen nicht in %1 geschrieben: %2.</translation>
    </message>
    <message>
        <source>Settings not written: the boxes do not make a save.</source>
        <translation>Einstellungen nicht geschrieben: Die Feldwerte sind ungültig.</translation>
    </message>
    <message>
        <source>Settings not written: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Einstellungen nicht geschrieben: %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 (QTRV reports %2, Save would send %3)</source>
        <extracomment>A setting a save would change that was not asked for: %1 its key, %2 what QTRV reports, %3 what Save would send (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;).</extracomment>
        <translation>%1 (QTRV meldet %2, „Speichern“ würde %3 senden)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Why a settings file was not loaded: %1 the system&apos;s reason.</extracomment>
        <translation>nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>too large (over %1 KiB)</source>
        <translation>zu groß (über %1 KiB)</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <extracomment>%1 the line, %2 the column (in characters), %3 the JSON parser&apos;s own reason, in English.</extracomment>
        <translation>kein gültiges JSON in Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>a settings file holds one JSON object { ... }</source>
        <translation>eine Einstellungsdatei enthält ein JSON-Objekt { ... }</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>der Schlüssel %1 kommt doppelt vor</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <extracomment>%1 the quoted key, %2 the number given, %3 and %4 the lowest and highest it may be.</extracomment>
        <translation>%1 ist %2, außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 muss eine Zahl sein</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <extracomment>%1 the quoted key; true and false are the file&apos;s own words.</extracomment>
        <translation>%1 muss true oder false sein</translation>
    </message>
    <message>
        <source>%1 must be a number, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given.</extracomment>
        <translation>%1 muss eine Zahl sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given; true and false are the words an assignment takes.</extracomment>
        <translation>%1 muss true oder false sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <extracomment>%1 the quoted key &quot;format&quot;, %2 the only format read, quoted.</extracomment>
        <translation>%1 muss %2 sein</translation>
    </message>
    <message>
        <source>%1 must be %2 (other versions are not known)</source>
        <extracomment>%1 the quoted key &quot;version&quot;, %2 the only version read.</extracomment>
        <translation>%1 muss %2 sein (andere Versionen sind unbekannt)</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Settings loaded from the history, save required.</source>
        <extracomment>The tune history. %1 why.</extracomment>
        <translation>Einstellungen aus dem Verlauf geladen, Speichern nötig.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>History not kept: %1.</source>
        <translation>Verlauf nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Tune history</source>
        <extracomment>The tune history&apos;s dialog.</extracomment>
        <translation>Tuning-Verlauf</translation>
    </message>
    <message>
        <source>Newest first. Each entry gives its time, what happened, the device and the settings in which it differs from the window.</source>
        <translation>Neueste zuerst. Jeder Eintrag zeigt Zeit, Ereignis, Gerät und die Einstellungen, die von den Werten im Fenster abweichen.</translation>
    </message>
    <message>
        <source>Show &amp;all devices</source>
        <translation>&amp;Alle Geräte anzeigen</translation>
    </message>
    <message>
        <source>&amp;Load into window</source>
        <translation>Ins Fenster &amp;laden</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s settings into the window, marked unsent. Nothing is sent until Save.</source>
        <translation>Übernimmt die Einstellungen des gewählten Eintrags ins Fenster, als nicht gesendet markiert. Gesendet wird erst mit „Speichern“.</translation>
    </message>
    <message>
        <source>same as the window</source>
        <translation>wie im Fenster</translation>
    </message>
    <message>
        <source>%1 %2 (window %3)</source>
        <extracomment>The history&apos;s list: where an entry differs from the window. %1 the setting&apos;s caption, %2 its value in the entry, %3 in the window (&quot;Acceleration % 150 (window 120)&quot;).</extracomment>
        <translation>%1 %2 (Fenster %3)</translation>
    </message>
    <message>
        <source>not a number</source>
        <extracomment>A setting&apos;s value where its box holds no number (the history&apos;s list, the unsent changes).</extracomment>
        <translation>keine Zahl</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged or foreign line(s) in the history were skipped.</source>
        <translation>
            <numerusform>%n beschädigte oder fremde Zeile im Verlauf übersprungen.</numerusform>
            <numerusform>%n beschädigte oder fremde Zeilen im Verlauf übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>An entry&apos;s &quot;What happened&quot;: %1 what it was (&quot;saved&quot;), %2 the sentence on what to check before riding.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>%1 a file or folder of the tune history, %2 why.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why the history&apos;s folder cannot be written.</extracomment>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>read from QTRV</source>
        <extracomment>A history entry&apos;s kind: a report taken in.</extracomment>
        <translation>von QTRV gelesen</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>A history entry&apos;s kind: a save that went out.</extracomment>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>read back</source>
        <extracomment>A history entry&apos;s kind: the report read after a save to check it.</extracomment>
        <translation>zurückgelesen</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>Why a reference to the history cannot be resolved: %1 why the history cannot be read.</extracomment>
        <translation>der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the history holds no save to %1</source>
        <extracomment>%1 the device.</extracomment>
        <translation>der Verlauf enthält kein Speichern auf %1</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n entries for %1, not %2</source>
        <extracomment>%n the device&apos;s entries, %1 the device, %2 the reference asked for (&quot;@7&quot;).</extracomment>
        <translation>
            <numerusform>der Verlauf enthält %n Eintrag für %1, nicht %2</numerusform>
            <numerusform>der Verlauf enthält %n Einträge für %1, nicht %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Time (UTC)</source>
        <extracomment>The history list&apos;s column headings.</extracomment>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Differs from the window</source>
        <translation>Abweichung vom Fenster</translation>
    </message>
</context>
<context>
    <name>IndicatorShape</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The link light&apos;s name for screen readers: %1 its name (&quot;Link state&quot;), %2 the state (&quot;connected&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Waiting for QTRV to respond... check your com port!</source>
        <extracomment>The link to the controller.</extracomment>
        <translation>Warte auf Antwort von QTRV... COM-Port prüfen!</translation>
    </message>
    <message>
        <source>Parmeters Received from Controller.</source>
        <translation>Parameter vom Controller empfangen.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Getrennt.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power, then Connect.</source>
        <translation>Verbindung zu QTRV verloren. Kabel und Strom prüfen, dann Verbinden.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer; nothing was changed.</source>
        <translation>Antwort von QTRV nicht lesbar; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <extracomment>%1 the port, %2 why.</extracomment>
        <translation>Port %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2 (pid %3).</source>
        <extracomment>%1 the port, %2 why, %3 the process id of the program holding it.</extracomment>
        <translation>Port %1 kann nicht geöffnet werden: %2 (PID %3).</translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: type a port number, COMn or a device path.</source>
        <extracomment>%1 what was typed.</extracomment>
        <translation>Port „%1“ nicht geöffnet: Portnummer, COMn oder Gerätepfad eingeben.</translation>
    </message>
    <message>
        <source>Wire log stopped: %1.</source>
        <extracomment>%1 why.</extracomment>
        <translation>Verbindungsprotokoll beendet: %1.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Verbindung zu QTRV verloren. Kabel und Strom an Port %1 prüfen.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. Nothing was changed.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Antwort von QTRV an Port %1 nicht lesbar. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>it is free</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>er ist frei</translation>
    </message>
    <message>
        <source>the device is missing</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>das Gerät fehlt</translation>
    </message>
    <message>
        <source>it is not a serial port</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>er ist kein serieller Port</translation>
    </message>
    <message>
        <source>no serial hardware behind it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>keine serielle Hardware dahinter</translation>
    </message>
    <message>
        <source>permission denied (join the dialout group)</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>Zugriff verweigert (der Gruppe dialout beitreten)</translation>
    </message>
    <message>
        <source>busy, another program holds it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>belegt, ein anderes Programm nutzt ihn</translation>
    </message>
    <message>
        <source>Windows lists it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>Windows führt ihn auf</translation>
    </message>
    <message>
        <source>it is open already</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>er ist bereits geöffnet</translation>
    </message>
    <message>
        <source>no device has that number</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>kein Gerät hat diese Nummer</translation>
    </message>
    <message>
        <source>it could not be locked, it may be in use</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>er ließ sich nicht sperren, vielleicht wird er benutzt</translation>
    </message>
    <message>
        <source>it does not take the line settings</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>er nimmt die Schnittstellenparameter nicht an</translation>
    </message>
    <message>
        <source>the system would not open it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>das System verweigert das Öffnen</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Serial ports need a secure page: open it from https, from localhost or as the file itself, in Chrome, Edge, Chromium or Chrome on Android, or use the desktop program qtrv.</source>
        <translation>Serielle Ports brauchen eine sichere Seite: Seite über https, von localhost oder direkt als Datei öffnen, in Chrome, Edge, Chromium oder Chrome für Android, oder das Desktop-Programm qtrv verwenden.</translation>
    </message>
    <message>
        <source>This browser cannot reach serial ports (Web Serial) nor USB adapters (WebUSB): use Chrome, Edge or Chromium, Chrome on Android, or the desktop program qtrv.</source>
        <translation>Dieser Browser kann weder auf serielle Ports (Web Serial) noch auf USB-Adapter (WebUSB) zugreifen: Chrome, Edge oder Chromium, Chrome für Android oder das Desktop-Programm qtrv verwenden.</translation>
    </message>
    <message>
        <source>No adapter was chosen: press Connect or Com Port and pick one.</source>
        <translation>Kein Adapter gewählt: „Verbinden“ oder „COM-Port“ drücken und einen auswählen.</translation>
    </message>
    <message>
        <source>busy, another program or browser tab holds it</source>
        <translation>belegt, ein anderes Programm oder ein anderer Browser-Tab nutzt ihn</translation>
    </message>
    <message>
        <source>another program or the system&apos;s own driver holds it: use Web Serial or the desktop program qtrv</source>
        <translation>ein anderes Programm oder der Systemtreiber nutzt ihn: Web Serial oder das Desktop-Programm qtrv verwenden</translation>
    </message>
    <message>
        <source>the adapter is not plugged in</source>
        <translation>der Adapter ist nicht eingesteckt</translation>
    </message>
    <message>
        <source>the adapter refused request %1</source>
        <extracomment>%1 the request&apos;s number, &quot;0x20&quot;.</extracomment>
        <translation>der Adapter hat Anfrage %1 abgelehnt</translation>
    </message>
    <message>
        <source>this browser keeps no data for pages</source>
        <translation>dieser Browser speichert keine Daten für Webseiten</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Bluetooth serial module (%1)</source>
        <translation>Serielles Bluetooth-Modul (%1)</translation>
    </message>
    <message>
        <source>Serial Port Profile</source>
        <translation>Serial Port Profile</translation>
    </message>
    <message>
        <source>service %1</source>
        <extracomment>%1 a Bluetooth service&apos;s number.</extracomment>
        <translation>Dienst %1</translation>
    </message>
    <message>
        <source>serial port (no USB ids)</source>
        <translation>serieller Port (ohne USB-IDs)</translation>
    </message>
    <message>
        <source>USB serial: %1 (USB %2)</source>
        <extracomment>%1 the maker and chip, &quot;FTDI FT232R&quot;; %2 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB-Seriell-Adapter: %1 (USB %2)</translation>
    </message>
    <message>
        <source>USB serial (USB %1)</source>
        <extracomment>%1 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB-Seriell-Adapter (USB %1)</translation>
    </message>
    <message>
        <source>Serial port (Web Serial)</source>
        <translation>Serieller Port (Web Serial)</translation>
    </message>
    <message>
        <source>USB adapter (direct)</source>
        <translation>USB-Adapter (direkt)</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Export tune history...</source>
        <translation>Tuning-Verlauf exportieren...</translation>
    </message>
    <message>
        <source>Import tune history...</source>
        <translation>Tuning-Verlauf importieren...</translation>
    </message>
    <message>
        <source>Tune history written to %1.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>Tuning-Verlauf in %1 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken.</extracomment>
        <translation>
            <numerusform>Tuning-Verlauf aus %1 übernommen: %n Eintrag.</numerusform>
            <numerusform>Tuning-Verlauf aus %1 übernommen: %n Einträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries, %2 damaged or foreign line(s) skipped.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken, %2 the lines left out.</extracomment>
        <translation>
            <numerusform>Tuning-Verlauf aus %1 übernommen: %n Eintrag, %2 beschädigte oder fremde Zeile(n) übersprungen.</numerusform>
            <numerusform>Tuning-Verlauf aus %1 übernommen: %n Einträge, %2 beschädigte oder fremde Zeile(n) übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>PortChooser</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A port&apos;s device: %1 its path, %2 the adapter&apos;s description.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No device at %1.</source>
        <translation>Kein Gerät unter %1.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <extracomment>A typed path and the device it leads to: %1 the path, %2 the device and its adapter.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Type a port number, COMn or a device path.</source>
        <translation>Portnummer, COMn oder Gerätepfad eingeben.</translation>
    </message>
    <message>
        <source>No serial device has this number.</source>
        <translation>Kein serielles Gerät hat diese Nummer.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n more in the port box&apos;s tooltip)</source>
        <extracomment>%1 the first adapter&apos;s problem; %n how many more the port box&apos;s tooltip lists.</extracomment>
        <translation>
            <numerusform>%1 (%n weiteres Problem im Tooltip des Port-Felds)</numerusform>
            <numerusform>%1 (%n weitere Probleme im Tooltip des Port-Felds)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Windows has not configured it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows hat ihn nicht konfiguriert (Fehlercode %1). Treiber im Geräte-Manager installieren oder wechseln</translation>
    </message>
    <message>
        <source>its driver may be damaged, or memory ran short (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>sein Treiber ist eventuell beschädigt, oder der Arbeitsspeicher reichte nicht aus (Fehlercode %1). Treiber neu installieren oder im Geräte-Manager wechseln</translation>
    </message>
    <message>
        <source>it cannot start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>er kann nicht starten (Fehlercode %1). Treiber im Geräte-Manager installieren oder wechseln</translation>
    </message>
    <message>
        <source>it finds no free resources (problem code %1). Change its driver, or free a resource in the BIOS</source>
        <translation>er findet keine freien Ressourcen (Fehlercode %1). Treiber wechseln oder im BIOS eine Ressource freigeben</translation>
    </message>
    <message>
        <source>it works only after a restart (problem code %1). Restart Windows</source>
        <translation>er funktioniert erst nach einem Neustart (Fehlercode %1). Windows neu starten</translation>
    </message>
    <message>
        <source>its driver must be installed again (problem code %1). Install its driver again in the Device Manager</source>
        <translation>sein Treiber muss neu installiert werden (Fehlercode %1). Treiber im Geräte-Manager neu installieren</translation>
    </message>
    <message>
        <source>its entry in the registry is damaged (problem code %1). Uninstall it in the Device Manager, then install its driver again</source>
        <translation>sein Eintrag in der Registrierung ist beschädigt (Fehlercode %1). Im Geräte-Manager deinstallieren, dann den Treiber neu installieren</translation>
    </message>
    <message>
        <source>Windows is removing it (problem code %1). Unplug it and plug it in again</source>
        <translation>Windows entfernt ihn gerade (Fehlercode %1). Abziehen und wieder einstecken</translation>
    </message>
    <message>
        <source>it is disabled (problem code %1). Enable it in the Device Manager</source>
        <translation>er ist deaktiviert (Fehlercode %1). Im Geräte-Manager aktivieren</translation>
    </message>
    <message>
        <source>it is not present or not working (problem code %1). Plug it in again, or install or change its driver in the Device Manager</source>
        <translation>er ist nicht vorhanden oder funktioniert nicht (Fehlercode %1). Neu einstecken oder Treiber im Geräte-Manager installieren oder wechseln</translation>
    </message>
    <message>
        <source>no driver is installed for it (problem code %1). Install its driver, from its maker or through the Device Manager</source>
        <translation>für ihn ist kein Treiber installiert (Fehlercode %1). Treiber vom Hersteller oder über den Geräte-Manager installieren</translation>
    </message>
    <message>
        <source>its firmware disabled it (problem code %1). Enable it in the BIOS or change its driver</source>
        <translation>seine Firmware hat ihn deaktiviert (Fehlercode %1). Im BIOS aktivieren oder Treiber wechseln</translation>
    </message>
    <message>
        <source>Windows cannot load its driver (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows kann seinen Treiber nicht laden (Fehlercode %1). Treiber im Geräte-Manager installieren oder wechseln</translation>
    </message>
    <message>
        <source>its driver&apos;s service is disabled (problem code %1). Install its driver again in the Device Manager</source>
        <translation>der Dienst seines Treibers ist deaktiviert (Fehlercode %1). Treiber im Geräte-Manager neu installieren</translation>
    </message>
    <message>
        <source>its driver failed to start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>sein Treiber konnte nicht starten (Fehlercode %1). Treiber im Geräte-Manager installieren oder wechseln</translation>
    </message>
    <message>
        <source>its driver is missing or damaged (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>sein Treiber fehlt oder ist beschädigt (Fehlercode %1). Treiber neu installieren oder im Geräte-Manager wechseln</translation>
    </message>
    <message>
        <source>its driver&apos;s entry in the registry is damaged (problem code %1). Install its driver again in the Device Manager</source>
        <translation>der Registrierungseintrag seines Treibers ist beschädigt (Fehlercode %1). Treiber im Geräte-Manager neu installieren</translation>
    </message>
    <message>
        <source>its driver loaded but found no device (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>sein Treiber wurde geladen, fand aber kein Gerät (Fehlercode %1). Treiber im Geräte-Manager installieren oder wechseln</translation>
    </message>
    <message>
        <source>Windows stopped it after it reported a fault (problem code %1). Unplug it and plug it in again; if that does not help, change its driver in the Device Manager</source>
        <translation>Windows hat ihn nach einer Fehlermeldung angehalten (Fehlercode %1). Abziehen und wieder einstecken; hilft das nicht, Treiber im Geräte-Manager wechseln</translation>
    </message>
    <message>
        <source>it is not plugged in (problem code %1). Plug it in</source>
        <translation>er ist nicht eingesteckt (Fehlercode %1). Einstecken</translation>
    </message>
    <message>
        <source>its driver is blocked as known to cause problems (problem code %1). Install a newer driver from its maker</source>
        <translation>sein Treiber ist gesperrt, da er bekanntermaßen Probleme verursacht (Fehlercode %1). Neueren Treiber vom Hersteller installieren</translation>
    </message>
    <message>
        <source>Windows cannot verify its driver&apos;s signature (problem code %1). Install a signed driver from its maker</source>
        <translation>Windows kann die Signatur seines Treibers nicht überprüfen (Fehlercode %1). Signierten Treiber vom Hersteller installieren</translation>
    </message>
    <message>
        <source>Windows reports a problem with it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows meldet ein Problem mit ihm (Fehlercode %1). Treiber im Geräte-Manager installieren oder wechseln</translation>
    </message>
    <message>
        <source>Serial adapter %1: %2.</source>
        <translation>Serieller Adapter %1: %2.</translation>
    </message>
    <message>
        <source>A serial adapter (%1): %2.</source>
        <translation>Ein serieller Adapter (%1): %2.</translation>
    </message>
    <message>
        <source>A serial adapter: %1.</source>
        <translation>Ein serieller Adapter: %1.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>QTRV</name>
    <message>
        <source>Link state</source>
        <extracomment>What screen readers call the red, yellow or green light beside Connect.</extracomment>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What screen readers call the status line.</extracomment>
        <translation>Statuszeile</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 = %2</source>
        <extracomment>A switch button: %1 the switch&apos;s caption, %2 its word now (&quot;TPS = Normal&quot;).</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Acceleration %</source>
        <extracomment>A setting&apos;s caption beside its box; % says it is a percentage.</extracomment>
        <translation>Beschl. %</translation>
    </message>
    <message>
        <source>Deceleration %</source>
        <translation>Verzögerung %</translation>
    </message>
    <message>
        <source>Turning %</source>
        <translation>Kurvenfahrt %</translation>
    </message>
    <message>
        <source>Max Output %</source>
        <translation>Max. Leist. %</translation>
    </message>
    <message>
        <source>Min Output %</source>
        <translation>Min. Leist. %</translation>
    </message>
    <message>
        <source>LFB Threshold %</source>
        <translation>LFB-Schw. %</translation>
    </message>
    <message>
        <source>TPS</source>
        <extracomment>The TPS direction switch; its words are Reverse and Normal.</extracomment>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ebrake Cut</source>
        <extracomment>The e-brake cut switch; its words are Off (the cut switched off) and On.</extracomment>
        <translation>Ebrake Cut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Calibrate G-Sensor</source>
        <extracomment>The G-sensor calibration request; its words are requested and not requested.</extracomment>
        <translation>G-Sensor kalibr.</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>angefordert</translation>
    </message>
    <message>
        <source>not requested</source>
        <translation>nicht angefordert</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>Load settings file</source>
        <translation>Einstellungsdatei laden</translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation>Einstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Settings not loaded: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Einstellungen nicht geladen: %1.</translation>
    </message>
    <message>
        <source>Settings loaded, save required.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Einstellungen geladen, Speichern nötig.</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>The file dialogs&apos; filters, kept apart by &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Einstellungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Settings not written: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Einstellungen nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>Settings written.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Einstellungen geschrieben.</translation>
    </message>
</context>
<context>
    <name>TuneRecorder</name>
    <message>
        <source>Saved and read back: QTRV holds the new settings.</source>
        <translation>Gespeichert und zurückgelesen: QTRV hat die neuen Einstellungen.</translation>
    </message>
    <message>
        <source>Read back differs: %1 is %2, not %3.</source>
        <extracomment>%1 the setting&apos;s caption, %2 what QTRV holds, %3 what was saved.</extracomment>
        <translation>Abweichung beim Zurücklesen: %1 ist %2, nicht %3.</translation>
    </message>
    <message>
        <source>Read back after Save</source>
        <extracomment>A checkable menu item: after each Save, QTRV&apos;s settings are read and compared.</extracomment>
        <translation>Nach Speichern zurücklesen</translation>
    </message>
    <message>
        <source>Saved, but QTRV did not answer the read-back.</source>
        <translation>Gespeichert, aber QTRV hat beim Zurücklesen nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tuning Utility V2.0</source>
        <extracomment>The window&apos;s own controls, which the page shows too.</extracomment>
        <translation>Tuning-Programm V2.0</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <extracomment>%1 the support&apos;s address.</extracomment>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Link state: %1</source>
        <extracomment>The indicator as a screen reader reads it. %1 the link&apos;s state, one of the three below.</extracomment>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>getrennt</translation>
    </message>
    <message>
        <source>waiting for QTRV</source>
        <translation>warte auf QTRV</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>changed, not saved</source>
        <extracomment>What a screen reader says of a setting the controller does not hold.</extracomment>
        <translation>geändert, nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 %2, changed from %3, not saved</source>
        <extracomment>A switch button&apos;s name while its change is unsent: %1 its caption, %2 its word now, %3 the word it had (&quot;TPS Reverse, changed from Normal, not saved&quot;).</extracomment>
        <translation>%1 %2, geändert von %3, nicht gespeichert</translation>
    </message>
    <message>
        <source>Load settings file...</source>
        <extracomment>The context menu.</extracomment>
        <translation>Einstellungsdatei laden...</translation>
    </message>
    <message>
        <source>Save settings to file...</source>
        <translation>Einstellungen in Datei speichern...</translation>
    </message>
    <message>
        <source>Tune history...</source>
        <translation>Tuning-Verlauf...</translation>
    </message>
    <message>
        <source>Undo last save</source>
        <translation>Letztes Speichern rückgängig</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The question before unsent changes are dropped: its buttons, &amp; before the access key.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>qtrv</name>
    <message>
        <source>qtrv: cannot open the wire log %1: %2</source>
        <extracomment>%1 the file given with --log, %2 why it cannot be opened.</extracomment>
        <translation>qtrv: Verbindungsprotokoll %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>qtrv: no translation for %1; English is used.</source>
        <extracomment>%1 the language asked for with --lang.</extracomment>
        <translation>qtrv: keine Übersetzung für %1; Englisch wird verwendet.</translation>
    </message>
</context>
<context>
    <name>qtrvctl</name>
    <message>
        <source>Usage:
    qtrvctl ports [--json]
    qtrvctl read  [--port P] [--timeout SECONDS] [--json]
    qtrvctl write [--port P] [--timeout SECONDS] [--verify] (FILE | - | @N | KEY=VALUE)...
    qtrvctl history [--device D] [-n N] [--json]
    qtrvctl diff  [--port P] [--timeout SECONDS] A B
</source>
        <extracomment>The synopsis of qtrvctl --help. Keep the command names, the options and the signs ([ ] ( | ) ...) as they are; FILE, P, SECONDS, N and D may be translated when the list of options translates them alike.</extracomment>
        <translation>Aufruf:
    qtrvctl ports [--json]
    qtrvctl read  [--port P] [--timeout SECONDS] [--json]
    qtrvctl write [--port P] [--timeout SECONDS] [--verify] (FILE | - | @N | KEY=VALUE)...
    qtrvctl history [--device D] [-n N] [--json]
    qtrvctl diff  [--port P] [--timeout SECONDS] A B
</translation>
    </message>
    <message>
        <source>Reads and writes the settings of a QTRV controller on a serial line.
</source>
        <translation>Liest und schreibt die Einstellungen eines QTRV-Controllers über eine serielle Leitung.
</translation>
    </message>
    <message>
        <source>  ports             list the serial ports by number, with device and state
  read              print the controller&apos;s nine settings
  write             lay settings files (- for standard input), history entries and
                    KEY=VALUE assignments over the controller&apos;s settings and save them
  history           list the tune history, newest first: every tune read, saved or
                    read back, with its reference @N (@1 the device&apos;s newest)
  diff A B          compare two tunes key by key; A and B are each a FILE, -, @N,
                    @before-last-save or controller (read now); exit status 0 equal,
                    1 different, 2 bad input; a change from A to B of tps_reverse,
                    or of ebrake_cut_off to true (cut off), is marked (check before
                    riding)
  --port P          a port number, COMn or a device path (default: the lowest port
                    that can be opened)
  --timeout SECONDS how long to wait for the controller&apos;s report (default 2)
  --json            print JSON: a settings file for read, an array for ports and
                    history
  --verify          read the settings back after writing and compare them
  --log FILE        (read, write, diff) append every byte on the serial line to FILE
  --no-history      (read, write, diff) record nothing in the tune history
  --device D        (history) only this device: as listed, or a port as for --port
  -n N              (history) the N newest entries only
  --version         print the version
</source>
        <extracomment>The commands and options of qtrvctl --help, one a line with its explanation from the 21st column on. Keep the command names and the options as they are.</extracomment>
        <translation>  ports             serielle Ports nach Nummer auflisten, mit Gerät und Status
  read              die neun Einstellungen des Controllers ausgeben
  write             Einstellungsdateien (- für Standardeingabe), Verlaufseinträge und
                    KEY=VALUE-Zuweisungen über die Controller-Werte legen und speichern
  history           den Tuning-Verlauf auflisten, neueste zuerst: jedes gelesene, gespeicherte
                    oder zurückgelesene Tuning, mit Referenz @N (@1 = neuestes des Geräts)
  diff A B          zwei Tunings Schlüssel für Schlüssel vergleichen; A und B je FILE, -, @N,
                    @before-last-save oder controller (jetzt gelesen); Exit-Status 0 gleich,
                    1 verschieden, 2 ungültige Eingabe; wird von A nach B tps_reverse geändert
                    oder ebrake_cut_off auf true gesetzt (Abschaltung aus), wird das markiert
                    (vor der Fahrt prüfen)
  --port P          Portnummer, COMn oder Gerätepfad (Standard: der niedrigste Port,
                    der sich öffnen lässt)
  --timeout SECONDS wie lange auf den Bericht des Controllers gewartet wird (Standard 2)
  --json            JSON ausgeben: eine Einstellungsdatei bei read, ein Array bei ports und
                    history
  --verify          die Einstellungen nach dem Schreiben zurücklesen und vergleichen
  --log FILE        (read, write, diff) jedes Byte auf der seriellen Leitung an FILE anhängen
  --no-history      (read, write, diff) nichts im Tuning-Verlauf festhalten
  --device D        (history) nur dieses Gerät: wie aufgelistet oder ein Port wie bei --port
  -n N              (history) nur die N neuesten Einträge
  --version         die Version ausgeben
</translation>
    </message>
    <message>
        <source>  --lang LANG       (before the command) the language of the messages and the
                    help: %1
                    (default: the system&apos;s language)
</source>
        <extracomment>In qtrvctl --help, after --version. %1 lists the languages: en, de, fr, ...</extracomment>
        <translation>  --lang LANG       (vor dem Befehl) die Sprache der Meldungen und der
                    Hilfe: %1
                    (Standard: die Sprache des Systems)
</translation>
    </message>
    <message>
        <source>Keys: acceleration, deceleration, turning (0 to 200), max_output, min_output,
lfb_threshold (0 to 100), tps_reverse, ebrake_cut_off, calibrate_g (true or false).
@N is the N-th newest history entry of the port&apos;s device; @before-last-save is what
it held before its newest save, so write --verify @before-last-save undoes a save.
The history is $XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl).
</source>
        <extracomment>In qtrvctl --help. Keep the keys, true, false, @N, @before-last-save, write --verify and the paths as they are.</extracomment>
        <translation>Schlüssel: acceleration, deceleration, turning (0 bis 200), max_output, min_output,
lfb_threshold (0 bis 100), tps_reverse, ebrake_cut_off, calibrate_g (true oder false).
@N ist der N-te Verlaufseintrag (vom neuesten an) des Geräts am Port; @before-last-save ist,
was es vor seinem letzten Speichern hatte: write --verify @before-last-save macht dieses Speichern rückgängig.
Der Verlauf liegt in $XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl).
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 2 bad usage or input, 3 port cannot be opened, 4 no report
(or one a write would change unasked), 5 verify found a difference, 6 link lost,
7 the output could not be written. See qtrvctl(1).
</source>
        <translation>Exit-Status: 0 erledigt, 2 falscher Aufruf oder ungültige Eingabe, 3 Port nicht zu öffnen, 4 kein Bericht
(oder einer, den write ungefragt ändern würde), 5 verify fand einen Unterschied, 6 Verbindung verloren,
7 die Ausgabe konnte nicht geschrieben werden. Siehe qtrvctl(1).
</translation>
    </message>
    <message>
        <source>%1 See qtrvctl --help.</source>
        <extracomment>%1 says what was wrong with the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Siehe qtrvctl --help.</translation>
    </message>
    <message>
        <source>--%1 is given twice; give it once.</source>
        <extracomment>%1 an option&apos;s name: port, timeout or log.</extracomment>
        <translation>--%1 wurde zweimal angegeben; nur einmal angeben.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot; (see qtrvctl --help).</source>
        <translation>Unerwartetes Argument „%1“ (siehe qtrvctl --help).</translation>
    </message>
    <message>
        <source>--timeout takes seconds: a number above 0, at most %1.</source>
        <translation>--timeout erwartet Sekunden: eine Zahl über 0, höchstens %1.</translation>
    </message>
    <message>
        <source>-n takes a whole number of entries above 0.</source>
        <translation>-n erwartet eine ganze Zahl von Einträgen über 0.</translation>
    </message>
    <message>
        <source>Could not write the output: %1</source>
        <extracomment>%1 the system&apos;s reason: &quot;No space left on device&quot;.</extracomment>
        <translation>Die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot open the wire log %1: %2</source>
        <extracomment>%1 the file&apos;s name, %2 why.</extracomment>
        <translation>Verbindungsprotokoll %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No serial port can be opened now; give one with --port (see qtrvctl ports).</source>
        <translation>Derzeit lässt sich kein serieller Port öffnen; einen mit --port angeben (siehe qtrvctl ports).</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! The save went out but was not verified.</source>
        <extracomment>%1 the port, %2 the seconds waited: &quot;2&quot; or &quot;0.5&quot;.</extracomment>
        <translation>Keine Antwort von QTRV an Port %1 innerhalb von %2 s... COM-Port prüfen! Die Werte wurden gesendet, aber nicht überprüft.</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! Nothing was changed.</source>
        <translation>Keine Antwort von QTRV an Port %1 innerhalb von %2 s... COM-Port prüfen! Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Antwort von QTRV an Port %1 nicht lesbar. Die Werte wurden gesendet, aber nicht überprüft.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. The save went out but was not verified.</source>
        <extracomment>%1 the signal&apos;s number, %2 the port.</extracomment>
        <translation>Durch Signal %1 beendet; Port %2 wurde geschlossen. Die Werte wurden gesendet, aber nicht überprüft.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. Nothing was changed.</source>
        <translation>Durch Signal %1 beendet; Port %2 wurde geschlossen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Verbindung zu QTRV verloren. Kabel und Strom an Port %1 prüfen. Die Werte wurden gesendet, aber nicht überprüft.</translation>
    </message>
    <message>
        <source>(not given)</source>
        <extracomment>In qtrvctl diff&apos;s lines, in place of the value of a key a tune does not give.</extracomment>
        <translation>(nicht angegeben)</translation>
    </message>
    <message>
        <source>diff compares two sources: FILE, -, @N, @before-last-save or controller (see qtrvctl --help).</source>
        <extracomment>Keep FILE, -, @N, @before-last-save and controller as they are.</extracomment>
        <translation>diff vergleicht zwei Quellen: FILE, -, @N, @before-last-save oder controller (siehe qtrvctl --help).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the file or history reference, %2 what is wrong with it.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>(check before riding)</source>
        <extracomment>Marks a line of qtrvctl diff: the change is to be checked before riding.</extracomment>
        <translation>(vor der Fahrt prüfen)</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2.</source>
        <extracomment>%1 the history file, %2 why.</extracomment>
        <translation>Der Verlauf %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>@%1  %2  %3  port %4  %5 (%6)  %7</source>
        <extracomment>A line of qtrvctl history: @%1 the reference, %2 the time, %3 the device, %4 the port number, %5 read, saved or read back, %6 the program, %7 the settings. Keep the two spaces between the columns.</extracomment>
        <translation>@%1  %2  %3  Port %4  %5 (%6)  %7</translation>
    </message>
    <message>
        <source>--lang takes a language: %1.</source>
        <extracomment>%1 lists the languages: en, de, fr, ...</extracomment>
        <translation>--lang erwartet eine Sprache: %1.</translation>
    </message>
    <message>
        <source>There are no texts in &quot;%1&quot;; English is used (languages: %2).</source>
        <extracomment>%1 the language asked for, %2 lists those there are: en, de, fr, ...</extracomment>
        <translation>Für „%1“ gibt es keine Texte; Englisch wird verwendet (Sprachen: %2).</translation>
    </message>
    <message>
        <source>A command is needed: ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Ein Befehl wird benötigt: ports, read, write, history oder diff (siehe qtrvctl --help).</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;: use ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Unbekannter Befehl „%1“: ports, read, write, history oder diff verwenden (siehe qtrvctl --help).</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>frei</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>belegt</translation>
    </message>
    <message>
        <source>no permission</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>kein Terminal</translation>
    </message>
    <message>
        <source>no hardware</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>keine Hardware</translation>
    </message>
    <message>
        <source>listed</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>gelistet</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>In qtrvctl ports: %1 the state (&quot;busy&quot;), %2 the process id of the program holding it.</extracomment>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>driver problem: %1</source>
        <extracomment>In qtrvctl ports, the state of an adapter whose driver failed: %1 what Windows says.</extracomment>
        <translation>Treiberproblem: %1</translation>
    </message>
    <message>
        <source>A write refuses these values until their keys are given explicitly: %1.</source>
        <extracomment>%1 the values: &quot;deceleration (QTRV reports 99999, Save would send 200), ...&quot;.</extracomment>
        <translation>Der Befehl write lehnt diese Werte ab, solange ihre Schlüssel nicht ausdrücklich angegeben sind: %1.</translation>
    </message>
    <message>
        <source>Standard input (-) can be given once only.</source>
        <translation>Die Standardeingabe (-) kann nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>no device to look up in the history (give --port)</source>
        <extracomment>Why a history reference (@N) cannot be read; said after the reference and a colon.</extracomment>
        <translation>kein Gerät, das im Verlauf nachgeschlagen werden kann (--port angeben)</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>How messages name &quot;-&quot;: &quot;standard input: ... nothing was sent.&quot;</extracomment>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: %2; nothing was sent.</source>
        <extracomment>%1 the file or the assignment, %2 what is wrong with it.</extracomment>
        <translation>%1: %2; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>%1 (sent %2, QTRV holds %3)</source>
        <extracomment>One of the keys that differ after a save: %1 the key, %2 the value sent, %3 the value the controller holds.</extracomment>
        <translation>%1 (gesendet %2, QTRV hat %3)</translation>
    </message>
    <message>
        <source>write needs settings: FILE, - or KEY=VALUE (see qtrvctl --help).</source>
        <translation>write braucht Einstellungen: FILE, - oder KEY=VALUE (siehe qtrvctl --help).</translation>
    </message>
    <message>
        <source>Nothing was saved: a save would change settings you did not give: %1. Give these keys explicitly, for example %2.</source>
        <extracomment>%1 the settings a save would change (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;), %2 the assignments that give them (&quot;deceleration=200&quot;).</extracomment>
        <translation>Nichts gespeichert: Ein Speichern würde Einstellungen ändern, die nicht angegeben wurden: %1. Diese Schlüssel ausdrücklich angeben, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>Save not sent: the settings do not make a save command.</source>
        <translation>Werte nicht gesendet: Die Einstellungen ergeben keinen gültigen Speicherbefehl.</translation>
    </message>
    <message>
        <source>Save did not go out: port %1 did not take it.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Werte nicht gesendet: Port %1 hat sie nicht angenommen.</translation>
    </message>
    <message>
        <source>Verify found a difference: %1.</source>
        <extracomment>%1 the keys that differ: &quot;turning (sent 99, QTRV holds 120), ...&quot;.</extracomment>
        <translation>Überprüfung fand einen Unterschied: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences one after the other: %1 that the save went out, %2 what to check before riding.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
