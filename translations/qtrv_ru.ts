<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>Отобразить информацию о версии.</translation>
    </message>
    <message>
        <source>Append every byte on the serial line to FILE.</source>
        <translation>Дописывать каждый байт последовательной линии в ФАЙЛ.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --log: a file&apos;s name.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>Keep no tune history (~/.local/share/qtrv/history.jsonl).</source>
        <translation>Не вести историю настроек (~/.local/share/qtrv/history.jsonl).</translation>
    </message>
    <message>
        <source>The window&apos;s colours: light, dark, or system to follow the desktop (the default).</source>
        <extracomment>Light, dark and system are the words --theme takes, which stay as they are.</extracomment>
        <translation>Цвета окна: light (светлые), dark (тёмные) или system — как на рабочем столе (по умолчанию).</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words: %1. Without it, the desktop&apos;s language.</source>
        <extracomment>%1 the languages qtrv speaks (&quot;en, de, fr, ...&quot;).</extracomment>
        <translation>Язык надписей окна: %1. Без параметра — язык рабочего стола.</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>The value of --lang: a language&apos;s tag, such as de or pt_BR.</extracomment>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller
over a serial line (57600 baud, 8N1). With no options it opens its window.</source>
        <translation>Утилита настройки QTRV: чтение, изменение и сохранение настроек бортового контроллера QTRV
по последовательной линии (57600 бод, 8N1). Без параметров открывает окно.</translation>
    </message>
    <message>
        <source>--theme takes light, dark or system, not &apos;%1&apos;.</source>
        <extracomment>The mistake of a --theme with another word; %1 that word.</extracomment>
        <translation>--theme принимает light, dark или system, а не «%1».</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</source>
        <translation>Также принимаются параметры самой Qt: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</translation>
    </message>
