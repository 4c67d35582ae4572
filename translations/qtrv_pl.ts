<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Append every byte on the serial line to FILE.</source>
        <translation>Dopisuje każdy bajt z linii szeregowej do FILE.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --log: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Keep no tune history (~/.local/share/qtrv/history.jsonl).</source>
        <translation>Nie prowadzi historii ustawień (~/.local/share/qtrv/history.jsonl).</translation>
    </message>
    <message>
        <source>The window&apos;s colours: light, dark, or system to follow the desktop (the default).</source>
        <extracomment>Light, dark and system are the words --theme takes, which stay as they are.</extracomment>
        <translation>Kolory okna: light, dark lub system, aby stosować kolory pulpitu (domyślnie).</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words: %1. Without it, the desktop&apos;s language.</source>
        <extracomment>%1 the languages qtrv speaks (&quot;en, de, fr, ...&quot;).</extracomment>
        <translation>Język tekstów w oknie: %1. Bez tej opcji – język pulpitu.</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>The value of --lang: a language&apos;s tag, such as de or pt_BR.</extracomment>
        <translation>LANG</translation>
    </message>
    <message>
        <source>QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller
over a serial line (57600 baud, 8N1). With no options it opens its window.</source>
        <translation>Narzędzie do strojenia QTRV: odczytuje, edytuje i zapisuje ustawienia sterownika pojazdu QTRV
przez linię szeregową (57600 bodów, 8N1). Uruchomione bez opcji otwiera swoje okno.</translation>
    </message>
    <message>
        <source>--theme takes light, dark or system, not &apos;%1&apos;.</source>
        <extracomment>The mistake of a --theme with another word; %1 that word.</extracomment>
        <translation>--theme przyjmuje light, dark lub system, a nie „%1”.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</source>
        <translation>Akceptowane są też opcje samego Qt: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</translation>
    </message>
