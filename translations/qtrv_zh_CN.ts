<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Append every byte on the serial line to FILE.</source>
        <translation>将串口线路上的每个字节追加到 FILE。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --log: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Keep no tune history (~/.local/share/qtrv/history.jsonl).</source>
        <translation>不保存调校历史（~/.local/share/qtrv/history.jsonl）。</translation>
    </message>
    <message>
        <source>The window&apos;s colours: light, dark, or system to follow the desktop (the default).</source>
        <extracomment>Light, dark and system are the words --theme takes, which stay as they are.</extracomment>
        <translation>窗口配色：light（浅色）、dark（深色）或 system（跟随桌面，默认）。</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words: %1. Without it, the desktop&apos;s language.</source>
        <extracomment>%1 the languages qtrv speaks (&quot;en, de, fr, ...&quot;).</extracomment>
        <translation>窗口文字的语言：%1。不指定时使用桌面的语言。</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>The value of --lang: a language&apos;s tag, such as de or pt_BR.</extracomment>
        <translation>LANG</translation>
    </message>
    <message>
        <source>QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller
over a serial line (57600 baud, 8N1). With no options it opens its window.</source>
        <translation>QTRV 调校工具：通过串口线路（57600 波特，8N1）读取、编辑和保存 QTRV 车载控制器的设置。
不带选项时打开窗口。</translation>
    </message>
    <message>
        <source>--theme takes light, dark or system, not &apos;%1&apos;.</source>
        <extracomment>The mistake of a --theme with another word; %1 that word.</extracomment>
        <translation>--theme 只接受 light、dark 或 system，而不是“%1”。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</source>
        <translation>也接受 Qt 自身的选项：-platform NAME、-style NAME、-reverse、-qwindowgeometry GEOMETRY 等。</translation>
    </message>