</context>
<context>
    <name>ControllerLink</name>
    <message>
        <source>Cannot open the port: %1.</source>
        <extracomment>Said instead of &quot;Cannot open port %1: %2.&quot; when the port&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Не удаётся открыть порт: %1.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s X11 support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>Нет поддержки X11 для Qt: %1</translation>
    </message>
    <message>
        <source>no display: DISPLAY and WAYLAND_DISPLAY are unset; start qtrv in a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>нет дисплея: DISPLAY и WAYLAND_DISPLAY не заданы; запустите qtrv в графическом сеансе</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>%1 the X11 display, such as :0.</extracomment>
        <translation>не удаётся открыть дисплей %1</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>это сеанс Wayland, а поддержки Wayland для Qt нет: %1</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display %1</source>
        <extracomment>%1 the Wayland display&apos;s socket, such as wayland-0.</extracomment>
        <translation>не удаётся подключиться к дисплею Wayland %1</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Default loaded, save required.</source>
        <extracomment>Editing and saving.</extracomment>
        <translation>Загружены значения по умолчанию, нужно сохранить.</translation>
    </message>
    <message>
        <source>Save was successful!</source>
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source>Save did not go out: the port did not take it.</source>
        <translation>Сохранение не отправлено: порт не принял данные.</translation>
    </message>
    <message>
        <source>Save not sent: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Сохранение не отправлено: %1 — не число.</translation>
    </message>
    <message>
        <source>Undo: QTRV already holds the settings from before the last save.</source>
        <translation>Отмена: в QTRV уже настройки до последнего сохранения.</translation>
    </message>
    <message>
        <source>Undo: Save will send back %1.</source>
        <extracomment>%1 the changes, &quot;Acceleration %: 150 → 100&quot; and the like.</extracomment>
        <translation>Отмена: «Записать» отправит обратно %1.</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before disconnecting?</source>
        <translation>Сохранить изменённые настройки в QTRV перед отключением?</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before closing?</source>
        <translation>Сохранить изменённые настройки в QTRV перед закрытием?</translation>
    </message>
    <message>
        <source>Changed from %1, not saved: check it before riding.</source>
        <extracomment>%1 what the switch was.</extracomment>
        <translation>Изменено с %1, не сохранено: проверьте перед поездкой.</translation>
    </message>
    <message>
        <source>Accel Changed, save required.</source>
        <extracomment>What an edit leaves on the status line, one text a setting.</extracomment>
        <translation>Разгон изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>Decel Changed, save required.</source>
        <translation>Замедление изменено, нужно сохранить.</translation>
    </message>
    <message>
        <source>Turning Changed, save required.</source>
        <translation>Поворот изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>Maximum Changed, save required.</source>
        <translation>Максимум изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>Minimum Changed, save required.</source>
        <translation>Минимум изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>LFB Threshold Changed, save required.</source>
        <translation>Порог LFB изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>TPS Changed, save required.</source>
        <translation>TPS изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>Ebrake Changed, save required.</source>
        <translation>Ebrake изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>G-Sensor changed, save required.</source>
        <translation>G-датчик изменён, нужно сохранить.</translation>
    </message>
    <message>
        <source>Save was successful! QTRV holds the values sent.</source>
        <extracomment>qtrvctl write --verify: the settings read back are those sent.</extracomment>
        <translation>Успешно сохранено! В QTRV записаны отправленные значения.</translation>
    </message>
    <message>
        <source>%1 %2 → %3: check it before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 a switch&apos;s caption, %2 its word before the save, %3 its word after it (&quot;TPS Normal → Reverse: check it before riding.&quot;).</extracomment>
        <translation>%1 %2 → %3: проверьте до езды.</translation>
    </message>
    <message>
        <source>Check the new %1 and %2 before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 and %2 the captions of the two switches changed.</extracomment>
        <translation>Перед ездой проверьте новые %1 и %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not a number)</source>
        <extracomment>What a setting&apos;s box held where it held no number. What was typed in a box that holds no number: %1 the box&apos;s text.</extracomment>
        <translation>«%1» (не число)</translation>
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
        <translation>Настройки загружены из %1, нужно сохранить.</translation>
    </message>
    <message>
        <source>Settings not loaded from %1: %2.</source>
        <translation>Настройки не загружены из %1: %2.</translation>
    </message>
    <message>
        <source>Settings written to %1.</source>
        <translation>Настройки записаны в %1.</translation>
    </message>
    <message>
        <source>Settings not written to %1: %2.</source>
        <translation>Настройки не записаны в %1: %2.</translation>
    </message>
    <message>
        <source>Settings not written: the boxes do not make a save.</source>
        <translation>Настройки не записаны: значения в полях недопустимы.</translation>
    </message>
    <message>
        <source>Settings not written: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Настройки не записаны: %1 — не число.</translation>
    </message>
    <message>
        <source>%1 (QTRV reports %2, Save would send %3)</source>
        <extracomment>A setting a save would change that was not asked for: %1 its key, %2 what QTRV reports, %3 what Save would send (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;).</extracomment>
        <translation>%1 (QTRV сообщает %2, при сохранении будет отправлено %3)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Why a settings file was not loaded: %1 the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>too large (over %1 KiB)</source>
        <translation>слишком большой (более %1 КиБ)</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <extracomment>%1 the line, %2 the column (in characters), %3 the JSON parser&apos;s own reason, in English.</extracomment>
        <translation>некорректный JSON в строке %1, столбце %2: %3</translation>
    </message>
    <message>
        <source>a settings file holds one JSON object { ... }</source>
        <translation>файл настроек должен содержать один объект JSON { ... }</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>ключ %1 задан дважды</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>неизвестный ключ %1</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 — не конечное число</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <extracomment>%1 the quoted key, %2 the number given, %3 and %4 the lowest and highest it may be.</extracomment>
        <translation>%1 = %2, вне диапазона от %3 до %4</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>значение %1 должно быть числом</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <extracomment>%1 the quoted key; true and false are the file&apos;s own words.</extracomment>
        <translation>значение %1 должно быть true или false</translation>
    </message>
    <message>
        <source>%1 must be a number, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given.</extracomment>
        <translation>значение %1 должно быть числом, а не %2</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given; true and false are the words an assignment takes.</extracomment>
        <translation>значение %1 должно быть true или false, а не %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <extracomment>%1 the quoted key &quot;format&quot;, %2 the only format read, quoted.</extracomment>
        <translation>значение %1 должно быть %2</translation>
    </message>
    <message>
        <source>%1 must be %2 (other versions are not known)</source>
        <extracomment>%1 the quoted key &quot;version&quot;, %2 the only version read.</extracomment>
        <translation>значение %1 должно быть %2 (другие версии неизвестны)</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Settings loaded from the history, save required.</source>
        <extracomment>The tune history. %1 why.</extracomment>
        <translation>Настройки загружены из истории, нужно сохранить.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Не удаётся прочитать историю: %1.</translation>
    </message>
    <message>
        <source>History not kept: %1.</source>
        <translation>История не сохраняется: %1.</translation>
    </message>
    <message>
        <source>Tune history</source>
        <extracomment>The tune history&apos;s dialog.</extracomment>
        <translation>История настроек</translation>
    </message>
    <message>
        <source>Newest first. Each entry gives its time, what happened, the device and the settings in which it differs from the window.</source>
        <translation>Сначала новые. В каждой записи: время, событие, устройство и настройки, которые отличаются от значений в окне.</translation>
    </message>
    <message>
        <source>Show &amp;all devices</source>
        <translation>Показать &amp;все устройства</translation>
    </message>
    <message>
        <source>&amp;Load into window</source>
        <translation>&amp;Загрузить в окно</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s settings into the window, marked unsent. Nothing is sent until Save.</source>
        <translation>Переносит настройки выбранной записи в окно с пометкой «не отправлено». Ничего не отправляется до нажатия «Записать».</translation>
    </message>
    <message>
        <source>same as the window</source>
        <translation>как в окне</translation>
    </message>
    <message>
        <source>%1 %2 (window %3)</source>
        <extracomment>The history&apos;s list: where an entry differs from the window. %1 the setting&apos;s caption, %2 its value in the entry, %3 in the window (&quot;Acceleration % 150 (window 120)&quot;).</extracomment>
        <translation>%1 %2 (в окне %3)</translation>
    </message>
    <message>
        <source>not a number</source>
        <extracomment>A setting&apos;s value where its box holds no number (the history&apos;s list, the unsent changes).</extracomment>
        <translation>не число</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged or foreign line(s) in the history were skipped.</source>
        <translation>
            <numerusform>Пропущена %n повреждённая или чужая строка истории.</numerusform>
            <numerusform>Пропущены %n повреждённые или чужие строки истории.</numerusform>
            <numerusform>Пропущено %n повреждённых или чужих строк истории.</numerusform>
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
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why the history&apos;s folder cannot be written.</extracomment>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>read from QTRV</source>
        <extracomment>A history entry&apos;s kind: a report taken in.</extracomment>
        <translation>прочитано из QTRV</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>A history entry&apos;s kind: a save that went out.</extracomment>
        <translation>сохранено</translation>
    </message>
    <message>
        <source>read back</source>
        <extracomment>A history entry&apos;s kind: the report read after a save to check it.</extracomment>
        <translation>контрольное чтение</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>Why a reference to the history cannot be resolved: %1 why the history cannot be read.</extracomment>
        <translation>не удаётся прочитать историю: %1</translation>
    </message>
    <message>
        <source>the history holds no save to %1</source>
        <extracomment>%1 the device.</extracomment>
        <translation>в истории нет сохранений для %1</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n entries for %1, not %2</source>
        <extracomment>%n the device&apos;s entries, %1 the device, %2 the reference asked for (&quot;@7&quot;).</extracomment>
        <translation>
            <numerusform>в истории для %1 всего %n запись, %2 нет</numerusform>
            <numerusform>в истории для %1 всего %n записи, %2 нет</numerusform>
            <numerusform>в истории для %1 всего %n записей, %2 нет</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Time (UTC)</source>
        <extracomment>The history list&apos;s column headings.</extracomment>
        <translation>Время (UTC)</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Differs from the window</source>
        <translation>Отличия от окна</translation>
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
        <translation>Ожидание ответа QTRV... проверьте COM-порт!</translation>
    </message>
    <message>
        <source>Parmeters Received from Controller.</source>
        <translation>Параметры получены от контроллера.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Отключено.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power, then Connect.</source>
        <translation>Связь с QTRV потеряна. Проверьте кабель и питание, подключитесь.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer; nothing was changed.</source>
        <translation>Не удалось прочитать ответ QTRV; ничего не изменено.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <extracomment>%1 the port, %2 why.</extracomment>
        <translation>Не удаётся открыть порт %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2 (pid %3).</source>
        <extracomment>%1 the port, %2 why, %3 the process id of the program holding it.</extracomment>
        <translation>Не удаётся открыть порт %1: %2 (pid %3).</translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: type a port number, COMn or a device path.</source>
        <extracomment>%1 what was typed.</extracomment>
        <translation>Порт «%1» не открыт: укажите номер порта, COMn или путь к устройству.</translation>
    </message>
    <message>
        <source>Wire log stopped: %1.</source>
        <extracomment>%1 why.</extracomment>
        <translation>Журнал обмена остановлен: %1.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Связь с QTRV потеряна. Проверьте кабель и питание на порту %1.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. Nothing was changed.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Не удалось прочитать ответ QTRV на порту %1. Ничего не изменено.</translation>
    </message>
    <message>
        <source>it is free</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>он свободен</translation>
    </message>
    <message>
        <source>the device is missing</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>устройство отсутствует</translation>
    </message>
    <message>
        <source>it is not a serial port</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>это не последовательный порт</translation>
    </message>
    <message>
        <source>no serial hardware behind it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>за ним нет последовательного оборудования</translation>
    </message>
    <message>
        <source>permission denied (join the dialout group)</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>доступ запрещён (вступите в группу dialout)</translation>
    </message>
    <message>
        <source>busy, another program holds it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>занят, его использует другая программа</translation>
    </message>
    <message>
        <source>Windows lists it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>он есть в списке Windows</translation>
    </message>
    <message>
        <source>it is open already</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>он уже открыт</translation>
    </message>
    <message>
        <source>no device has that number</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>нет устройства с таким номером</translation>
    </message>
    <message>
        <source>it could not be locked, it may be in use</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>не удалось заблокировать, возможно, он занят</translation>
    </message>
    <message>
        <source>it does not take the line settings</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>он не принимает параметры линии</translation>
    </message>
    <message>
        <source>the system would not open it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>система не смогла его открыть</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Serial ports need a secure page: open it from https, from localhost or as the file itself, in Chrome, Edge, Chromium or Chrome on Android, or use the desktop program qtrv.</source>
        <translation>Для последовательных портов нужна защищённая страница: откройте её по https, с localhost или как локальный файл в Chrome, Edge, Chromium или Chrome на Android либо используйте настольную программу qtrv.</translation>
    </message>
    <message>
        <source>This browser cannot reach serial ports (Web Serial) nor USB adapters (WebUSB): use Chrome, Edge or Chromium, Chrome on Android, or the desktop program qtrv.</source>
        <translation>Этот браузер не имеет доступа ни к последовательным портам (Web Serial), ни к USB-адаптерам (WebUSB): используйте Chrome, Edge или Chromium, Chrome на Android или настольную программу qtrv.</translation>
    </message>
    <message>
        <source>No adapter was chosen: press Connect or Com Port and pick one.</source>
        <translation>Адаптер не выбран: нажмите «Подключить» или «COM-порт» и выберите его.</translation>
    </message>
    <message>
        <source>busy, another program or browser tab holds it</source>
        <translation>занят, его использует другая программа или вкладка браузера</translation>
    </message>
    <message>
        <source>another program or the system&apos;s own driver holds it: use Web Serial or the desktop program qtrv</source>
        <translation>его использует другая программа или системный драйвер: используйте Web Serial или настольную программу qtrv</translation>
    </message>
    <message>
        <source>the adapter is not plugged in</source>
        <translation>адаптер не подключён</translation>
    </message>
    <message>
        <source>the adapter refused request %1</source>
        <extracomment>%1 the request&apos;s number, &quot;0x20&quot;.</extracomment>
        <translation>адаптер отклонил запрос %1</translation>
    </message>
    <message>
        <source>this browser keeps no data for pages</source>
        <translation>этот браузер не хранит данные страниц</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Bluetooth serial module (%1)</source>
        <translation>Последовательный Bluetooth-модуль (%1)</translation>
    </message>
    <message>
        <source>Serial Port Profile</source>
        <translation>Профиль последовательного порта</translation>
    </message>
    <message>
        <source>service %1</source>
        <extracomment>%1 a Bluetooth service&apos;s number.</extracomment>
        <translation>служба %1</translation>
    </message>
    <message>
        <source>serial port (no USB ids)</source>
        <translation>последовательный порт (без USB ID)</translation>
    </message>
    <message>
        <source>USB serial: %1 (USB %2)</source>
        <extracomment>%1 the maker and chip, &quot;FTDI FT232R&quot;; %2 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB-адаптер последовательного порта: %1 (USB %2)</translation>
    </message>
    <message>
        <source>USB serial (USB %1)</source>
        <extracomment>%1 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB-адаптер последовательного порта (USB %1)</translation>
    </message>
    <message>
        <source>Serial port (Web Serial)</source>
        <translation>Последовательный порт (Web Serial)</translation>
    </message>
    <message>
        <source>USB adapter (direct)</source>
        <translation>USB-адаптер (напрямую)</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1: уменьшить</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1: увеличить</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Export tune history...</source>
        <translation>Экспорт истории настроек...</translation>
    </message>
    <message>
        <source>Import tune history...</source>
        <translation>Импорт истории настроек...</translation>
    </message>
    <message>
        <source>Tune history written to %1.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>История настроек записана в %1.</translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken.</extracomment>
        <translation>
            <numerusform>История настроек импортирована из %1: %n запись.</numerusform>
            <numerusform>История настроек импортирована из %1: %n записи.</numerusform>
            <numerusform>История настроек импортирована из %1: %n записей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries, %2 damaged or foreign line(s) skipped.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken, %2 the lines left out.</extracomment>
        <translation>
            <numerusform>История настроек импортирована из %1: %n запись, пропущено повреждённых или чужих строк: %2.</numerusform>
            <numerusform>История настроек импортирована из %1: %n записи, пропущено повреждённых или чужих строк: %2.</numerusform>
            <numerusform>История настроек импортирована из %1: %n записей, пропущено повреждённых или чужих строк: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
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
        <translation>Нет устройства по пути %1.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <extracomment>A typed path and the device it leads to: %1 the path, %2 the device and its adapter.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Type a port number, COMn or a device path.</source>
        <translation>Укажите номер порта, COMn или путь к устройству.</translation>
    </message>
    <message>
        <source>No serial device has this number.</source>
        <translation>Нет последовательного устройства с этим номером.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n more in the port box&apos;s tooltip)</source>
        <extracomment>%1 the first adapter&apos;s problem; %n how many more the port box&apos;s tooltip lists.</extracomment>
        <translation>
            <numerusform>%1 (ещё %n проблема — в подсказке поля порта)</numerusform>
            <numerusform>%1 (ещё %n проблемы — в подсказке поля порта)</numerusform>
            <numerusform>%1 (ещё %n проблем — в подсказке поля порта)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Windows has not configured it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows не настроила его (код проблемы %1). Установите или смените его драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>its driver may be damaged, or memory ran short (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>его драйвер может быть повреждён, или не хватило памяти (код проблемы %1). Переустановите драйвер или смените его в Диспетчере устройств</translation>
    </message>
    <message>
        <source>it cannot start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>он не запускается (код проблемы %1). Установите или смените его драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>it finds no free resources (problem code %1). Change its driver, or free a resource in the BIOS</source>
        <translation>для него нет свободных ресурсов (код проблемы %1). Смените его драйвер или освободите ресурс в BIOS</translation>
    </message>
    <message>
        <source>it works only after a restart (problem code %1). Restart Windows</source>
        <translation>он заработает только после перезагрузки (код проблемы %1). Перезагрузите Windows</translation>
    </message>
    <message>
        <source>its driver must be installed again (problem code %1). Install its driver again in the Device Manager</source>
        <translation>его драйвер нужно переустановить (код проблемы %1). Переустановите драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>its entry in the registry is damaged (problem code %1). Uninstall it in the Device Manager, then install its driver again</source>
        <translation>его запись в реестре повреждена (код проблемы %1). Удалите его в Диспетчере устройств, затем снова установите драйвер</translation>
    </message>
    <message>
        <source>Windows is removing it (problem code %1). Unplug it and plug it in again</source>
        <translation>Windows удаляет его (код проблемы %1). Отсоедините его и подключите снова</translation>
    </message>
    <message>
        <source>it is disabled (problem code %1). Enable it in the Device Manager</source>
        <translation>он отключён (код проблемы %1). Включите его в Диспетчере устройств</translation>
    </message>
    <message>
        <source>it is not present or not working (problem code %1). Plug it in again, or install or change its driver in the Device Manager</source>
        <translation>он отсутствует или не работает (код проблемы %1). Подключите его снова либо установите или смените его драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>no driver is installed for it (problem code %1). Install its driver, from its maker or through the Device Manager</source>
        <translation>для него не установлен драйвер (код проблемы %1). Установите драйвер от производителя или через Диспетчер устройств</translation>
    </message>
    <message>
        <source>its firmware disabled it (problem code %1). Enable it in the BIOS or change its driver</source>
        <translation>его отключило встроенное ПО (код проблемы %1). Включите его в BIOS или смените его драйвер</translation>
    </message>
    <message>
        <source>Windows cannot load its driver (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows не может загрузить его драйвер (код проблемы %1). Установите или смените драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>its driver&apos;s service is disabled (problem code %1). Install its driver again in the Device Manager</source>
        <translation>служба его драйвера отключена (код проблемы %1). Переустановите драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>its driver failed to start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>его драйвер не запустился (код проблемы %1). Установите или смените драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>its driver is missing or damaged (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>его драйвер отсутствует или повреждён (код проблемы %1). Переустановите драйвер или смените его в Диспетчере устройств</translation>
    </message>
    <message>
        <source>its driver&apos;s entry in the registry is damaged (problem code %1). Install its driver again in the Device Manager</source>
        <translation>запись его драйвера в реестре повреждена (код проблемы %1). Переустановите драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>its driver loaded but found no device (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>его драйвер загружен, но не нашёл устройство (код проблемы %1). Установите или смените драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>Windows stopped it after it reported a fault (problem code %1). Unplug it and plug it in again; if that does not help, change its driver in the Device Manager</source>
        <translation>Windows остановила его после сообщения о сбое (код проблемы %1). Отсоедините его и подключите снова; если не поможет, смените драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>it is not plugged in (problem code %1). Plug it in</source>
        <translation>он не подключён (код проблемы %1). Подключите его</translation>
    </message>
    <message>
        <source>its driver is blocked as known to cause problems (problem code %1). Install a newer driver from its maker</source>
        <translation>его драйвер заблокирован, так как вызывает известные проблемы (код проблемы %1). Установите более новый драйвер от производителя</translation>
    </message>
    <message>
        <source>Windows cannot verify its driver&apos;s signature (problem code %1). Install a signed driver from its maker</source>
        <translation>Windows не может проверить подпись его драйвера (код проблемы %1). Установите подписанный драйвер от производителя</translation>
    </message>
    <message>
        <source>Windows reports a problem with it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows сообщает о проблеме с ним (код проблемы %1). Установите или смените драйвер в Диспетчере устройств</translation>
    </message>
    <message>
        <source>Serial adapter %1: %2.</source>
        <translation>Адаптер последовательного порта %1: %2.</translation>
    </message>
    <message>
        <source>A serial adapter (%1): %2.</source>
        <translation>Адаптер последовательного порта (%1): %2.</translation>
    </message>
    <message>
        <source>A serial adapter: %1.</source>
        <translation>Адаптер последовательного порта: %1.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Отобразить справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Отобразить справку, включая параметры Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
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
        <translation>Состояние связи</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What screen readers call the status line.</extracomment>
        <translation>Статус</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 = %2</source>
        <extracomment>A switch button: %1 the switch&apos;s caption, %2 its word now (&quot;TPS = Normal&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Acceleration %</source>
        <extracomment>A setting&apos;s caption beside its box; % says it is a percentage.</extracomment>
        <translation>Разгон %</translation>
    </message>
    <message>
        <source>Deceleration %</source>
        <translation>Замедление %</translation>
    </message>
    <message>
        <source>Turning %</source>
        <translation>Поворот %</translation>
    </message>
    <message>
        <source>Max Output %</source>
        <translation>Макс. выход %</translation>
    </message>
    <message>
        <source>Min Output %</source>
        <translation>Мин. выход %</translation>
    </message>
    <message>
        <source>LFB Threshold %</source>
        <translation>Порог LFB %</translation>
    </message>
    <message>
        <source>TPS</source>
        <extracomment>The TPS direction switch; its words are Reverse and Normal.</extracomment>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Реверс</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Ebrake Cut</source>
        <extracomment>The e-brake cut switch; its words are Off (the cut switched off) and On.</extracomment>
        <translation>Ebrake Cut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Calibrate G-Sensor</source>
        <extracomment>The G-sensor calibration request; its words are requested and not requested.</extracomment>
        <translation>Калибр. G-датчика</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>запрошена</translation>
    </message>
    <message>
        <source>not requested</source>
        <translation>не запрошена</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>Load settings file</source>
        <translation>Загрузить файл настроек</translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation>Сохранить настройки в файл</translation>
    </message>
    <message>
        <source>Settings not loaded: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Настройки не загружены: %1.</translation>
    </message>
    <message>
        <source>Settings loaded, save required.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Настройки загружены, нужно сохранить.</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>The file dialogs&apos; filters, kept apart by &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Файлы настроек (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Settings not written: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Настройки не записаны: %1.</translation>
    </message>
    <message>
        <source>Settings written.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Настройки записаны.</translation>
    </message>
</context>
<context>
    <name>TuneRecorder</name>
    <message>
        <source>Saved and read back: QTRV holds the new settings.</source>
        <translation>Сохранено и проверено: в QTRV новые настройки.</translation>
    </message>
    <message>
        <source>Read back differs: %1 is %2, not %3.</source>
        <extracomment>%1 the setting&apos;s caption, %2 what QTRV holds, %3 what was saved.</extracomment>
        <translation>Контрольное чтение: %1 — %2, а не %3.</translation>
    </message>
    <message>
        <source>Read back after Save</source>
        <extracomment>A checkable menu item: after each Save, QTRV&apos;s settings are read and compared.</extracomment>
        <translation>Контрольное чтение после сохранения</translation>
    </message>
    <message>
        <source>Saved, but QTRV did not answer the read-back.</source>
        <translation>Сохранено, но QTRV не ответил на контрольное чтение.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tuning Utility V2.0</source>
        <extracomment>The window&apos;s own controls, which the page shows too.</extracomment>
        <translation>Утилита настройки V2.0</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <extracomment>%1 the support&apos;s address.</extracomment>
        <translation>Поддержка: %1</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Link state: %1</source>
        <extracomment>The indicator as a screen reader reads it. %1 the link&apos;s state, one of the three below.</extracomment>
        <translation>Связь: %1</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>отключено</translation>
    </message>
    <message>
        <source>waiting for QTRV</source>
        <translation>ожидание QTRV</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключено</translation>
    </message>
    <message>
        <source>changed, not saved</source>
        <extracomment>What a screen reader says of a setting the controller does not hold.</extracomment>
        <translation>изменено, не сохранено</translation>
    </message>
    <message>
        <source>%1 %2, changed from %3, not saved</source>
        <extracomment>A switch button&apos;s name while its change is unsent: %1 its caption, %2 its word now, %3 the word it had (&quot;TPS Reverse, changed from Normal, not saved&quot;).</extracomment>
        <translation>%1 %2, изменено с %3, не сохранено</translation>
    </message>
    <message>
        <source>Load settings file...</source>
        <extracomment>The context menu.</extracomment>
        <translation>Загрузить файл настроек...</translation>
    </message>
    <message>
        <source>Save settings to file...</source>
        <translation>Сохранить настройки в файл...</translation>
    </message>
    <message>
        <source>Tune history...</source>
        <translation>История настроек...</translation>
    </message>
    <message>
        <source>Undo last save</source>
        <translation>Отменить последнее сохранение</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The question before unsent changes are dropped: its buttons, &amp; before the access key.</extracomment>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>qtrv</name>
    <message>
        <source>qtrv: cannot open the wire log %1: %2</source>
        <extracomment>%1 the file given with --log, %2 why it cannot be opened.</extracomment>
        <translation>qtrv: не удаётся открыть журнал обмена %1: %2</translation>
    </message>
    <message>
        <source>qtrv: no translation for %1; English is used.</source>
        <extracomment>%1 the language asked for with --lang.</extracomment>
        <translation>qtrv: нет перевода для %1; используется английский.</translation>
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
        <translation>Использование:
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
        <translation>Читает и записывает настройки контроллера QTRV по последовательной линии.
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
        <translation>  ports             последовательные порты по номерам: устройство и состояние
  read              вывести девять настроек контроллера
  write             наложить файлы настроек (- — стандартный ввод), записи
                    истории и KEY=VALUE на настройки контроллера и сохранить их
  history           история настроек, новые сначала: каждое чтение, сохранение или
                    контрольное чтение со ссылкой @N (@1 — новейшая для устройства)
  diff A B          сравнить два набора настроек по ключам; A и B — FILE, -, @N,
                    @before-last-save или controller (прочитать сейчас); код выхода:
                    0 — равны, 1 — различаются, 2 — неверный ввод; изменение от A
                    к B в tps_reverse или ebrake_cut_off на true (отсечка) помечается
                    (проверьте перед поездкой)
  --port P          номер порта, COMn или путь к устройству (по умолчанию: порт
                    с наименьшим номером, который удаётся открыть)
  --timeout SECONDS сколько ждать отчёта контроллера (по умолчанию 2)
  --json            вывод в JSON: файл настроек для read, массив для ports и
                    history
  --verify          после записи прочитать настройки и сравнить их
  --log FILE        (read, write, diff) дописывать все байты линии в FILE
  --no-history      (read, write, diff) ничего не записывать в историю настроек
  --device D        (history) только это устройство: из списка или порт как в --port
  -n N              (history) только N самых новых записей
  --version         вывести версию
</translation>
    </message>
    <message>
        <source>  --lang LANG       (before the command) the language of the messages and the
                    help: %1
                    (default: the system&apos;s language)
</source>
        <extracomment>In qtrvctl --help, after --version. %1 lists the languages: en, de, fr, ...</extracomment>
        <translation>  --lang LANG       (перед командой) язык сообщений и
                    справки: %1
                    (по умолчанию: язык системы)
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
        <translation>Ключи: acceleration, deceleration, turning (от 0 до 200), max_output, min_output,
lfb_threshold (от 0 до 100), tps_reverse, ebrake_cut_off, calibrate_g (true или false).
@N — N-я по новизне запись истории устройства порта; @before-last-save — то, что
было в нём до последнего сохранения: write --verify @before-last-save отменяет его.
История: $XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl).
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 2 bad usage or input, 3 port cannot be opened, 4 no report
(or one a write would change unasked), 5 verify found a difference, 6 link lost,
7 the output could not be written. See qtrvctl(1).
</source>
        <translation>Код выхода: 0 — выполнено, 2 — неверный вызов или ввод, 3 — порт не открывается,
4 — нет отчёта (или запись изменила бы незаданные настройки), 5 — проверка нашла
различие, 6 — связь потеряна, 7 — не удалось записать вывод. См. qtrvctl(1).
</translation>
    </message>
    <message>
        <source>%1 See qtrvctl --help.</source>
        <extracomment>%1 says what was wrong with the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 См. qtrvctl --help.</translation>
    </message>
    <message>
        <source>--%1 is given twice; give it once.</source>
        <extracomment>%1 an option&apos;s name: port, timeout or log.</extracomment>
        <translation>--%1 указан дважды; укажите его один раз.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot; (see qtrvctl --help).</source>
        <translation>Лишний аргумент «%1» (см. qtrvctl --help).</translation>
    </message>
    <message>
        <source>--timeout takes seconds: a number above 0, at most %1.</source>
        <translation>--timeout принимает секунды: число больше 0, не более %1.</translation>
    </message>
    <message>
        <source>-n takes a whole number of entries above 0.</source>
        <translation>-n принимает целое число записей больше 0.</translation>
    </message>
    <message>
        <source>Could not write the output: %1</source>
        <extracomment>%1 the system&apos;s reason: &quot;No space left on device&quot;.</extracomment>
        <translation>Не удалось записать вывод: %1</translation>
    </message>
    <message>
        <source>Cannot open the wire log %1: %2</source>
        <extracomment>%1 the file&apos;s name, %2 why.</extracomment>
        <translation>Не удаётся открыть журнал обмена %1: %2</translation>
    </message>
    <message>
        <source>No serial port can be opened now; give one with --port (see qtrvctl ports).</source>
        <translation>Сейчас не открывается ни один последовательный порт; укажите порт в --port (см. qtrvctl ports).</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! The save went out but was not verified.</source>
        <extracomment>%1 the port, %2 the seconds waited: &quot;2&quot; or &quot;0.5&quot;.</extracomment>
        <translation>Нет ответа от QTRV на порту %1 за %2 с... проверьте COM-порт! Сохранение отправлено, но не проверено.</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! Nothing was changed.</source>
        <translation>Нет ответа от QTRV на порту %1 за %2 с... проверьте COM-порт! Ничего не изменено.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Не удалось прочитать ответ QTRV на порту %1. Сохранение отправлено, но не проверено.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. The save went out but was not verified.</source>
        <extracomment>%1 the signal&apos;s number, %2 the port.</extracomment>
        <translation>Остановлено сигналом %1; порт %2 закрыт. Сохранение отправлено, но не проверено.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. Nothing was changed.</source>
        <translation>Остановлено сигналом %1; порт %2 закрыт. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Связь с QTRV потеряна. Проверьте кабель и питание на порту %1. Сохранение отправлено, но не проверено.</translation>
    </message>
    <message>
        <source>(not given)</source>
        <extracomment>In qtrvctl diff&apos;s lines, in place of the value of a key a tune does not give.</extracomment>
        <translation>(не задано)</translation>
    </message>
    <message>
        <source>diff compares two sources: FILE, -, @N, @before-last-save or controller (see qtrvctl --help).</source>
        <extracomment>Keep FILE, -, @N, @before-last-save and controller as they are.</extracomment>
        <translation>diff сравнивает два источника: FILE, -, @N, @before-last-save или controller (см. qtrvctl --help).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the file or history reference, %2 what is wrong with it.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>(check before riding)</source>
        <extracomment>Marks a line of qtrvctl diff: the change is to be checked before riding.</extracomment>
        <translation>(проверьте перед поездкой)</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2.</source>
        <extracomment>%1 the history file, %2 why.</extracomment>
        <translation>Не удаётся прочитать историю %1: %2.</translation>
    </message>
    <message>
        <source>@%1  %2  %3  port %4  %5 (%6)  %7</source>
        <extracomment>A line of qtrvctl history: @%1 the reference, %2 the time, %3 the device, %4 the port number, %5 read, saved or read back, %6 the program, %7 the settings. Keep the two spaces between the columns.</extracomment>
        <translation>@%1  %2  %3  порт %4  %5 (%6)  %7</translation>
    </message>
    <message>
        <source>--lang takes a language: %1.</source>
        <extracomment>%1 lists the languages: en, de, fr, ...</extracomment>
        <translation>--lang принимает язык: %1.</translation>
    </message>
    <message>
        <source>There are no texts in &quot;%1&quot;; English is used (languages: %2).</source>
        <extracomment>%1 the language asked for, %2 lists those there are: en, de, fr, ...</extracomment>
        <translation>Нет текстов для «%1»; используется английский (языки: %2).</translation>
    </message>
    <message>
        <source>A command is needed: ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Нужна команда: ports, read, write, history или diff (см. qtrvctl --help).</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;: use ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Неизвестная команда «%1»: используйте ports, read, write, history или diff (см. qtrvctl --help).</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>свободен</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>занят</translation>
    </message>
    <message>
        <source>no permission</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>не терминал</translation>
    </message>
    <message>
        <source>no hardware</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>нет оборудования</translation>
    </message>
    <message>
        <source>listed</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>в списке</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>In qtrvctl ports: %1 the state (&quot;busy&quot;), %2 the process id of the program holding it.</extracomment>
        <translation>%1 (pid %2)</translation>
    </message>
    <message>
        <source>driver problem: %1</source>
        <extracomment>In qtrvctl ports, the state of an adapter whose driver failed: %1 what Windows says.</extracomment>
        <translation>проблема драйвера: %1</translation>
    </message>
    <message>
        <source>A write refuses these values until their keys are given explicitly: %1.</source>
        <extracomment>%1 the values: &quot;deceleration (QTRV reports 99999, Save would send 200), ...&quot;.</extracomment>
        <translation>Запись не примет эти значения, пока их ключи не заданы явно: %1.</translation>
    </message>
    <message>
        <source>Standard input (-) can be given once only.</source>
        <translation>Стандартный ввод (-) можно указать только один раз.</translation>
    </message>
    <message>
        <source>no device to look up in the history (give --port)</source>
        <extracomment>Why a history reference (@N) cannot be read; said after the reference and a colon.</extracomment>
        <translation>нет устройства для поиска в истории (укажите --port)</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>How messages name &quot;-&quot;: &quot;standard input: ... nothing was sent.&quot;</extracomment>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1: %2; nothing was sent.</source>
        <extracomment>%1 the file or the assignment, %2 what is wrong with it.</extracomment>
        <translation>%1: %2; ничего не отправлено.</translation>
    </message>
    <message>
        <source>%1 (sent %2, QTRV holds %3)</source>
        <extracomment>One of the keys that differ after a save: %1 the key, %2 the value sent, %3 the value the controller holds.</extracomment>
        <translation>%1 (отправлено %2, в QTRV %3)</translation>
    </message>
    <message>
        <source>write needs settings: FILE, - or KEY=VALUE (see qtrvctl --help).</source>
        <translation>Для write нужны настройки: FILE, - или KEY=VALUE (см. qtrvctl --help).</translation>
    </message>
    <message>
        <source>Nothing was saved: a save would change settings you did not give: %1. Give these keys explicitly, for example %2.</source>
        <extracomment>%1 the settings a save would change (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;), %2 the assignments that give them (&quot;deceleration=200&quot;).</extracomment>
        <translation>Ничего не сохранено: сохранение изменило бы настройки, которые вы не задали: %1. Задайте эти ключи явно, например %2.</translation>
    </message>
    <message>
        <source>Save not sent: the settings do not make a save command.</source>
        <translation>Сохранение не отправлено: из этих настроек не получается команда сохранения.</translation>
    </message>
    <message>
        <source>Save did not go out: port %1 did not take it.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Сохранение не отправлено: порт %1 не принял данные.</translation>
    </message>
    <message>
        <source>Verify found a difference: %1.</source>
        <extracomment>%1 the keys that differ: &quot;turning (sent 99, QTRV holds 120), ...&quot;.</extracomment>
        <translation>Проверка нашла различие: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences one after the other: %1 that the save went out, %2 what to check before riding.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