</context>
<context>
    <name>ControllerLink</name>
    <message>
        <source>Cannot open the port: %1.</source>
        <extracomment>Said instead of &quot;Cannot open port %1: %2.&quot; when the port&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Nie można otworzyć portu: %1.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s X11 support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>Brak obsługi X11 w Qt: %1</translation>
    </message>
    <message>
        <source>no display: DISPLAY and WAYLAND_DISPLAY are unset; start qtrv in a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>brak ekranu: DISPLAY i WAYLAND_DISPLAY nie są ustawione; uruchom qtrv w sesji graficznej</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>%1 the X11 display, such as :0.</extracomment>
        <translation>nie można otworzyć ekranu %1</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>to jest sesja Wayland, a w Qt brakuje obsługi Wayland: %1</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display %1</source>
        <extracomment>%1 the Wayland display&apos;s socket, such as wayland-0.</extracomment>
        <translation>nie można połączyć się z ekranem Wayland %1</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Default loaded, save required.</source>
        <extracomment>Editing and saving.</extracomment>
        <translation>Wczytano wartości domyślne, wymagany zapis.</translation>
    </message>
    <message>
        <source>Save was successful!</source>
        <translation>Zapisano pomyślnie!</translation>
    </message>
    <message>
        <source>Save did not go out: the port did not take it.</source>
        <translation>Zapis nie został wysłany: port nie przyjął danych.</translation>
    </message>
    <message>
        <source>Save not sent: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Zapis nie został wysłany: %1 nie jest liczbą.</translation>
    </message>
    <message>
        <source>Undo: QTRV already holds the settings from before the last save.</source>
        <translation>Cofnięcie: QTRV ma już ustawienia sprzed ostatniego zapisu.</translation>
    </message>
    <message>
        <source>Undo: Save will send back %1.</source>
        <extracomment>%1 the changes, &quot;Acceleration %: 150 → 100&quot; and the like.</extracomment>
        <translation>Cofnięcie: „Zapisz” wyśle z powrotem %1.</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before disconnecting?</source>
        <translation>Zapisać zmienione ustawienia w QTRV przed rozłączeniem?</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before closing?</source>
        <translation>Zapisać zmienione ustawienia w QTRV przed zamknięciem?</translation>
    </message>
    <message>
        <source>Changed from %1, not saved: check it before riding.</source>
        <extracomment>%1 what the switch was.</extracomment>
        <translation>Zmieniono z %1, nie zapisano: sprawdź przed jazdą.</translation>
    </message>
    <message>
        <source>Accel Changed, save required.</source>
        <extracomment>What an edit leaves on the status line, one text a setting.</extracomment>
        <translation>Zmieniono przyspieszenie, wymagany zapis.</translation>
    </message>
    <message>
        <source>Decel Changed, save required.</source>
        <translation>Zmieniono zwalnianie, wymagany zapis.</translation>
    </message>
    <message>
        <source>Turning Changed, save required.</source>
        <translation>Zmieniono skręcanie, wymagany zapis.</translation>
    </message>
    <message>
        <source>Maximum Changed, save required.</source>
        <translation>Zmieniono maks. moc, wymagany zapis.</translation>
    </message>
    <message>
        <source>Minimum Changed, save required.</source>
        <translation>Zmieniono min. moc, wymagany zapis.</translation>
    </message>
    <message>
        <source>LFB Threshold Changed, save required.</source>
        <translation>Zmieniono próg LFB, wymagany zapis.</translation>
    </message>
    <message>
        <source>TPS Changed, save required.</source>
        <translation>Zmieniono TPS, wymagany zapis.</translation>
    </message>
    <message>
        <source>Ebrake Changed, save required.</source>
        <translation>Zmieniono E-hamulec, wymagany zapis.</translation>
    </message>
    <message>
        <source>G-Sensor changed, save required.</source>
        <translation>Zmieniono czujnik G, wymagany zapis.</translation>
    </message>
    <message>
        <source>Save was successful! QTRV holds the values sent.</source>
        <extracomment>qtrvctl write --verify: the settings read back are those sent.</extracomment>
        <translation>Zapisano pomyślnie! QTRV ma wysłane wartości.</translation>
    </message>
    <message>
        <source>%1 %2 → %3: check it before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 a switch&apos;s caption, %2 its word before the save, %3 its word after it (&quot;TPS Normal → Reverse: check it before riding.&quot;).</extracomment>
        <translation>Sprawdź przed jazdą %1 (%2 → %3).</translation>
    </message>
    <message>
        <source>Check the new %1 and %2 before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 and %2 the captions of the two switches changed.</extracomment>
        <translation>Sprawdź przed jazdą nowe %1 i %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not a number)</source>
        <extracomment>What a setting&apos;s box held where it held no number. What was typed in a box that holds no number: %1 the box&apos;s text.</extracomment>
        <translation>„%1” (nieprawidłowa liczba)</translation>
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
        <translation>Wczytano ustawienia z %1, wymagany zapis.</translation>
    </message>
    <message>
        <source>Settings not loaded from %1: %2.</source>
        <translation>Nie wczytano ustawień z %1: %2.</translation>
    </message>
    <message>
        <source>Settings written to %1.</source>
        <translation>Zapisano ustawienia do %1.</translation>
    </message>
    <message>
        <source>Settings not written to %1: %2.</source>
        <translation>Nie zapisano ustawień do %1: %2.</translation>
    </message>
    <message>
        <source>Settings not written: the boxes do not make a save.</source>
        <translation>Nie zapisano ustawień: wartości w polach są nieprawidłowe.</translation>
    </message>
    <message>
        <source>Settings not written: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Nie zapisano ustawień: %1 nie jest liczbą.</translation>
    </message>
    <message>
        <source>%1 (QTRV reports %2, Save would send %3)</source>
        <extracomment>A setting a save would change that was not asked for: %1 its key, %2 what QTRV reports, %3 what Save would send (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;).</extracomment>
        <translation>%1 (QTRV zgłasza %2, zapis wysłałby %3)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Why a settings file was not loaded: %1 the system&apos;s reason.</extracomment>
        <translation>nie można odczytać (%1)</translation>
    </message>
    <message>
        <source>too large (over %1 KiB)</source>
        <translation>za duży (ponad %1 KiB)</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <extracomment>%1 the line, %2 the column (in characters), %3 the JSON parser&apos;s own reason, in English.</extracomment>
        <translation>nieprawidłowy JSON w wierszu %1, w kolumnie %2: %3</translation>
    </message>
    <message>
        <source>a settings file holds one JSON object { ... }</source>
        <translation>plik ustawień zawiera jeden obiekt JSON { ... }</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>klucz %1 występuje dwukrotnie</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>nieznany klucz %1</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <extracomment>%1 the quoted key, %2 the number given, %3 and %4 the lowest and highest it may be.</extracomment>
        <translation>%1 ma wartość %2, poza zakresem od %3 do %4</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 musi być liczbą</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <extracomment>%1 the quoted key; true and false are the file&apos;s own words.</extracomment>
        <translation>%1 musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>%1 must be a number, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given.</extracomment>
        <translation>%1 musi być liczbą, a nie %2</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given; true and false are the words an assignment takes.</extracomment>
        <translation>%1 musi mieć wartość true lub false, a nie %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <extracomment>%1 the quoted key &quot;format&quot;, %2 the only format read, quoted.</extracomment>
        <translation>%1 musi mieć wartość %2</translation>
    </message>
    <message>
        <source>%1 must be %2 (other versions are not known)</source>
        <extracomment>%1 the quoted key &quot;version&quot;, %2 the only version read.</extracomment>
        <translation>%1 musi mieć wartość %2 (inne wersje nie są znane)</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Settings loaded from the history, save required.</source>
        <extracomment>The tune history. %1 why.</extracomment>
        <translation>Wczytano ustawienia z historii, wymagany zapis.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Nie można odczytać historii: %1.</translation>
    </message>
    <message>
        <source>History not kept: %1.</source>
        <translation>Nie zapisano historii: %1.</translation>
    </message>
    <message>
        <source>Tune history</source>
        <extracomment>The tune history&apos;s dialog.</extracomment>
        <translation>Historia ustawień</translation>
    </message>
    <message>
        <source>Newest first. Each entry gives its time, what happened, the device and the settings in which it differs from the window.</source>
        <translation>Od najnowszych. Każdy wpis podaje czas, zdarzenie, urządzenie oraz ustawienia, które różnią się od wartości w oknie.</translation>
    </message>
    <message>
        <source>Show &amp;all devices</source>
        <translation>&amp;Pokaż wszystkie urządzenia</translation>
    </message>
    <message>
        <source>&amp;Load into window</source>
        <translation>&amp;Wczytaj do okna</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s settings into the window, marked unsent. Nothing is sent until Save.</source>
        <translation>Wstawia ustawienia wybranego wpisu do okna, oznaczone jako niewysłane. Nic nie zostanie wysłane przed kliknięciem „Zapisz”.</translation>
    </message>
    <message>
        <source>same as the window</source>
        <translation>tak jak w oknie</translation>
    </message>
    <message>
        <source>%1 %2 (window %3)</source>
        <extracomment>The history&apos;s list: where an entry differs from the window. %1 the setting&apos;s caption, %2 its value in the entry, %3 in the window (&quot;Acceleration % 150 (window 120)&quot;).</extracomment>
        <translation>%1 %2 (w oknie %3)</translation>
    </message>
    <message>
        <source>not a number</source>
        <extracomment>A setting&apos;s value where its box holds no number (the history&apos;s list, the unsent changes).</extracomment>
        <translation>nieprawidłowa liczba</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged or foreign line(s) in the history were skipped.</source>
        <translation>
            <numerusform>Pominięto %n uszkodzony lub obcy wiersz w historii.</numerusform>
            <numerusform>Pominięto %n uszkodzone lub obce wiersze w historii.</numerusform>
            <numerusform>Pominięto %n uszkodzonych lub obcych wierszy w historii.</numerusform>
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
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why the history&apos;s folder cannot be written.</extracomment>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>read from QTRV</source>
        <extracomment>A history entry&apos;s kind: a report taken in.</extracomment>
        <translation>odczytano z QTRV</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>A history entry&apos;s kind: a save that went out.</extracomment>
        <translation>zapisano</translation>
    </message>
    <message>
        <source>read back</source>
        <extracomment>A history entry&apos;s kind: the report read after a save to check it.</extracomment>
        <translation>ponownie odczytano</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>Why a reference to the history cannot be resolved: %1 why the history cannot be read.</extracomment>
        <translation>nie można odczytać historii: %1</translation>
    </message>
    <message>
        <source>the history holds no save to %1</source>
        <extracomment>%1 the device.</extracomment>
        <translation>historia nie zawiera zapisu do %1</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n entries for %1, not %2</source>
        <extracomment>%n the device&apos;s entries, %1 the device, %2 the reference asked for (&quot;@7&quot;).</extracomment>
        <translation>
            <numerusform>historia zawiera %n wpis dla %1, brak %2</numerusform>
            <numerusform>historia zawiera %n wpisy dla %1, brak %2</numerusform>
            <numerusform>historia zawiera %n wpisów dla %1, brak %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Time (UTC)</source>
        <extracomment>The history list&apos;s column headings.</extracomment>
        <translation>Czas (UTC)</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Differs from the window</source>
        <translation>Różnice względem okna</translation>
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
        <translation>Czekam na odpowiedź QTRV... sprawdź port COM!</translation>
    </message>
    <message>
        <source>Parmeters Received from Controller.</source>
        <translation>Odebrano parametry ze sterownika.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Rozłączono.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power, then Connect.</source>
        <translation>Utracono łącze z QTRV. Sprawdź kabel, zasilanie i Połącz.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer; nothing was changed.</source>
        <translation>Nie można odczytać odpowiedzi QTRV; nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <extracomment>%1 the port, %2 why.</extracomment>
        <translation>Nie można otworzyć portu %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2 (pid %3).</source>
        <extracomment>%1 the port, %2 why, %3 the process id of the program holding it.</extracomment>
        <translation>Nie można otworzyć portu %1: %2 (PID %3).</translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: type a port number, COMn or a device path.</source>
        <extracomment>%1 what was typed.</extracomment>
        <translation>Port „%1” nie do otwarcia: podaj numer, COMn lub ścieżkę urządzenia.</translation>
    </message>
    <message>
        <source>Wire log stopped: %1.</source>
        <extracomment>%1 why.</extracomment>
        <translation>Zatrzymano log transmisji: %1.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Utracono połączenie z QTRV. Sprawdź kabel i zasilanie na porcie %1.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. Nothing was changed.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Nie można odczytać odpowiedzi QTRV na porcie %1. Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>it is free</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>jest wolny</translation>
    </message>
    <message>
        <source>the device is missing</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>brak urządzenia</translation>
    </message>
    <message>
        <source>it is not a serial port</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>to nie jest port szeregowy</translation>
    </message>
    <message>
        <source>no serial hardware behind it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>nie ma za nim sprzętu szeregowego</translation>
    </message>
    <message>
        <source>permission denied (join the dialout group)</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>odmowa dostępu (dołącz do grupy dialout)</translation>
    </message>
    <message>
        <source>busy, another program holds it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>zajęty, używa go inny program</translation>
    </message>
    <message>
        <source>Windows lists it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>jest na liście systemu Windows</translation>
    </message>
    <message>
        <source>it is open already</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>jest już otwarty</translation>
    </message>
    <message>
        <source>no device has that number</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>żadne urządzenie nie ma tego numeru</translation>
    </message>
    <message>
        <source>it could not be locked, it may be in use</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>nie można go zablokować, może być w użyciu</translation>
    </message>
    <message>
        <source>it does not take the line settings</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>nie przyjmuje parametrów transmisji</translation>
    </message>
    <message>
        <source>the system would not open it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>system nie pozwolił go otworzyć</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Serial ports need a secure page: open it from https, from localhost or as the file itself, in Chrome, Edge, Chromium or Chrome on Android, or use the desktop program qtrv.</source>
        <translation>Porty szeregowe wymagają bezpiecznej strony: otwórz ją przez https, z localhost lub bezpośrednio jako plik, w Chrome, Edge, Chromium lub Chrome na Androidzie, albo użyj programu qtrv na komputer.</translation>
    </message>
    <message>
        <source>This browser cannot reach serial ports (Web Serial) nor USB adapters (WebUSB): use Chrome, Edge or Chromium, Chrome on Android, or the desktop program qtrv.</source>
        <translation>Ta przeglądarka nie ma dostępu ani do portów szeregowych (Web Serial), ani do adapterów USB (WebUSB): użyj Chrome, Edge lub Chromium, Chrome na Androidzie albo programu qtrv na komputer.</translation>
    </message>
    <message>
        <source>No adapter was chosen: press Connect or Com Port and pick one.</source>
        <translation>Nie wybrano adaptera: naciśnij „Połącz” lub „Port COM” i wybierz adapter.</translation>
    </message>
    <message>
        <source>busy, another program or browser tab holds it</source>
        <translation>zajęty, używa go inny program lub karta przeglądarki</translation>
    </message>
    <message>
        <source>another program or the system&apos;s own driver holds it: use Web Serial or the desktop program qtrv</source>
        <translation>używa go inny program lub sterownik systemowy: użyj Web Serial lub programu qtrv na komputer</translation>
    </message>
    <message>
        <source>the adapter is not plugged in</source>
        <translation>adapter nie jest podłączony</translation>
    </message>
    <message>
        <source>the adapter refused request %1</source>
        <extracomment>%1 the request&apos;s number, &quot;0x20&quot;.</extracomment>
        <translation>adapter odrzucił żądanie %1</translation>
    </message>
    <message>
        <source>this browser keeps no data for pages</source>
        <translation>ta przeglądarka nie przechowuje danych stron</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Szeregowy</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Bluetooth serial module (%1)</source>
        <translation>Moduł szeregowy Bluetooth (%1)</translation>
    </message>
    <message>
        <source>Serial Port Profile</source>
        <translation>Serial Port Profile</translation>
    </message>
    <message>
        <source>service %1</source>
        <extracomment>%1 a Bluetooth service&apos;s number.</extracomment>
        <translation>usługa %1</translation>
    </message>
    <message>
        <source>serial port (no USB ids)</source>
        <translation>port szeregowy (bez identyfikatorów USB)</translation>
    </message>
    <message>
        <source>USB serial: %1 (USB %2)</source>
        <extracomment>%1 the maker and chip, &quot;FTDI FT232R&quot;; %2 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>Adapter USB-szeregowy: %1 (USB %2)</translation>
    </message>
    <message>
        <source>USB serial (USB %1)</source>
        <extracomment>%1 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>Adapter USB-szeregowy (USB %1)</translation>
    </message>
    <message>
        <source>Serial port (Web Serial)</source>
        <translation>Port szeregowy (Web Serial)</translation>
    </message>
    <message>
        <source>USB adapter (direct)</source>
        <translation>Adapter USB (bezpośrednio)</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Zmniejsz %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Zwiększ %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Export tune history...</source>
        <translation>Eksportuj historię ustawień...</translation>
    </message>
    <message>
        <source>Import tune history...</source>
        <translation>Importuj historię ustawień...</translation>
    </message>
    <message>
        <source>Tune history written to %1.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>Zapisano historię ustawień do %1.</translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken.</extracomment>
        <translation>
            <numerusform>Wczytano historię ustawień z %1: %n wpis.</numerusform>
            <numerusform>Wczytano historię ustawień z %1: %n wpisy.</numerusform>
            <numerusform>Wczytano historię ustawień z %1: %n wpisów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries, %2 damaged or foreign line(s) skipped.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken, %2 the lines left out.</extracomment>
        <translation>
            <numerusform>Wczytano historię ustawień z %1: %n wpis; pominięte wiersze (uszkodzone lub obce): %2.</numerusform>
            <numerusform>Wczytano historię ustawień z %1: %n wpisy; pominięte wiersze (uszkodzone lub obce): %2.</numerusform>
            <numerusform>Wczytano historię ustawień z %1: %n wpisów; pominięte wiersze (uszkodzone lub obce): %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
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
        <translation>Brak urządzenia pod %1.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <extracomment>A typed path and the device it leads to: %1 the path, %2 the device and its adapter.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Type a port number, COMn or a device path.</source>
        <translation>Podaj numer portu, COMn lub ścieżkę urządzenia.</translation>
    </message>
    <message>
        <source>No serial device has this number.</source>
        <translation>Żadne urządzenie szeregowe nie ma tego numeru.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n more in the port box&apos;s tooltip)</source>
        <extracomment>%1 the first adapter&apos;s problem; %n how many more the port box&apos;s tooltip lists.</extracomment>
        <translation>
            <numerusform>%1 (%n kolejny problem w podpowiedzi pola portu)</numerusform>
            <numerusform>%1 (%n kolejne problemy w podpowiedzi pola portu)</numerusform>
            <numerusform>%1 (%n kolejnych problemów w podpowiedzi pola portu)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Windows has not configured it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows go nie skonfigurował (kod błędu %1). Zainstaluj lub zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>its driver may be damaged, or memory ran short (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>jego sterownik systemowy może być uszkodzony lub zabrakło pamięci (kod błędu %1). Zainstaluj ponownie sterownik systemowy lub zmień go w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>it cannot start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>nie może się uruchomić (kod błędu %1). Zainstaluj lub zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>it finds no free resources (problem code %1). Change its driver, or free a resource in the BIOS</source>
        <translation>nie znajduje wolnych zasobów (kod błędu %1). Zmień sterownik systemowy lub zwolnij zasób w BIOS-ie</translation>
    </message>
    <message>
        <source>it works only after a restart (problem code %1). Restart Windows</source>
        <translation>zadziała dopiero po ponownym uruchomieniu (kod błędu %1). Uruchom ponownie Windows</translation>
    </message>
    <message>
        <source>its driver must be installed again (problem code %1). Install its driver again in the Device Manager</source>
        <translation>jego sterownik systemowy trzeba zainstalować ponownie (kod błędu %1). Zainstaluj ponownie sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>its entry in the registry is damaged (problem code %1). Uninstall it in the Device Manager, then install its driver again</source>
        <translation>jego wpis w rejestrze jest uszkodzony (kod błędu %1). Odinstaluj go w Menedżerze urządzeń, a potem zainstaluj ponownie sterownik systemowy</translation>
    </message>
    <message>
        <source>Windows is removing it (problem code %1). Unplug it and plug it in again</source>
        <translation>Windows go właśnie usuwa (kod błędu %1). Odłącz go i podłącz ponownie</translation>
    </message>
    <message>
        <source>it is disabled (problem code %1). Enable it in the Device Manager</source>
        <translation>jest wyłączony (kod błędu %1). Włącz go w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>it is not present or not working (problem code %1). Plug it in again, or install or change its driver in the Device Manager</source>
        <translation>nie jest obecny lub nie działa (kod błędu %1). Podłącz go ponownie albo zainstaluj lub zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>no driver is installed for it (problem code %1). Install its driver, from its maker or through the Device Manager</source>
        <translation>nie ma zainstalowanego sterownika systemowego (kod błędu %1). Zainstaluj sterownik systemowy od producenta lub za pomocą Menedżera urządzeń</translation>
    </message>
    <message>
        <source>its firmware disabled it (problem code %1). Enable it in the BIOS or change its driver</source>
        <translation>jego oprogramowanie układowe go wyłączyło (kod błędu %1). Włącz go w BIOS-ie lub zmień sterownik systemowy</translation>
    </message>
    <message>
        <source>Windows cannot load its driver (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows nie może załadować jego sterownika systemowego (kod błędu %1). Zainstaluj lub zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>its driver&apos;s service is disabled (problem code %1). Install its driver again in the Device Manager</source>
        <translation>usługa jego sterownika systemowego jest wyłączona (kod błędu %1). Zainstaluj ponownie sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>its driver failed to start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>nie udało się uruchomić jego sterownika systemowego (kod błędu %1). Zainstaluj lub zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>its driver is missing or damaged (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>jego sterownik systemowy nie istnieje lub jest uszkodzony (kod błędu %1). Zainstaluj ponownie sterownik systemowy lub zmień go w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>its driver&apos;s entry in the registry is damaged (problem code %1). Install its driver again in the Device Manager</source>
        <translation>wpis jego sterownika systemowego w rejestrze jest uszkodzony (kod błędu %1). Zainstaluj ponownie sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>its driver loaded but found no device (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>jego sterownik systemowy został załadowany, ale nie znalazł urządzenia (kod błędu %1). Zainstaluj lub zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>Windows stopped it after it reported a fault (problem code %1). Unplug it and plug it in again; if that does not help, change its driver in the Device Manager</source>
        <translation>Windows zatrzymał go po zgłoszeniu usterki (kod błędu %1). Odłącz go i podłącz ponownie; jeśli to nie pomoże, zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>it is not plugged in (problem code %1). Plug it in</source>
        <translation>nie jest podłączony (kod błędu %1). Podłącz go</translation>
    </message>
    <message>
        <source>its driver is blocked as known to cause problems (problem code %1). Install a newer driver from its maker</source>
        <translation>jego sterownik systemowy jest zablokowany jako znany z powodowania problemów (kod błędu %1). Zainstaluj nowszy sterownik systemowy od producenta</translation>
    </message>
    <message>
        <source>Windows cannot verify its driver&apos;s signature (problem code %1). Install a signed driver from its maker</source>
        <translation>Windows nie może zweryfikować podpisu jego sterownika systemowego (kod błędu %1). Zainstaluj podpisany sterownik systemowy od producenta</translation>
    </message>
    <message>
        <source>Windows reports a problem with it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows zgłasza z nim problem (kod błędu %1). Zainstaluj lub zmień sterownik systemowy w Menedżerze urządzeń</translation>
    </message>
    <message>
        <source>Serial adapter %1: %2.</source>
        <translation>Adapter szeregowy %1: %2.</translation>
    </message>
    <message>
        <source>A serial adapter (%1): %2.</source>
        <translation>Adapter szeregowy (%1): %2.</translation>
    </message>
    <message>
        <source>A serial adapter: %1.</source>
        <translation>Adapter szeregowy: %1.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami specyficznymi dla Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po &apos;%1&apos;.</translation>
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
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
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
        <translation>Stan łącza</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What screen readers call the status line.</extracomment>
        <translation>Pasek stanu</translation>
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
        <translation>Przyspiesz. %</translation>
    </message>
    <message>
        <source>Deceleration %</source>
        <translation>Zwalnianie %</translation>
    </message>
    <message>
        <source>Turning %</source>
        <translation>Skręcanie %</translation>
    </message>
    <message>
        <source>Max Output %</source>
        <translation>Maks. moc %</translation>
    </message>
    <message>
        <source>Min Output %</source>
        <translation>Min. moc %</translation>
    </message>
    <message>
        <source>LFB Threshold %</source>
        <translation>Próg LFB %</translation>
    </message>
    <message>
        <source>TPS</source>
        <extracomment>The TPS direction switch; its words are Reverse and Normal.</extracomment>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwrócony</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Ebrake Cut</source>
        <extracomment>The e-brake cut switch; its words are Off (the cut switched off) and On.</extracomment>
        <translation>Ebrake Cut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Calibrate G-Sensor</source>
        <extracomment>The G-sensor calibration request; its words are requested and not requested.</extracomment>
        <translation>Kalibruj czujnik G</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>zlecono</translation>
    </message>
    <message>
        <source>not requested</source>
        <translation>nie zlecono</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>Load settings file</source>
        <translation>Wczytaj plik ustawień</translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation>Zapisz ustawienia do pliku</translation>
    </message>
    <message>
        <source>Settings not loaded: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Nie wczytano ustawień: %1.</translation>
    </message>
    <message>
        <source>Settings loaded, save required.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Wczytano ustawienia, wymagany zapis.</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>The file dialogs&apos; filters, kept apart by &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Pliki ustawień (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Settings not written: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Nie zapisano ustawień: %1.</translation>
    </message>
    <message>
        <source>Settings written.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Zapisano ustawienia.</translation>
    </message>
</context>
<context>
    <name>TuneRecorder</name>
    <message>
        <source>Saved and read back: QTRV holds the new settings.</source>
        <translation>Zapisano i ponownie odczytano: QTRV ma nowe ustawienia.</translation>
    </message>
    <message>
        <source>Read back differs: %1 is %2, not %3.</source>
        <extracomment>%1 the setting&apos;s caption, %2 what QTRV holds, %3 what was saved.</extracomment>
        <translation>Różnica przy ponownym odczycie: %1 to %2, a nie %3.</translation>
    </message>
    <message>
        <source>Read back after Save</source>
        <extracomment>A checkable menu item: after each Save, QTRV&apos;s settings are read and compared.</extracomment>
        <translation>Ponowny odczyt po zapisie</translation>
    </message>
    <message>
        <source>Saved, but QTRV did not answer the read-back.</source>
        <translation>Zapisano, ale QTRV nie odpowiedział na ponowny odczyt.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tuning Utility V2.0</source>
        <extracomment>The window&apos;s own controls, which the page shows too.</extracomment>
        <translation>Narzędzie do strojenia V2.0</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <extracomment>%1 the support&apos;s address.</extracomment>
        <translation>Wsparcie: %1</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyśl.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Link state: %1</source>
        <extracomment>The indicator as a screen reader reads it. %1 the link&apos;s state, one of the three below.</extracomment>
        <translation>Stan łącza: %1</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>rozłączono</translation>
    </message>
    <message>
        <source>waiting for QTRV</source>
        <translation>oczekiwanie na QTRV</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>połączono</translation>
    </message>
    <message>
        <source>changed, not saved</source>
        <extracomment>What a screen reader says of a setting the controller does not hold.</extracomment>
        <translation>zmieniono, nie zapisano</translation>
    </message>
    <message>
        <source>%1 %2, changed from %3, not saved</source>
        <extracomment>A switch button&apos;s name while its change is unsent: %1 its caption, %2 its word now, %3 the word it had (&quot;TPS Reverse, changed from Normal, not saved&quot;).</extracomment>
        <translation>%1 %2, zmieniono z %3, nie zapisano</translation>
    </message>
    <message>
        <source>Load settings file...</source>
        <extracomment>The context menu.</extracomment>
        <translation>Wczytaj plik ustawień...</translation>
    </message>
    <message>
        <source>Save settings to file...</source>
        <translation>Zapisz ustawienia do pliku...</translation>
    </message>
    <message>
        <source>Tune history...</source>
        <translation>Historia ustawień...</translation>
    </message>
    <message>
        <source>Undo last save</source>
        <translation>Cofnij ostatni zapis</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The question before unsent changes are dropped: its buttons, &amp; before the access key.</extracomment>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>qtrv</name>
    <message>
        <source>qtrv: cannot open the wire log %1: %2</source>
        <extracomment>%1 the file given with --log, %2 why it cannot be opened.</extracomment>
        <translation>qtrv: nie można otworzyć logu transmisji %1: %2</translation>
    </message>
    <message>
        <source>qtrv: no translation for %1; English is used.</source>
        <extracomment>%1 the language asked for with --lang.</extracomment>
        <translation>qtrv: brak tłumaczenia dla %1; używany jest angielski.</translation>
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
        <translation>Użycie:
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
        <translation>Odczytuje i zapisuje ustawienia sterownika QTRV przez linię szeregową.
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
        <translation>  ports             wyświetla porty szeregowe według numerów, z urządzeniem i stanem
  read              wypisuje dziewięć ustawień sterownika
  write             nakłada pliki ustawień (- to standardowe wejście), wpisy historii
                    i przypisania KEY=VALUE na ustawienia sterownika i je zapisuje
  history           wyświetla historię ustawień od najnowszych: każdy odczytany, zapisany
                    lub ponownie odczytany zestaw, z odnośnikiem @N (@1 to najnowszy wpis urządzenia)
  diff A B          porównuje dwa zestawy ustawień klucz po kluczu; A i B to FILE, -, @N,
                    @before-last-save lub controller (odczyt teraz); kod wyjścia 0 równe,
                    1 różne, 2 błędne dane; zmiana z A na B w tps_reverse lub zmiana
                    ebrake_cut_off na true (odcięcie wyłączone) jest oznaczana (sprawdź przed
                    jazdą)
  --port P          numer portu, COMn lub ścieżka urządzenia (domyślnie: port o najniższym
                    numerze, który da się otworzyć)
  --timeout SECONDS jak długo czekać na raport sterownika (domyślnie 2)
  --json            wypisuje JSON: plik ustawień dla read, tablicę dla ports i
                    history
  --verify          po zapisie ponownie odczytuje ustawienia i je porównuje
  --log FILE        (read, write, diff) dopisuje każdy bajt z linii szeregowej do FILE
  --no-history      (read, write, diff) niczego nie zapisuje w historii ustawień
  --device D        (history) tylko to urządzenie: jak na liście lub port jak dla --port
  -n N              (history) tylko N najnowszych wpisów
  --version         wypisuje wersję
</translation>
    </message>
    <message>
        <source>  --lang LANG       (before the command) the language of the messages and the
                    help: %1
                    (default: the system&apos;s language)
</source>
        <extracomment>In qtrvctl --help, after --version. %1 lists the languages: en, de, fr, ...</extracomment>
        <translation>  --lang LANG       (przed poleceniem) język komunikatów i
                    pomocy: %1
                    (domyślnie: język systemu)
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
        <translation>Klucze: acceleration, deceleration, turning (od 0 do 200), max_output, min_output,
lfb_threshold (od 0 do 100), tps_reverse, ebrake_cut_off, calibrate_g (true lub false).
@N to N-ty od najnowszego wpis historii urządzenia na porcie; @before-last-save to stan
sprzed jego ostatniego zapisu, więc write --verify @before-last-save cofa zapis.
Historia to plik $XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl).
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 2 bad usage or input, 3 port cannot be opened, 4 no report
(or one a write would change unasked), 5 verify found a difference, 6 link lost,
7 the output could not be written. See qtrvctl(1).
</source>
        <translation>Kod wyjścia: 0 wykonano, 2 błędne użycie lub dane, 3 nie można otworzyć portu, 4 brak raportu
(lub raport, który write zmieniłby bez żądania), 5 verify wykrył różnicę, 6 utracono połączenie,
7 nie można zapisać wyjścia. Zobacz qtrvctl(1).
</translation>
    </message>
    <message>
        <source>%1 See qtrvctl --help.</source>
        <extracomment>%1 says what was wrong with the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Zobacz qtrvctl --help.</translation>
    </message>
    <message>
        <source>--%1 is given twice; give it once.</source>
        <extracomment>%1 an option&apos;s name: port, timeout or log.</extracomment>
        <translation>--%1 podano dwukrotnie; podaj tę opcję tylko raz.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot; (see qtrvctl --help).</source>
        <translation>Nieoczekiwany argument „%1” (zobacz qtrvctl --help).</translation>
    </message>
    <message>
        <source>--timeout takes seconds: a number above 0, at most %1.</source>
        <translation>--timeout przyjmuje sekundy: liczbę większą od 0, najwyżej %1.</translation>
    </message>
    <message>
        <source>-n takes a whole number of entries above 0.</source>
        <translation>-n przyjmuje liczbę całkowitą wpisów większą od 0.</translation>
    </message>
    <message>
        <source>Could not write the output: %1</source>
        <extracomment>%1 the system&apos;s reason: &quot;No space left on device&quot;.</extracomment>
        <translation>Nie można zapisać wyjścia: %1</translation>
    </message>
    <message>
        <source>Cannot open the wire log %1: %2</source>
        <extracomment>%1 the file&apos;s name, %2 why.</extracomment>
        <translation>Nie można otworzyć logu transmisji %1: %2</translation>
    </message>
    <message>
        <source>No serial port can be opened now; give one with --port (see qtrvctl ports).</source>
        <translation>Nie można teraz otworzyć żadnego portu szeregowego; podaj port przez --port (zobacz qtrvctl ports).</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! The save went out but was not verified.</source>
        <extracomment>%1 the port, %2 the seconds waited: &quot;2&quot; or &quot;0.5&quot;.</extracomment>
        <translation>Brak odpowiedzi QTRV na porcie %1 w ciągu %2 s... sprawdź port COM! Zapis został wysłany, ale nie został zweryfikowany.</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! Nothing was changed.</source>
        <translation>Brak odpowiedzi QTRV na porcie %1 w ciągu %2 s... sprawdź port COM! Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Nie można odczytać odpowiedzi QTRV na porcie %1. Zapis został wysłany, ale nie został zweryfikowany.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. The save went out but was not verified.</source>
        <extracomment>%1 the signal&apos;s number, %2 the port.</extracomment>
        <translation>Zatrzymano sygnałem %1; port %2 został zamknięty. Zapis został wysłany, ale nie został zweryfikowany.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. Nothing was changed.</source>
        <translation>Zatrzymano sygnałem %1; port %2 został zamknięty. Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Utracono połączenie z QTRV. Sprawdź kabel i zasilanie na porcie %1. Zapis został wysłany, ale nie został zweryfikowany.</translation>
    </message>
    <message>
        <source>(not given)</source>
        <extracomment>In qtrvctl diff&apos;s lines, in place of the value of a key a tune does not give.</extracomment>
        <translation>(nie podano)</translation>
    </message>
    <message>
        <source>diff compares two sources: FILE, -, @N, @before-last-save or controller (see qtrvctl --help).</source>
        <extracomment>Keep FILE, -, @N, @before-last-save and controller as they are.</extracomment>
        <translation>diff porównuje dwa źródła: FILE, -, @N, @before-last-save lub controller (zobacz qtrvctl --help).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the file or history reference, %2 what is wrong with it.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>(check before riding)</source>
        <extracomment>Marks a line of qtrvctl diff: the change is to be checked before riding.</extracomment>
        <translation>(sprawdź przed jazdą)</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2.</source>
        <extracomment>%1 the history file, %2 why.</extracomment>
        <translation>Nie można odczytać historii %1: %2.</translation>
    </message>
    <message>
        <source>@%1  %2  %3  port %4  %5 (%6)  %7</source>
        <extracomment>A line of qtrvctl history: @%1 the reference, %2 the time, %3 the device, %4 the port number, %5 read, saved or read back, %6 the program, %7 the settings. Keep the two spaces between the columns.</extracomment>
        <translation>@%1  %2  %3  port %4  %5 (%6)  %7</translation>
    </message>
    <message>
        <source>--lang takes a language: %1.</source>
        <extracomment>%1 lists the languages: en, de, fr, ...</extracomment>
        <translation>--lang przyjmuje język: %1.</translation>
    </message>
    <message>
        <source>There are no texts in &quot;%1&quot;; English is used (languages: %2).</source>
        <extracomment>%1 the language asked for, %2 lists those there are: en, de, fr, ...</extracomment>
        <translation>Brak tekstów w języku „%1”; używany jest angielski (języki: %2).</translation>
    </message>
    <message>
        <source>A command is needed: ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Wymagane jest polecenie: ports, read, write, history lub diff (zobacz qtrvctl --help).</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;: use ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Nieznane polecenie „%1”: użyj ports, read, write, history lub diff (zobacz qtrvctl --help).</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>wolny</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>zajęty</translation>
    </message>
    <message>
        <source>no permission</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>nie jest terminalem</translation>
    </message>
    <message>
        <source>no hardware</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>brak sprzętu</translation>
    </message>
    <message>
        <source>listed</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>na liście</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>nieobecny</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>In qtrvctl ports: %1 the state (&quot;busy&quot;), %2 the process id of the program holding it.</extracomment>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>driver problem: %1</source>
        <extracomment>In qtrvctl ports, the state of an adapter whose driver failed: %1 what Windows says.</extracomment>
        <translation>problem ze sterownikiem systemowym: %1</translation>
    </message>
    <message>
        <source>A write refuses these values until their keys are given explicitly: %1.</source>
        <extracomment>%1 the values: &quot;deceleration (QTRV reports 99999, Save would send 200), ...&quot;.</extracomment>
        <translation>Polecenie write odrzuca te wartości, dopóki ich klucze nie zostaną podane jawnie: %1.</translation>
    </message>
    <message>
        <source>Standard input (-) can be given once only.</source>
        <translation>Standardowe wejście (-) można podać tylko raz.</translation>
    </message>
    <message>
        <source>no device to look up in the history (give --port)</source>
        <extracomment>Why a history reference (@N) cannot be read; said after the reference and a colon.</extracomment>
        <translation>brak urządzenia do wyszukania w historii (podaj --port)</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>How messages name &quot;-&quot;: &quot;standard input: ... nothing was sent.&quot;</extracomment>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1: %2; nothing was sent.</source>
        <extracomment>%1 the file or the assignment, %2 what is wrong with it.</extracomment>
        <translation>%1: %2; nic nie wysłano.</translation>
    </message>
    <message>
        <source>%1 (sent %2, QTRV holds %3)</source>
        <extracomment>One of the keys that differ after a save: %1 the key, %2 the value sent, %3 the value the controller holds.</extracomment>
        <translation>%1 (wysłano %2, QTRV ma %3)</translation>
    </message>
    <message>
        <source>write needs settings: FILE, - or KEY=VALUE (see qtrvctl --help).</source>
        <translation>write wymaga ustawień: FILE, - lub KEY=VALUE (zobacz qtrvctl --help).</translation>
    </message>
    <message>
        <source>Nothing was saved: a save would change settings you did not give: %1. Give these keys explicitly, for example %2.</source>
        <extracomment>%1 the settings a save would change (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;), %2 the assignments that give them (&quot;deceleration=200&quot;).</extracomment>
        <translation>Nic nie zapisano: zapis zmieniłby ustawienia, których nie podano: %1. Podaj te klucze jawnie, na przykład %2.</translation>
    </message>
    <message>
        <source>Save not sent: the settings do not make a save command.</source>
        <translation>Zapis nie został wysłany: z tych ustawień nie da się utworzyć polecenia zapisu.</translation>
    </message>
    <message>
        <source>Save did not go out: port %1 did not take it.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Zapis nie został wysłany: port %1 nie przyjął danych.</translation>
    </message>
    <message>
        <source>Verify found a difference: %1.</source>
        <extracomment>%1 the keys that differ: &quot;turning (sent 99, QTRV holds 120), ...&quot;.</extracomment>
        <translation>Weryfikacja wykryła różnicę: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences one after the other: %1 that the save went out, %2 what to check before riding.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