</context>
<context>
    <name>ControllerLink</name>
    <message>
        <source>Cannot open the port: %1.</source>
        <extracomment>Said instead of &quot;Cannot open port %1: %2.&quot; when the port&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>无法打开端口：%1。</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s X11 support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>缺少 Qt 的 X11 支持：%1</translation>
    </message>
    <message>
        <source>no display: DISPLAY and WAYLAND_DISPLAY are unset; start qtrv in a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>没有显示环境：DISPLAY 和 WAYLAND_DISPLAY 均未设置；请在桌面会话中启动 qtrv</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>%1 the X11 display, such as :0.</extracomment>
        <translation>无法打开显示 %1</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>这是 Wayland 会话，但缺少 Qt 的 Wayland 支持：%1</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display %1</source>
        <extracomment>%1 the Wayland display&apos;s socket, such as wayland-0.</extracomment>
        <translation>无法连接到 Wayland 显示 %1</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Default loaded, save required.</source>
        <extracomment>Editing and saving.</extracomment>
        <translation>已加载默认值，需要保存。</translation>
    </message>
    <message>
        <source>Save was successful!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Save did not go out: the port did not take it.</source>
        <translation>保存未发送：端口未接受数据。</translation>
    </message>
    <message>
        <source>Save not sent: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>保存未发送：%1 不是数字。</translation>
    </message>
    <message>
        <source>Undo: QTRV already holds the settings from before the last save.</source>
        <translation>撤销：QTRV 中已是上次保存前的设置。</translation>
    </message>
    <message>
        <source>Undo: Save will send back %1.</source>
        <extracomment>%1 the changes, &quot;Acceleration %: 150 → 100&quot; and the like.</extracomment>
        <translation>撤销：点击“保存”将发回 %1。</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before disconnecting?</source>
        <translation>断开连接前是否将更改的设置保存到 QTRV？</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before closing?</source>
        <translation>关闭前是否将更改的设置保存到 QTRV？</translation>
    </message>
    <message>
        <source>Changed from %1, not saved: check it before riding.</source>
        <extracomment>%1 what the switch was.</extracomment>
        <translation>已从 %1 更改，未保存：行驶前请检查。</translation>
    </message>
    <message>
        <source>Accel Changed, save required.</source>
        <extracomment>What an edit leaves on the status line, one text a setting.</extracomment>
        <translation>加速已更改，需要保存。</translation>
    </message>
    <message>
        <source>Decel Changed, save required.</source>
        <translation>减速已更改，需要保存。</translation>
    </message>
    <message>
        <source>Turning Changed, save required.</source>
        <translation>转向已更改，需要保存。</translation>
    </message>
    <message>
        <source>Maximum Changed, save required.</source>
        <translation>最大值已更改，需要保存。</translation>
    </message>
    <message>
        <source>Minimum Changed, save required.</source>
        <translation>最小值已更改，需要保存。</translation>
    </message>
    <message>
        <source>LFB Threshold Changed, save required.</source>
        <translation>LFB 阈值已更改，需要保存。</translation>
    </message>
    <message>
        <source>TPS Changed, save required.</source>
        <translation>TPS 已更改，需要保存。</translation>
    </message>
    <message>
        <source>Ebrake Changed, save required.</source>
        <translation>Ebrake 已更改，需要保存。</translation>
    </message>
    <message>
        <source>G-Sensor changed, save required.</source>
        <translation>G 传感器已更改，需要保存。</translation>
    </message>
    <message>
        <source>Save was successful! QTRV holds the values sent.</source>
        <extracomment>qtrvctl write --verify: the settings read back are those sent.</extracomment>
        <translation>保存成功！QTRV 中已是发送的值。</translation>
    </message>
    <message>
        <source>%1 %2 → %3: check it before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 a switch&apos;s caption, %2 its word before the save, %3 its word after it (&quot;TPS Normal → Reverse: check it before riding.&quot;).</extracomment>
        <translation>%1 %2 → %3：行驶前请检查。</translation>
    </message>
    <message>
        <source>Check the new %1 and %2 before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 and %2 the captions of the two switches changed.</extracomment>
        <translation>行驶前请检查新的 %1 和 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not a number)</source>
        <extracomment>What a setting&apos;s box held where it held no number. What was typed in a box that holds no number: %1 the box&apos;s text.</extracomment>
        <translation>“%1”（不是数字）</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>One unsent change: %1 the setting&apos;s caption, %2 what QTRV holds, %3 what Save would send (&quot;Acceleration %: 100 → 150&quot;).</extracomment>
        <translation>%1：%2 → %3</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Settings loaded from %1, save required.</source>
        <extracomment>Settings files. %1 the file&apos;s name, %2 why.</extracomment>
        <translation>已从 %1 加载设置，需要保存。</translation>
    </message>
    <message>
        <source>Settings not loaded from %1: %2.</source>
        <translation>未能从 %1 加载设置：%2。</translation>
    </message>
    <message>
        <source>Settings written to %1.</source>
        <translation>设置已写入 %1。</translation>
    </message>
    <message>
        <source>Settings not written to %1: %2.</source>
        <translation>设置未写入 %1：%2。</translation>
    </message>
    <message>
        <source>Settings not written: the boxes do not make a save.</source>
        <translation>设置未写入：输入框中的值无效。</translation>
    </message>
    <message>
        <source>Settings not written: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>设置未写入：%1 不是数字。</translation>
    </message>
    <message>
        <source>%1 (QTRV reports %2, Save would send %3)</source>
        <extracomment>A setting a save would change that was not asked for: %1 its key, %2 what QTRV reports, %3 what Save would send (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;).</extracomment>
        <translation>%1（QTRV 报告 %2，保存将发送 %3）</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Why a settings file was not loaded: %1 the system&apos;s reason.</extracomment>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>too large (over %1 KiB)</source>
        <translation>文件过大（超过 %1 KiB）</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <extracomment>%1 the line, %2 the column (in characters), %3 the JSON parser&apos;s own reason, in English.</extracomment>
        <translation>第 %1 行第 %2 列不是有效的 JSON：%3</translation>
    </message>
    <message>
        <source>a settings file holds one JSON object { ... }</source>
        <translation>设置文件应只包含一个 JSON 对象 { ... }</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>键 %1 出现了两次</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>未知的键 %1</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 不是有限数值</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <extracomment>%1 the quoted key, %2 the number given, %3 and %4 the lowest and highest it may be.</extracomment>
        <translation>%1 为 %2，超出 %3 到 %4 的范围</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 必须是数字</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <extracomment>%1 the quoted key; true and false are the file&apos;s own words.</extracomment>
        <translation>%1 必须为 true 或 false</translation>
    </message>
    <message>
        <source>%1 must be a number, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given.</extracomment>
        <translation>%1 必须是数字，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given; true and false are the words an assignment takes.</extracomment>
        <translation>%1 必须为 true 或 false，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <extracomment>%1 the quoted key &quot;format&quot;, %2 the only format read, quoted.</extracomment>
        <translation>%1 必须为 %2</translation>
    </message>
    <message>
        <source>%1 must be %2 (other versions are not known)</source>
        <extracomment>%1 the quoted key &quot;version&quot;, %2 the only version read.</extracomment>
        <translation>%1 必须为 %2（无法识别其他版本）</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Settings loaded from the history, save required.</source>
        <extracomment>The tune history. %1 why.</extracomment>
        <translation>已从历史记录加载设置，需要保存。</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>无法读取历史记录：%1。</translation>
    </message>
    <message>
        <source>History not kept: %1.</source>
        <translation>未保存历史记录：%1。</translation>
    </message>
    <message>
        <source>Tune history</source>
        <extracomment>The tune history&apos;s dialog.</extracomment>
        <translation>调校历史</translation>
    </message>
    <message>
        <source>Newest first. Each entry gives its time, what happened, the device and the settings in which it differs from the window.</source>
        <translation>最新的在前。每条记录显示时间、发生的事件、设备，以及与窗口中不同的设置。</translation>
    </message>
    <message>
        <source>Show &amp;all devices</source>
        <translation>显示所有设备(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Load into window</source>
        <translation>加载到窗口(&amp;L)</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s settings into the window, marked unsent. Nothing is sent until Save.</source>
        <translation>将所选记录的设置放入窗口，并标记为未发送。点击“保存”之前不会发送任何内容。</translation>
    </message>
    <message>
        <source>same as the window</source>
        <translation>与窗口相同</translation>
    </message>
    <message>
        <source>%1 %2 (window %3)</source>
        <extracomment>The history&apos;s list: where an entry differs from the window. %1 the setting&apos;s caption, %2 its value in the entry, %3 in the window (&quot;Acceleration % 150 (window 120)&quot;).</extracomment>
        <translation>%1 %2（窗口 %3）</translation>
    </message>
    <message>
        <source>not a number</source>
        <extracomment>A setting&apos;s value where its box holds no number (the history&apos;s list, the unsent changes).</extracomment>
        <translation>不是数字</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged or foreign line(s) in the history were skipped.</source>
        <translation>
            <numerusform>已跳过历史记录中 %n 行损坏或外来的内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>An entry&apos;s &quot;What happened&quot;: %1 what it was (&quot;saved&quot;), %2 the sentence on what to check before riding.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>%1 a file or folder of the tune history, %2 why.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why the history&apos;s folder cannot be written.</extracomment>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>read from QTRV</source>
        <extracomment>A history entry&apos;s kind: a report taken in.</extracomment>
        <translation>从 QTRV 读取</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>A history entry&apos;s kind: a save that went out.</extracomment>
        <translation>已保存</translation>
    </message>
    <message>
        <source>read back</source>
        <extracomment>A history entry&apos;s kind: the report read after a save to check it.</extracomment>
        <translation>回读</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>Why a reference to the history cannot be resolved: %1 why the history cannot be read.</extracomment>
        <translation>无法读取历史记录：%1</translation>
    </message>
    <message>
        <source>the history holds no save to %1</source>
        <extracomment>%1 the device.</extracomment>
        <translation>历史记录中没有保存到 %1 的记录</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n entries for %1, not %2</source>
        <extracomment>%n the device&apos;s entries, %1 the device, %2 the reference asked for (&quot;@7&quot;).</extracomment>
        <translation>
            <numerusform>历史记录中 %1 只有 %n 条记录，没有 %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Time (UTC)</source>
        <extracomment>The history list&apos;s column headings.</extracomment>
        <translation>时间（UTC）</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Differs from the window</source>
        <translation>与窗口的差异</translation>
    </message>
</context>
<context>
    <name>IndicatorShape</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The link light&apos;s name for screen readers: %1 its name (&quot;Link state&quot;), %2 the state (&quot;connected&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Waiting for QTRV to respond... check your com port!</source>
        <extracomment>The link to the controller.</extracomment>
        <translation>正在等待 QTRV 响应……请检查 COM 端口！</translation>
    </message>
    <message>
        <source>Parmeters Received from Controller.</source>
        <translation>已从控制器接收参数。</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已断开连接。</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power, then Connect.</source>
        <translation>与 QTRV 的连接已断开。请检查线缆和电源，然后点击“连接”。</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer; nothing was changed.</source>
        <translation>无法读取 QTRV 的应答，未做任何更改。</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <extracomment>%1 the port, %2 why.</extracomment>
        <translation>无法打开端口 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2 (pid %3).</source>
        <extracomment>%1 the port, %2 why, %3 the process id of the program holding it.</extracomment>
        <translation>无法打开端口 %1：%2（pid %3）。</translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: type a port number, COMn or a device path.</source>
        <extracomment>%1 what was typed.</extracomment>
        <translation>无法打开端口“%1”：请输入端口号、COMn 或设备路径。</translation>
    </message>
    <message>
        <source>Wire log stopped: %1.</source>
        <extracomment>%1 why.</extracomment>
        <translation>通信日志已停止：%1。</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>与 QTRV 的连接已断开。请检查端口 %1 的线缆和电源。</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. Nothing was changed.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>无法读取端口 %1 上 QTRV 的应答。未做任何更改。</translation>
    </message>
    <message>
        <source>it is free</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>端口空闲</translation>
    </message>
    <message>
        <source>the device is missing</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>it is not a serial port</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>它不是串口</translation>
    </message>
    <message>
        <source>no serial hardware behind it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>没有对应的串口硬件</translation>
    </message>
    <message>
        <source>permission denied (join the dialout group)</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>权限不足（请加入 dialout 组）</translation>
    </message>
    <message>
        <source>busy, another program holds it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>被占用，其他程序正在使用</translation>
    </message>
    <message>
        <source>Windows lists it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>它在 Windows 的列表中</translation>
    </message>
    <message>
        <source>it is open already</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>已被打开</translation>
    </message>
    <message>
        <source>no device has that number</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>没有该编号的设备</translation>
    </message>
    <message>
        <source>it could not be locked, it may be in use</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>无法锁定，可能正在使用中</translation>
    </message>
    <message>
        <source>it does not take the line settings</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>不接受线路参数设置</translation>
    </message>
    <message>
        <source>the system would not open it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>系统拒绝打开</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Serial ports need a secure page: open it from https, from localhost or as the file itself, in Chrome, Edge, Chromium or Chrome on Android, or use the desktop program qtrv.</source>
        <translation>串口需要安全页面：请在 Chrome、Edge、Chromium 或 Android 版 Chrome 中通过 https、localhost 或直接以本地文件方式打开本页，或使用桌面程序 qtrv。</translation>
    </message>
    <message>
        <source>This browser cannot reach serial ports (Web Serial) nor USB adapters (WebUSB): use Chrome, Edge or Chromium, Chrome on Android, or the desktop program qtrv.</source>
        <translation>此浏览器无法访问串口（Web Serial），也无法访问 USB 适配器（WebUSB）：请使用 Chrome、Edge 或 Chromium、Android 版 Chrome，或桌面程序 qtrv。</translation>
    </message>
    <message>
        <source>No adapter was chosen: press Connect or Com Port and pick one.</source>
        <translation>未选择适配器：请点击“连接”或“COM 端口”并选择一个。</translation>
    </message>
    <message>
        <source>busy, another program or browser tab holds it</source>
        <translation>被占用，其他程序或浏览器标签页正在使用</translation>
    </message>
    <message>
        <source>another program or the system&apos;s own driver holds it: use Web Serial or the desktop program qtrv</source>
        <translation>其他程序或系统自带驱动正在占用：请使用 Web Serial 或桌面程序 qtrv</translation>
    </message>
    <message>
        <source>the adapter is not plugged in</source>
        <translation>适配器未插入</translation>
    </message>
    <message>
        <source>the adapter refused request %1</source>
        <extracomment>%1 the request&apos;s number, &quot;0x20&quot;.</extracomment>
        <translation>适配器拒绝了请求 %1</translation>
    </message>
    <message>
        <source>this browser keeps no data for pages</source>
        <translation>此浏览器不为网页保存数据</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Bluetooth serial module (%1)</source>
        <translation>Bluetooth 串口模块（%1）</translation>
    </message>
    <message>
        <source>Serial Port Profile</source>
        <translation>串行端口配置文件</translation>
    </message>
    <message>
        <source>service %1</source>
        <extracomment>%1 a Bluetooth service&apos;s number.</extracomment>
        <translation>服务 %1</translation>
    </message>
    <message>
        <source>serial port (no USB ids)</source>
        <translation>串口（无 USB ID）</translation>
    </message>
    <message>
        <source>USB serial: %1 (USB %2)</source>
        <extracomment>%1 the maker and chip, &quot;FTDI FT232R&quot;; %2 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB 串口：%1（USB %2）</translation>
    </message>
    <message>
        <source>USB serial (USB %1)</source>
        <extracomment>%1 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB 串口（USB %1）</translation>
    </message>
    <message>
        <source>Serial port (Web Serial)</source>
        <translation>串口（Web Serial）</translation>
    </message>
    <message>
        <source>USB adapter (direct)</source>
        <translation>USB 适配器（直连）</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>减小 %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增大 %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Export tune history...</source>
        <translation>导出调校历史...</translation>
    </message>
    <message>
        <source>Import tune history...</source>
        <translation>导入调校历史...</translation>
    </message>
    <message>
        <source>Tune history written to %1.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>调校历史已写入 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken.</extracomment>
        <translation>
            <numerusform>已从 %1 导入调校历史：%n 条记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries, %2 damaged or foreign line(s) skipped.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken, %2 the lines left out.</extracomment>
        <translation>
            <numerusform>已从 %1 导入调校历史：%n 条记录，已跳过 %2 行损坏或外来的内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>PortChooser</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A port&apos;s device: %1 its path, %2 the adapter&apos;s description.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>No device at %1.</source>
        <translation>%1 处没有设备。</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <extracomment>A typed path and the device it leads to: %1 the path, %2 the device and its adapter.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Type a port number, COMn or a device path.</source>
        <translation>请输入端口号、COMn 或设备路径。</translation>
    </message>
    <message>
        <source>No serial device has this number.</source>
        <translation>没有使用此编号的串口设备。</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n more in the port box&apos;s tooltip)</source>
        <extracomment>%1 the first adapter&apos;s problem; %n how many more the port box&apos;s tooltip lists.</extracomment>
        <translation>
            <numerusform>%1（另有 %n 个问题，见端口框的提示）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Windows has not configured it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows 尚未配置该设备（问题代码 %1）。请在设备管理器中安装或更换其驱动程序</translation>
    </message>
    <message>
        <source>its driver may be damaged, or memory ran short (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>其驱动程序可能已损坏，或内存不足（问题代码 %1）。请重新安装其驱动程序，或在设备管理器中更换</translation>
    </message>
    <message>
        <source>it cannot start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>无法启动（问题代码 %1）。请在设备管理器中安装或更换其驱动程序</translation>
    </message>
    <message>
        <source>it finds no free resources (problem code %1). Change its driver, or free a resource in the BIOS</source>
        <translation>找不到可用的资源（问题代码 %1）。请更换其驱动程序，或在 BIOS 中释放资源</translation>
    </message>
    <message>
        <source>it works only after a restart (problem code %1). Restart Windows</source>
        <translation>需要重新启动后才能工作（问题代码 %1）。请重新启动 Windows</translation>
    </message>
    <message>
        <source>its driver must be installed again (problem code %1). Install its driver again in the Device Manager</source>
        <translation>需要重新安装其驱动程序（问题代码 %1）。请在设备管理器中重新安装其驱动程序</translation>
    </message>
    <message>
        <source>its entry in the registry is damaged (problem code %1). Uninstall it in the Device Manager, then install its driver again</source>
        <translation>其注册表项已损坏（问题代码 %1）。请在设备管理器中将其卸载，然后重新安装其驱动程序</translation>
    </message>
    <message>
        <source>Windows is removing it (problem code %1). Unplug it and plug it in again</source>
        <translation>Windows 正在删除该设备（问题代码 %1）。请拔下后重新插入</translation>
    </message>
    <message>
        <source>it is disabled (problem code %1). Enable it in the Device Manager</source>
        <translation>已被禁用（问题代码 %1）。请在设备管理器中启用</translation>
    </message>
    <message>
        <source>it is not present or not working (problem code %1). Plug it in again, or install or change its driver in the Device Manager</source>
        <translation>不存在或无法正常工作（问题代码 %1）。请重新插入，或在设备管理器中安装或更换其驱动程序</translation>
    </message>
    <message>
        <source>no driver is installed for it (problem code %1). Install its driver, from its maker or through the Device Manager</source>
        <translation>未安装驱动程序（问题代码 %1）。请从制造商处或通过设备管理器安装其驱动程序</translation>
    </message>
    <message>
        <source>its firmware disabled it (problem code %1). Enable it in the BIOS or change its driver</source>
        <translation>已被其固件禁用（问题代码 %1）。请在 BIOS 中启用，或更换其驱动程序</translation>
    </message>
    <message>
        <source>Windows cannot load its driver (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows 无法加载其驱动程序（问题代码 %1）。请在设备管理器中安装或更换其驱动程序</translation>
    </message>
    <message>
        <source>its driver&apos;s service is disabled (problem code %1). Install its driver again in the Device Manager</source>
        <translation>其驱动程序的服务已被禁用（问题代码 %1）。请在设备管理器中重新安装其驱动程序</translation>
    </message>
    <message>
        <source>its driver failed to start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>其驱动程序启动失败（问题代码 %1）。请在设备管理器中安装或更换其驱动程序</translation>
    </message>
    <message>
        <source>its driver is missing or damaged (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>其驱动程序缺失或已损坏（问题代码 %1）。请重新安装其驱动程序，或在设备管理器中更换</translation>
    </message>
    <message>
        <source>its driver&apos;s entry in the registry is damaged (problem code %1). Install its driver again in the Device Manager</source>
        <translation>其驱动程序的注册表项已损坏（问题代码 %1）。请在设备管理器中重新安装其驱动程序</translation>
    </message>
    <message>
        <source>its driver loaded but found no device (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>其驱动程序已加载，但未找到设备（问题代码 %1）。请在设备管理器中安装或更换其驱动程序</translation>
    </message>
    <message>
        <source>Windows stopped it after it reported a fault (problem code %1). Unplug it and plug it in again; if that does not help, change its driver in the Device Manager</source>
        <translation>Windows 在其报告故障后将其停止（问题代码 %1）。请拔下后重新插入；如果无效，请在设备管理器中更换其驱动程序</translation>
    </message>
    <message>
        <source>it is not plugged in (problem code %1). Plug it in</source>
        <translation>未插入（问题代码 %1）。请将其插入</translation>
    </message>
    <message>
        <source>its driver is blocked as known to cause problems (problem code %1). Install a newer driver from its maker</source>
        <translation>其驱动程序因已知会导致问题而被阻止（问题代码 %1）。请从制造商处安装更新的驱动程序</translation>
    </message>
    <message>
        <source>Windows cannot verify its driver&apos;s signature (problem code %1). Install a signed driver from its maker</source>
        <translation>Windows 无法验证其驱动程序的签名（问题代码 %1）。请从制造商处安装已签名的驱动程序</translation>
    </message>
    <message>
        <source>Windows reports a problem with it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows 报告该设备有问题（问题代码 %1）。请在设备管理器中安装或更换其驱动程序</translation>
    </message>
    <message>
        <source>Serial adapter %1: %2.</source>
        <translation>串口适配器 %1：%2。</translation>
    </message>
    <message>
        <source>A serial adapter (%1): %2.</source>
        <translation>串口适配器（%1）：%2。</translation>
    </message>
    <message>
        <source>A serial adapter: %1.</source>
        <translation>串口适配器：%1。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 特有选项在内的帮助。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”后有意外的值。</translation>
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
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What screen readers call the status line.</extracomment>
        <translation>状态</translation>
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
        <translation>加速 %</translation>
    </message>
    <message>
        <source>Deceleration %</source>
        <translation>减速 %</translation>
    </message>
    <message>
        <source>Turning %</source>
        <translation>转向 %</translation>
    </message>
    <message>
        <source>Max Output %</source>
        <translation>最大输出 %</translation>
    </message>
    <message>
        <source>Min Output %</source>
        <translation>最小输出 %</translation>
    </message>
    <message>
        <source>LFB Threshold %</source>
        <translation>LFB 阈值 %</translation>
    </message>
    <message>
        <source>TPS</source>
        <extracomment>The TPS direction switch; its words are Reverse and Normal.</extracomment>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Ebrake Cut</source>
        <extracomment>The e-brake cut switch; its words are Off (the cut switched off) and On.</extracomment>
        <translation>Ebrake 断电</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Calibrate G-Sensor</source>
        <extracomment>The G-sensor calibration request; its words are requested and not requested.</extracomment>
        <translation>校准 G 传感器</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>已请求</translation>
    </message>
    <message>
        <source>not requested</source>
        <translation>未请求</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>Load settings file</source>
        <translation>加载设置文件</translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation>将设置保存到文件</translation>
    </message>
    <message>
        <source>Settings not loaded: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>未能加载设置：%1。</translation>
    </message>
    <message>
        <source>Settings loaded, save required.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>已加载设置，需要保存。</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>The file dialogs&apos; filters, kept apart by &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>设置文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Settings not written: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>设置未写入：%1。</translation>
    </message>
    <message>
        <source>Settings written.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>设置已写入。</translation>
    </message>
</context>
<context>
    <name>TuneRecorder</name>
    <message>
        <source>Saved and read back: QTRV holds the new settings.</source>
        <translation>已保存并回读：QTRV 中已是新设置。</translation>
    </message>
    <message>
        <source>Read back differs: %1 is %2, not %3.</source>
        <extracomment>%1 the setting&apos;s caption, %2 what QTRV holds, %3 what was saved.</extracomment>
        <translation>回读结果不同：%1 为 %2，而不是 %3。</translation>
    </message>
    <message>
        <source>Read back after Save</source>
        <extracomment>A checkable menu item: after each Save, QTRV&apos;s settings are read and compared.</extracomment>
        <translation>保存后回读</translation>
    </message>
    <message>
        <source>Saved, but QTRV did not answer the read-back.</source>
        <translation>已保存，但 QTRV 未响应回读。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tuning Utility V2.0</source>
        <extracomment>The window&apos;s own controls, which the page shows too.</extracomment>
        <translation>调校工具 V2.0</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <extracomment>%1 the support&apos;s address.</extracomment>
        <translation>技术支持：%1</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM 端口</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Link state: %1</source>
        <extracomment>The indicator as a screen reader reads it. %1 the link&apos;s state, one of the three below.</extracomment>
        <translation>连接状态：%1</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>waiting for QTRV</source>
        <translation>等待 QTRV</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>changed, not saved</source>
        <extracomment>What a screen reader says of a setting the controller does not hold.</extracomment>
        <translation>已更改，未保存</translation>
    </message>
    <message>
        <source>%1 %2, changed from %3, not saved</source>
        <extracomment>A switch button&apos;s name while its change is unsent: %1 its caption, %2 its word now, %3 the word it had (&quot;TPS Reverse, changed from Normal, not saved&quot;).</extracomment>
        <translation>%1 %2，已从 %3 更改，未保存</translation>
    </message>
    <message>
        <source>Load settings file...</source>
        <extracomment>The context menu.</extracomment>
        <translation>加载设置文件...</translation>
    </message>
    <message>
        <source>Save settings to file...</source>
        <translation>将设置保存到文件...</translation>
    </message>
    <message>
        <source>Tune history...</source>
        <translation>调校历史...</translation>
    </message>
    <message>
        <source>Undo last save</source>
        <translation>撤销上次保存</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The question before unsent changes are dropped: its buttons, &amp; before the access key.</extracomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>qtrv</name>
    <message>
        <source>qtrv: cannot open the wire log %1: %2</source>
        <extracomment>%1 the file given with --log, %2 why it cannot be opened.</extracomment>
        <translation>qtrv: 无法打开通信日志 %1：%2</translation>
    </message>
    <message>
        <source>qtrv: no translation for %1; English is used.</source>
        <extracomment>%1 the language asked for with --lang.</extracomment>
        <translation>qtrv: 没有 %1 的翻译，将使用英语。</translation>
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
        <translation>用法：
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
        <translation>通过串口线路读取和写入 QTRV 控制器的设置。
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
        <translation>  ports             按编号列出串口及其设备和状态
  read              显示控制器的九项设置
  write             将设置文件（- 表示标准输入）、历史记录条目和
                    KEY=VALUE 赋值叠加到控制器的设置上并保存
  history           列出调校历史，最新的在前：每次读取、保存或
                    回读的设置，及其引用 @N（@1 为该设备最新的一条）
  diff A B          逐个键比较两组设置；A 和 B 各为 FILE、-、@N、
                    @before-last-save 或 controller（立即读取）；退出状态 0 相同，
                    1 不同，2 输入有误；从 A 到 B 更改 tps_reverse，
                    或将 ebrake_cut_off 改为 true（断电），会被标记
                    （行驶前请检查）
  --port P          端口号、COMn 或设备路径（默认：可打开的编号最小的
                    端口）
  --timeout SECONDS 等待控制器报告的时长（默认 2）
  --json            输出 JSON：read 输出设置文件，ports 和
                    history 输出数组
  --verify          写入后回读设置并进行比较
  --log FILE        （read、write、diff）将串口线路上的每个字节追加到 FILE
  --no-history      （read、write、diff）不在调校历史中记录任何内容
  --device D        （history）仅此设备：按列表所示，或按 --port 的方式指定端口
  -n N              （history）仅最新的 N 条记录
  --version         显示版本
</translation>
    </message>
    <message>
        <source>  --lang LANG       (before the command) the language of the messages and the
                    help: %1
                    (default: the system&apos;s language)
</source>
        <extracomment>In qtrvctl --help, after --version. %1 lists the languages: en, de, fr, ...</extracomment>
        <translation>  --lang LANG       （在命令之前）消息和帮助的
                    语言：%1
                    （默认：系统语言）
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
        <translation>键：acceleration、deceleration、turning（0 到 200）、max_output、min_output、
lfb_threshold（0 到 100）、tps_reverse、ebrake_cut_off、calibrate_g（true 或 false）。
@N 是该端口设备的第 N 新的历史记录；@before-last-save 是设备在最近一次
保存之前的设置，因此 write --verify @before-last-save 可撤销一次保存。
历史记录文件为 $XDG_DATA_HOME/qtrv/history.jsonl（~/.local/share/qtrv/history.jsonl）。
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 2 bad usage or input, 3 port cannot be opened, 4 no report
(or one a write would change unasked), 5 verify found a difference, 6 link lost,
7 the output could not be written. See qtrvctl(1).
</source>
        <translation>退出状态：0 完成，2 用法或输入有误，3 无法打开端口，4 无报告
（或写入会更改未指定的设置），5 验证发现差异，6 连接已断开，
7 无法写入输出。参阅 qtrvctl(1)。
</translation>
    </message>
    <message>
        <source>%1 See qtrvctl --help.</source>
        <extracomment>%1 says what was wrong with the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1请参阅 qtrvctl --help。</translation>
    </message>
    <message>
        <source>--%1 is given twice; give it once.</source>
        <extracomment>%1 an option&apos;s name: port, timeout or log.</extracomment>
        <translation>--%1 出现了两次；请只指定一次。</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot; (see qtrvctl --help).</source>
        <translation>意外的参数“%1”（请参阅 qtrvctl --help）。</translation>
    </message>
    <message>
        <source>--timeout takes seconds: a number above 0, at most %1.</source>
        <translation>--timeout 接受秒数：大于 0 且不超过 %1 的数字。</translation>
    </message>
    <message>
        <source>-n takes a whole number of entries above 0.</source>
        <translation>-n 接受大于 0 的整数（记录条数）。</translation>
    </message>
    <message>
        <source>Could not write the output: %1</source>
        <extracomment>%1 the system&apos;s reason: &quot;No space left on device&quot;.</extracomment>
        <translation>无法写入输出：%1</translation>
    </message>
    <message>
        <source>Cannot open the wire log %1: %2</source>
        <extracomment>%1 the file&apos;s name, %2 why.</extracomment>
        <translation>无法打开通信日志 %1：%2</translation>
    </message>
    <message>
        <source>No serial port can be opened now; give one with --port (see qtrvctl ports).</source>
        <translation>当前无法打开任何串口；请用 --port 指定一个（参阅 qtrvctl ports）。</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! The save went out but was not verified.</source>
        <extracomment>%1 the port, %2 the seconds waited: &quot;2&quot; or &quot;0.5&quot;.</extracomment>
        <translation>端口 %1 上的 QTRV 在 %2 秒内无响应……请检查 COM 端口！保存已发送，但未经验证。</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! Nothing was changed.</source>
        <translation>端口 %1 上的 QTRV 在 %2 秒内无响应……请检查 COM 端口！未做任何更改。</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>无法读取端口 %1 上 QTRV 的应答。保存已发送，但未经验证。</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. The save went out but was not verified.</source>
        <extracomment>%1 the signal&apos;s number, %2 the port.</extracomment>
        <translation>被信号 %1 终止；端口 %2 已关闭。保存已发送，但未经验证。</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. Nothing was changed.</source>
        <translation>被信号 %1 终止；端口 %2 已关闭。未做任何更改。</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>与 QTRV 的连接已断开。请检查端口 %1 的线缆和电源。保存已发送，但未经验证。</translation>
    </message>
    <message>
        <source>(not given)</source>
        <extracomment>In qtrvctl diff&apos;s lines, in place of the value of a key a tune does not give.</extracomment>
        <translation>（未指定）</translation>
    </message>
    <message>
        <source>diff compares two sources: FILE, -, @N, @before-last-save or controller (see qtrvctl --help).</source>
        <extracomment>Keep FILE, -, @N, @before-last-save and controller as they are.</extracomment>
        <translation>diff 比较两个来源：FILE、-、@N、@before-last-save 或 controller（请参阅 qtrvctl --help）。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the file or history reference, %2 what is wrong with it.</extracomment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>(check before riding)</source>
        <extracomment>Marks a line of qtrvctl diff: the change is to be checked before riding.</extracomment>
        <translation>（行驶前请检查）</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2.</source>
        <extracomment>%1 the history file, %2 why.</extracomment>
        <translation>无法读取历史记录 %1：%2。</translation>
    </message>
    <message>
        <source>@%1  %2  %3  port %4  %5 (%6)  %7</source>
        <extracomment>A line of qtrvctl history: @%1 the reference, %2 the time, %3 the device, %4 the port number, %5 read, saved or read back, %6 the program, %7 the settings. Keep the two spaces between the columns.</extracomment>
        <translation>@%1  %2  %3  端口 %4  %5（%6）  %7</translation>
    </message>
    <message>
        <source>--lang takes a language: %1.</source>
        <extracomment>%1 lists the languages: en, de, fr, ...</extracomment>
        <translation>--lang 接受以下语言：%1。</translation>
    </message>
    <message>
        <source>There are no texts in &quot;%1&quot;; English is used (languages: %2).</source>
        <extracomment>%1 the language asked for, %2 lists those there are: en, de, fr, ...</extracomment>
        <translation>没有“%1”的文本，将使用英语（可用语言：%2）。</translation>
    </message>
    <message>
        <source>A command is needed: ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>需要一个命令：ports、read、write、history 或 diff（请参阅 qtrvctl --help）。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;: use ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>未知命令“%1”：请使用 ports、read、write、history 或 diff（请参阅 qtrvctl --help）。</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>空闲</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>被占用</translation>
    </message>
    <message>
        <source>no permission</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>无权限</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>不是终端</translation>
    </message>
    <message>
        <source>no hardware</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>无硬件</translation>
    </message>
    <message>
        <source>listed</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>已列出</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>不存在</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>In qtrvctl ports: %1 the state (&quot;busy&quot;), %2 the process id of the program holding it.</extracomment>
        <translation>%1（pid %2）</translation>
    </message>
    <message>
        <source>driver problem: %1</source>
        <extracomment>In qtrvctl ports, the state of an adapter whose driver failed: %1 what Windows says.</extracomment>
        <translation>驱动程序问题：%1</translation>
    </message>
    <message>
        <source>A write refuses these values until their keys are given explicitly: %1.</source>
        <extracomment>%1 the values: &quot;deceleration (QTRV reports 99999, Save would send 200), ...&quot;.</extracomment>
        <translation>在明确指定这些值的键之前，写入将拒绝这些值：%1。</translation>
    </message>
    <message>
        <source>Standard input (-) can be given once only.</source>
        <translation>标准输入（-）只能指定一次。</translation>
    </message>
    <message>
        <source>no device to look up in the history (give --port)</source>
        <extracomment>Why a history reference (@N) cannot be read; said after the reference and a colon.</extracomment>
        <translation>没有可在历史记录中查找的设备（请指定 --port）</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>How messages name &quot;-&quot;: &quot;standard input: ... nothing was sent.&quot;</extracomment>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1: %2; nothing was sent.</source>
        <extracomment>%1 the file or the assignment, %2 what is wrong with it.</extracomment>
        <translation>%1：%2；未发送任何内容。</translation>
    </message>
    <message>
        <source>%1 (sent %2, QTRV holds %3)</source>
        <extracomment>One of the keys that differ after a save: %1 the key, %2 the value sent, %3 the value the controller holds.</extracomment>
        <translation>%1（发送 %2，QTRV 中为 %3）</translation>
    </message>
    <message>
        <source>write needs settings: FILE, - or KEY=VALUE (see qtrvctl --help).</source>
        <translation>write 需要设置：FILE、- 或 KEY=VALUE（请参阅 qtrvctl --help）。</translation>
    </message>
    <message>
        <source>Nothing was saved: a save would change settings you did not give: %1. Give these keys explicitly, for example %2.</source>
        <extracomment>%1 the settings a save would change (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;), %2 the assignments that give them (&quot;deceleration=200&quot;).</extracomment>
        <translation>未保存任何内容：保存会更改您未指定的设置：%1。请明确指定这些键，例如 %2。</translation>
    </message>
    <message>
        <source>Save not sent: the settings do not make a save command.</source>
        <translation>保存未发送：这些设置无法构成保存命令。</translation>
    </message>
    <message>
        <source>Save did not go out: port %1 did not take it.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>保存未发送：端口 %1 未接受数据。</translation>
    </message>
    <message>
        <source>Verify found a difference: %1.</source>
        <extracomment>%1 the keys that differ: &quot;turning (sent 99, QTRV holds 120), ...&quot;.</extracomment>
        <translation>验证发现差异：%1。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences one after the other: %1 that the save went out, %2 what to check before riding.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
