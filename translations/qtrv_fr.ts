<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Append every byte on the serial line to FILE.</source>
        <translation>Ajoute à FICHIER chaque octet de la ligne série.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --log: a file&apos;s name.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Keep no tune history (~/.local/share/qtrv/history.jsonl).</source>
        <translation>Ne conserve aucun historique des réglages (~/.local/share/qtrv/history.jsonl).</translation>
    </message>
    <message>
        <source>The window&apos;s colours: light, dark, or system to follow the desktop (the default).</source>
        <extracomment>Light, dark and system are the words --theme takes, which stay as they are.</extracomment>
        <translation>Les couleurs de la fenêtre&#xa0;: light (clair), dark (sombre) ou system pour suivre le bureau (par défaut).</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words: %1. Without it, the desktop&apos;s language.</source>
        <extracomment>%1 the languages qtrv speaks (&quot;en, de, fr, ...&quot;).</extracomment>
        <translation>La langue des textes de la fenêtre&#xa0;: %1. Sans cette option, la langue du bureau.</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>The value of --lang: a language&apos;s tag, such as de or pt_BR.</extracomment>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller
over a serial line (57600 baud, 8N1). With no options it opens its window.</source>
        <translation>Utilitaire de réglage QTRV&#xa0;: lit, modifie et enregistre les réglages d&apos;un contrôleur QTRV
embarqué, sur une ligne série (57600 bauds, 8N1). Sans option, il ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>--theme takes light, dark or system, not &apos;%1&apos;.</source>
        <extracomment>The mistake of a --theme with another word; %1 that word.</extracomment>
        <translation>--theme accepte light, dark ou system, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse, -qwindowgeometry GEOMETRY, ...</source>
        <translation>Les options propres à Qt sont aussi acceptées&#xa0;: -platform NOM, -style NOM, -reverse, -qwindowgeometry GÉOMÉTRIE, ...</translation>
    </message>
</context>
<context>
    <name>ControllerLink</name>
    <message>
        <source>Cannot open the port: %1.</source>
        <extracomment>Said instead of &quot;Cannot open port %1: %2.&quot; when the port&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Impossible d&apos;ouvrir le port&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s X11 support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>La prise en charge X11 de Qt est absente&#xa0;: %1</translation>
    </message>
    <message>
        <source>no display: DISPLAY and WAYLAND_DISPLAY are unset; start qtrv in a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>aucun affichage&#xa0;: DISPLAY et WAYLAND_DISPLAY ne sont pas définies&#xa0;; lancez qtrv dans une session de bureau</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>%1 the X11 display, such as :0.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland support is missing: %1</source>
        <extracomment>%1 the command that installs it.</extracomment>
        <translation>ceci est une session Wayland et la prise en charge Wayland de Qt est absente&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display %1</source>
        <extracomment>%1 the Wayland display&apos;s socket, such as wayland-0.</extracomment>
        <translation>impossible d&apos;atteindre l&apos;affichage Wayland %1</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Default loaded, save required.</source>
        <extracomment>Editing and saving.</extracomment>
        <translation>Valeurs par défaut chargées, à enregistrer.</translation>
    </message>
    <message>
        <source>Save was successful!</source>
        <translation>Enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Save did not go out: the port did not take it.</source>
        <translation>Enregistrement non envoyé&#xa0;: le port ne l&apos;a pas accepté.</translation>
    </message>
    <message>
        <source>Save not sent: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Enregistrement non envoyé&#xa0;: %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Undo: QTRV already holds the settings from before the last save.</source>
        <translation>Annulation&#xa0;: le QTRV a déjà les réglages précédant l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Undo: Save will send back %1.</source>
        <extracomment>%1 the changes, &quot;Acceleration %: 150 → 100&quot; and the like.</extracomment>
        <translation>Annulation&#xa0;: «&#xa0;Sauver&#xa0;» renverra %1.</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before disconnecting?</source>
        <translation>Enregistrer les réglages modifiés dans le QTRV avant la déconnexion&#xa0;?</translation>
    </message>
    <message>
        <source>Save the changed settings to QTRV before closing?</source>
        <translation>Enregistrer les réglages modifiés dans le QTRV avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Changed from %1, not saved: check it before riding.</source>
        <extracomment>%1 what the switch was.</extracomment>
        <translation>Modifié (était %1), non enregistré&#xa0;: vérifiez avant de rouler.</translation>
    </message>
    <message>
        <source>Accel Changed, save required.</source>
        <extracomment>What an edit leaves on the status line, one text a setting.</extracomment>
        <translation>Accélération modifiée, à enregistrer.</translation>
    </message>
    <message>
        <source>Decel Changed, save required.</source>
        <translation>Décélération modifiée, à enregistrer.</translation>
    </message>
    <message>
        <source>Turning Changed, save required.</source>
        <translation>Virage modifié, à enregistrer.</translation>
    </message>
    <message>
        <source>Maximum Changed, save required.</source>
        <translation>Sortie max modifiée, à enregistrer.</translation>
    </message>
    <message>
        <source>Minimum Changed, save required.</source>
        <translation>Sortie min modifiée, à enregistrer.</translation>
    </message>
    <message>
        <source>LFB Threshold Changed, save required.</source>
        <translation>Seuil LFB modifié, à enregistrer.</translation>
    </message>
    <message>
        <source>TPS Changed, save required.</source>
        <translation>TPS modifié, à enregistrer.</translation>
    </message>
    <message>
        <source>Ebrake Changed, save required.</source>
        <translation>Coupure frein modifiée, à enregistrer.</translation>
    </message>
    <message>
        <source>G-Sensor changed, save required.</source>
        <translation>Capteur G modifié, à enregistrer.</translation>
    </message>
    <message>
        <source>Save was successful! QTRV holds the values sent.</source>
        <extracomment>qtrvctl write --verify: the settings read back are those sent.</extracomment>
        <translation>Enregistrement réussi&#xa0;! Le QTRV a les valeurs envoyées.</translation>
    </message>
    <message>
        <source>%1 %2 → %3: check it before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 a switch&apos;s caption, %2 its word before the save, %3 its word after it (&quot;TPS Normal → Reverse: check it before riding.&quot;).</extracomment>
        <translation>%1 %2 → %3&#xa0;: vérifiez avant de rouler.</translation>
    </message>
    <message>
        <source>Check the new %1 and %2 before riding.</source>
        <extracomment>Said after &quot;Save was successful!&quot;: %1 and %2 the captions of the two switches changed.</extracomment>
        <translation>Vérifiez %1 et %2 avant de rouler.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not a number)</source>
        <extracomment>What a setting&apos;s box held where it held no number. What was typed in a box that holds no number: %1 the box&apos;s text.</extracomment>
        <translation>«&#xa0;%1&#xa0;» (non numérique)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>One unsent change: %1 the setting&apos;s caption, %2 what QTRV holds, %3 what Save would send (&quot;Acceleration %: 100 → 150&quot;).</extracomment>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Settings loaded from %1, save required.</source>
        <extracomment>Settings files. %1 the file&apos;s name, %2 why.</extracomment>
        <translation>Réglages chargés depuis %1, à enregistrer.</translation>
    </message>
    <message>
        <source>Settings not loaded from %1: %2.</source>
        <translation>Réglages non chargés depuis %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Settings written to %1.</source>
        <translation>Réglages écrits dans %1.</translation>
    </message>
    <message>
        <source>Settings not written to %1: %2.</source>
        <translation>Réglages non écrits dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Settings not written: the boxes do not make a save.</source>
        <translation>Réglages non écrits&#xa0;: les valeurs des champs ne sont pas valides.</translation>
    </message>
    <message>
        <source>Settings not written: %1 is not a number.</source>
        <extracomment>%1 the caption of the box.</extracomment>
        <translation>Réglages non écrits&#xa0;: %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 (QTRV reports %2, Save would send %3)</source>
        <extracomment>A setting a save would change that was not asked for: %1 its key, %2 what QTRV reports, %3 what Save would send (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;).</extracomment>
        <translation>%1 (le QTRV indique %2, l&apos;enregistrement enverrait %3)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Why a settings file was not loaded: %1 the system&apos;s reason.</extracomment>
        <translation>illisible (%1)</translation>
    </message>
    <message>
        <source>too large (over %1 KiB)</source>
        <translation>trop volumineux (plus de %1&#xa0;Kio)</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <extracomment>%1 the line, %2 the column (in characters), %3 the JSON parser&apos;s own reason, in English.</extracomment>
        <translation>JSON non valide à la ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>a settings file holds one JSON object { ... }</source>
        <translation>un fichier de réglages contient un seul objet JSON { ... }</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>la clé %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>clé inconnue %1</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <extracomment>%1 the quoted key, %2 the number given, %3 and %4 the lowest and highest it may be.</extracomment>
        <translation>%1 vaut %2, hors de la plage %3 à %4</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 doit être un nombre</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <extracomment>%1 the quoted key; true and false are the file&apos;s own words.</extracomment>
        <translation>%1 doit être true ou false</translation>
    </message>
    <message>
        <source>%1 must be a number, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given.</extracomment>
        <translation>%1 doit être un nombre, pas %2</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <extracomment>An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given; true and false are the words an assignment takes.</extracomment>
        <translation>%1 doit être true ou false, pas %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <extracomment>%1 the quoted key &quot;format&quot;, %2 the only format read, quoted.</extracomment>
        <translation>%1 doit valoir %2</translation>
    </message>
    <message>
        <source>%1 must be %2 (other versions are not known)</source>
        <extracomment>%1 the quoted key &quot;version&quot;, %2 the only version read.</extracomment>
        <translation>%1 doit valoir %2 (les autres versions sont inconnues)</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Settings loaded from the history, save required.</source>
        <extracomment>The tune history. %1 why.</extracomment>
        <translation>Réglages chargés depuis l&apos;historique, à enregistrer.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Impossible de lire l&apos;historique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>History not kept: %1.</source>
        <translation>Historique non conservé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Tune history</source>
        <extracomment>The tune history&apos;s dialog.</extracomment>
        <translation>Historique des réglages</translation>
    </message>
    <message>
        <source>Newest first. Each entry gives its time, what happened, the device and the settings in which it differs from the window.</source>
        <translation>Les plus récentes en premier. Chaque entrée indique l&apos;heure, l&apos;événement, l&apos;appareil et les réglages qui diffèrent de la fenêtre.</translation>
    </message>
    <message>
        <source>Show &amp;all devices</source>
        <translation>Afficher &amp;tous les appareils</translation>
    </message>
    <message>
        <source>&amp;Load into window</source>
        <translation>&amp;Charger dans la fenêtre</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s settings into the window, marked unsent. Nothing is sent until Save.</source>
        <translation>Place les réglages de l&apos;entrée choisie dans la fenêtre, marqués comme non envoyés. Rien n&apos;est envoyé avant «&#xa0;Enregistrer&#xa0;».</translation>
    </message>
    <message>
        <source>same as the window</source>
        <translation>identique à la fenêtre</translation>
    </message>
    <message>
        <source>%1 %2 (window %3)</source>
        <extracomment>The history&apos;s list: where an entry differs from the window. %1 the setting&apos;s caption, %2 its value in the entry, %3 in the window (&quot;Acceleration % 150 (window 120)&quot;).</extracomment>
        <translation>%1 %2 (fenêtre %3)</translation>
    </message>
    <message>
        <source>not a number</source>
        <extracomment>A setting&apos;s value where its box holds no number (the history&apos;s list, the unsent changes).</extracomment>
        <translation>non numérique</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged or foreign line(s) in the history were skipped.</source>
        <translation>
            <numerusform>%n ligne endommagée ou étrangère ignorée dans l&apos;historique.</numerusform>
            <numerusform>%n lignes endommagées ou étrangères ignorées dans l&apos;historique.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>An entry&apos;s &quot;What happened&quot;: %1 what it was (&quot;saved&quot;), %2 the sentence on what to check before riding.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>%1 a file or folder of the tune history, %2 why.</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why the history&apos;s folder cannot be written.</extracomment>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>read from QTRV</source>
        <extracomment>A history entry&apos;s kind: a report taken in.</extracomment>
        <translation>lu depuis le QTRV</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>A history entry&apos;s kind: a save that went out.</extracomment>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>read back</source>
        <extracomment>A history entry&apos;s kind: the report read after a save to check it.</extracomment>
        <translation>relu</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>Why a reference to the history cannot be resolved: %1 why the history cannot be read.</extracomment>
        <translation>impossible de lire l&apos;historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>the history holds no save to %1</source>
        <extracomment>%1 the device.</extracomment>
        <translation>l&apos;historique ne contient aucun enregistrement vers %1</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n entries for %1, not %2</source>
        <extracomment>%n the device&apos;s entries, %1 the device, %2 the reference asked for (&quot;@7&quot;).</extracomment>
        <translation>
            <numerusform>l&apos;historique contient %n entrée pour %1, pas %2</numerusform>
            <numerusform>l&apos;historique contient %n entrées pour %1, pas %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Time (UTC)</source>
        <extracomment>The history list&apos;s column headings.</extracomment>
        <translation>Heure (UTC)</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Differs from the window</source>
        <translation>Différences avec la fenêtre</translation>
    </message>
</context>
<context>
    <name>IndicatorShape</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The link light&apos;s name for screen readers: %1 its name (&quot;Link state&quot;), %2 the state (&quot;connected&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Waiting for QTRV to respond... check your com port!</source>
        <extracomment>The link to the controller.</extracomment>
        <translation>En attente de réponse du QTRV... vérifiez votre port COM&#xa0;!</translation>
    </message>
    <message>
        <source>Parmeters Received from Controller.</source>
        <translation>Paramètres reçus du contrôleur.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power, then Connect.</source>
        <translation>Liaison QTRV perdue. Vérifiez câble et alimentation, puis Connecter.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer; nothing was changed.</source>
        <translation>Réponse du QTRV illisible&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <extracomment>%1 the port, %2 why.</extracomment>
        <translation>Impossible d&apos;ouvrir le port %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2 (pid %3).</source>
        <extracomment>%1 the port, %2 why, %3 the process id of the program holding it.</extracomment>
        <translation>Impossible d&apos;ouvrir le port %1&#xa0;: %2 (pid %3).</translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: type a port number, COMn or a device path.</source>
        <extracomment>%1 what was typed.</extracomment>
        <translation>Port «&#xa0;%1&#xa0;» inconnu&#xa0;: tapez un numéro, COMn ou un chemin d&apos;appareil.</translation>
    </message>
    <message>
        <source>Wire log stopped: %1.</source>
        <extracomment>%1 why.</extracomment>
        <translation>Journal des échanges série arrêté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Liaison QTRV perdue. Vérifiez câble et alimentation sur le port %1.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. Nothing was changed.</source>
        <extracomment>qtrvctl: %1 the port.</extracomment>
        <translation>Réponse du QTRV illisible sur le port %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>it is free</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>il est libre</translation>
    </message>
    <message>
        <source>the device is missing</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>l&apos;appareil est absent</translation>
    </message>
    <message>
        <source>it is not a serial port</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>ce n&apos;est pas un port série</translation>
    </message>
    <message>
        <source>no serial hardware behind it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>aucun matériel série n&apos;y est relié</translation>
    </message>
    <message>
        <source>permission denied (join the dialout group)</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>accès refusé (ajoutez-vous au groupe dialout)</translation>
    </message>
    <message>
        <source>busy, another program holds it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>occupé, un autre programme l&apos;utilise</translation>
    </message>
    <message>
        <source>Windows lists it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>Windows le répertorie</translation>
    </message>
    <message>
        <source>it is open already</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>il est déjà ouvert</translation>
    </message>
    <message>
        <source>no device has that number</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>aucun appareil ne porte ce numéro</translation>
    </message>
    <message>
        <source>it could not be locked, it may be in use</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>verrouillage impossible, il est peut-être utilisé</translation>
    </message>
    <message>
        <source>it does not take the line settings</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>il n&apos;accepte pas les paramètres de la ligne série</translation>
    </message>
    <message>
        <source>the system would not open it</source>
        <extracomment>Why a port cannot be opened: &quot;Cannot open port 3: &lt;this&gt;.&quot;</extracomment>
        <translation>le système a refusé de l&apos;ouvrir</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Serial ports need a secure page: open it from https, from localhost or as the file itself, in Chrome, Edge, Chromium or Chrome on Android, or use the desktop program qtrv.</source>
        <translation>Les ports série exigent une page sécurisée&#xa0;: ouvrez-la en https, depuis localhost ou directement en tant que fichier, dans Chrome, Edge, Chromium ou Chrome sur Android, ou utilisez le programme de bureau qtrv.</translation>
    </message>
    <message>
        <source>This browser cannot reach serial ports (Web Serial) nor USB adapters (WebUSB): use Chrome, Edge or Chromium, Chrome on Android, or the desktop program qtrv.</source>
        <translation>Ce navigateur n&apos;accède ni aux ports série (Web Serial) ni aux adaptateurs USB (WebUSB)&#xa0;: utilisez Chrome, Edge ou Chromium, Chrome sur Android, ou le programme de bureau qtrv.</translation>
    </message>
    <message>
        <source>No adapter was chosen: press Connect or Com Port and pick one.</source>
        <translation>Aucun adaptateur choisi&#xa0;: appuyez sur Connecter ou Port COM et choisissez-en un.</translation>
    </message>
    <message>
        <source>busy, another program or browser tab holds it</source>
        <translation>occupé, un autre programme ou onglet du navigateur l&apos;utilise</translation>
    </message>
    <message>
        <source>another program or the system&apos;s own driver holds it: use Web Serial or the desktop program qtrv</source>
        <translation>un autre programme ou le pilote du système l&apos;utilise&#xa0;: utilisez Web Serial ou le programme de bureau qtrv</translation>
    </message>
    <message>
        <source>the adapter is not plugged in</source>
        <translation>l&apos;adaptateur n&apos;est pas branché</translation>
    </message>
    <message>
        <source>the adapter refused request %1</source>
        <extracomment>%1 the request&apos;s number, &quot;0x20&quot;.</extracomment>
        <translation>l&apos;adaptateur a refusé la requête %1</translation>
    </message>
    <message>
        <source>this browser keeps no data for pages</source>
        <translation>ce navigateur ne conserve aucune donnée pour les pages</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Bluetooth serial module (%1)</source>
        <translation>Module série Bluetooth (%1)</translation>
    </message>
    <message>
        <source>Serial Port Profile</source>
        <translation>Profil de port série</translation>
    </message>
    <message>
        <source>service %1</source>
        <extracomment>%1 a Bluetooth service&apos;s number.</extracomment>
        <translation>service %1</translation>
    </message>
    <message>
        <source>serial port (no USB ids)</source>
        <translation>port série (sans identifiants USB)</translation>
    </message>
    <message>
        <source>USB serial: %1 (USB %2)</source>
        <extracomment>%1 the maker and chip, &quot;FTDI FT232R&quot;; %2 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB-série&#xa0;: %1 (USB %2)</translation>
    </message>
    <message>
        <source>USB serial (USB %1)</source>
        <extracomment>%1 the USB ids, &quot;0403:6001&quot;.</extracomment>
        <translation>USB-série (USB %1)</translation>
    </message>
    <message>
        <source>Serial port (Web Serial)</source>
        <translation>Port série (Web Serial)</translation>
    </message>
    <message>
        <source>USB adapter (direct)</source>
        <translation>Adaptateur USB (direct)</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Export tune history...</source>
        <translation>Exporter l&apos;historique des réglages...</translation>
    </message>
    <message>
        <source>Import tune history...</source>
        <translation>Importer l&apos;historique des réglages...</translation>
    </message>
    <message>
        <source>Tune history written to %1.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>Historique des réglages écrit dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken.</extracomment>
        <translation>
            <numerusform>Historique des réglages importé de %1&#xa0;: %n entrée.</numerusform>
            <numerusform>Historique des réglages importé de %1&#xa0;: %n entrées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries, %2 damaged or foreign line(s) skipped.</source>
        <extracomment>%1 the file&apos;s name, %n the entries taken, %2 the lines left out.</extracomment>
        <translation>
            <numerusform>Historique des réglages importé de %1&#xa0;: %n entrée (lignes endommagées ou étrangères ignorées&#xa0;: %2).</numerusform>
            <numerusform>Historique des réglages importé de %1&#xa0;: %n entrées (lignes endommagées ou étrangères ignorées&#xa0;: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Aucun appareil à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <extracomment>A typed path and the device it leads to: %1 the path, %2 the device and its adapter.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Type a port number, COMn or a device path.</source>
        <translation>Tapez un numéro de port, COMn ou un chemin d&apos;appareil.</translation>
    </message>
    <message>
        <source>No serial device has this number.</source>
        <translation>Aucun appareil série ne porte ce numéro.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n more in the port box&apos;s tooltip)</source>
        <extracomment>%1 the first adapter&apos;s problem; %n how many more the port box&apos;s tooltip lists.</extracomment>
        <translation>
            <numerusform>%1 (%n autre dans l&apos;infobulle du champ de port)</numerusform>
            <numerusform>%1 (%n autres dans l&apos;infobulle du champ de port)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Windows has not configured it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows ne l&apos;a pas configuré (code de problème %1). Installez ou changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its driver may be damaged, or memory ran short (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>son pilote est peut-être endommagé, ou la mémoire a manqué (code de problème %1). Réinstallez son pilote, ou changez-le dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>it cannot start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>il ne peut pas démarrer (code de problème %1). Installez ou changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>it finds no free resources (problem code %1). Change its driver, or free a resource in the BIOS</source>
        <translation>il ne trouve aucune ressource libre (code de problème %1). Changez son pilote, ou libérez une ressource dans le BIOS</translation>
    </message>
    <message>
        <source>it works only after a restart (problem code %1). Restart Windows</source>
        <translation>il ne fonctionnera qu&apos;après un redémarrage (code de problème %1). Redémarrez Windows</translation>
    </message>
    <message>
        <source>its driver must be installed again (problem code %1). Install its driver again in the Device Manager</source>
        <translation>son pilote doit être réinstallé (code de problème %1). Réinstallez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its entry in the registry is damaged (problem code %1). Uninstall it in the Device Manager, then install its driver again</source>
        <translation>son entrée dans le Registre est endommagée (code de problème %1). Désinstallez-le dans le Gestionnaire de périphériques, puis réinstallez son pilote</translation>
    </message>
    <message>
        <source>Windows is removing it (problem code %1). Unplug it and plug it in again</source>
        <translation>Windows est en train de le supprimer (code de problème %1). Débranchez-le et rebranchez-le</translation>
    </message>
    <message>
        <source>it is disabled (problem code %1). Enable it in the Device Manager</source>
        <translation>il est désactivé (code de problème %1). Activez-le dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>it is not present or not working (problem code %1). Plug it in again, or install or change its driver in the Device Manager</source>
        <translation>il est absent ou ne fonctionne pas (code de problème %1). Rebranchez-le, ou installez ou changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>no driver is installed for it (problem code %1). Install its driver, from its maker or through the Device Manager</source>
        <translation>aucun pilote n&apos;est installé pour lui (code de problème %1). Installez son pilote, auprès de son fabricant ou via le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its firmware disabled it (problem code %1). Enable it in the BIOS or change its driver</source>
        <translation>son micrologiciel l&apos;a désactivé (code de problème %1). Activez-le dans le BIOS ou changez son pilote</translation>
    </message>
    <message>
        <source>Windows cannot load its driver (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows ne peut pas charger son pilote (code de problème %1). Installez ou changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its driver&apos;s service is disabled (problem code %1). Install its driver again in the Device Manager</source>
        <translation>le service de son pilote est désactivé (code de problème %1). Réinstallez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its driver failed to start (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>son pilote n&apos;a pas pu démarrer (code de problème %1). Installez ou changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its driver is missing or damaged (problem code %1). Install its driver again, or change it in the Device Manager</source>
        <translation>son pilote est absent ou endommagé (code de problème %1). Réinstallez son pilote, ou changez-le dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its driver&apos;s entry in the registry is damaged (problem code %1). Install its driver again in the Device Manager</source>
        <translation>l&apos;entrée de son pilote dans le Registre est endommagée (code de problème %1). Réinstallez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>its driver loaded but found no device (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>son pilote s&apos;est chargé mais n&apos;a trouvé aucun appareil (code de problème %1). Installez ou changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>Windows stopped it after it reported a fault (problem code %1). Unplug it and plug it in again; if that does not help, change its driver in the Device Manager</source>
        <translation>Windows l&apos;a arrêté après qu&apos;il a signalé une panne (code de problème %1). Débranchez-le et rebranchez-le&#xa0;; si cela ne suffit pas, changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>it is not plugged in (problem code %1). Plug it in</source>
        <translation>il n&apos;est pas branché (code de problème %1). Branchez-le</translation>
    </message>
    <message>
        <source>its driver is blocked as known to cause problems (problem code %1). Install a newer driver from its maker</source>
        <translation>son pilote est bloqué car il est connu pour causer des problèmes (code de problème %1). Installez un pilote plus récent auprès de son fabricant</translation>
    </message>
    <message>
        <source>Windows cannot verify its driver&apos;s signature (problem code %1). Install a signed driver from its maker</source>
        <translation>Windows ne peut pas vérifier la signature de son pilote (code de problème %1). Installez un pilote signé auprès de son fabricant</translation>
    </message>
    <message>
        <source>Windows reports a problem with it (problem code %1). Install or change its driver in the Device Manager</source>
        <translation>Windows signale un problème avec lui (code de problème %1). Installez ou changez son pilote dans le Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>Serial adapter %1: %2.</source>
        <translation>Adaptateur série %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>A serial adapter (%1): %2.</source>
        <translation>Un adaptateur série (%1)&#xa0;: %2.</translation>
    </message>
    <message>
        <source>A serial adapter: %1.</source>
        <translation>Un adaptateur série&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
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
        <translation>État de la liaison</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What screen readers call the status line.</extracomment>
        <translation>État</translation>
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
        <translation>Accélération %</translation>
    </message>
    <message>
        <source>Deceleration %</source>
        <translation>Décélération %</translation>
    </message>
    <message>
        <source>Turning %</source>
        <translation>Virage %</translation>
    </message>
    <message>
        <source>Max Output %</source>
        <translation>Sortie max %</translation>
    </message>
    <message>
        <source>Min Output %</source>
        <translation>Sortie min %</translation>
    </message>
    <message>
        <source>LFB Threshold %</source>
        <translation>Seuil LFB %</translation>
    </message>
    <message>
        <source>TPS</source>
        <extracomment>The TPS direction switch; its words are Reverse and Normal.</extracomment>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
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
        <translation>Non</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Calibrate G-Sensor</source>
        <extracomment>The G-sensor calibration request; its words are requested and not requested.</extracomment>
        <translation>Calibrer capteur G</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>demandée</translation>
    </message>
    <message>
        <source>not requested</source>
        <translation>non demandée</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>Load settings file</source>
        <translation>Charger un fichier de réglages</translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation>Enregistrer les réglages dans un fichier</translation>
    </message>
    <message>
        <source>Settings not loaded: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Réglages non chargés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Settings loaded, save required.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Réglages chargés, à enregistrer.</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>The file dialogs&apos; filters, kept apart by &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Fichiers de réglages (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Settings not written: %1.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line. %1 why.</extracomment>
        <translation>Réglages non écrits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Settings written.</source>
        <extracomment>Said when the file&apos;s name does not fit the status line.</extracomment>
        <translation>Réglages écrits.</translation>
    </message>
</context>
<context>
    <name>TuneRecorder</name>
    <message>
        <source>Saved and read back: QTRV holds the new settings.</source>
        <translation>Enregistré et relu&#xa0;: le QTRV a les nouveaux réglages.</translation>
    </message>
    <message>
        <source>Read back differs: %1 is %2, not %3.</source>
        <extracomment>%1 the setting&apos;s caption, %2 what QTRV holds, %3 what was saved.</extracomment>
        <translation>Relecture différente&#xa0;: %1 vaut %2, et non %3.</translation>
    </message>
    <message>
        <source>Read back after Save</source>
        <extracomment>A checkable menu item: after each Save, QTRV&apos;s settings are read and compared.</extracomment>
        <translation>Relire après l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Saved, but QTRV did not answer the read-back.</source>
        <translation>Enregistré, mais le QTRV n&apos;a pas répondu à la relecture.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tuning Utility V2.0</source>
        <extracomment>The window&apos;s own controls, which the page shows too.</extracomment>
        <translation>Utilitaire de réglage V2.0</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <extracomment>%1 the support&apos;s address.</extracomment>
        <translation>Assistance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Link state: %1</source>
        <extracomment>The indicator as a screen reader reads it. %1 the link&apos;s state, one of the three below.</extracomment>
        <translation>État de la liaison&#xa0;: %1</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>déconnecté</translation>
    </message>
    <message>
        <source>waiting for QTRV</source>
        <translation>en attente du QTRV</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>changed, not saved</source>
        <extracomment>What a screen reader says of a setting the controller does not hold.</extracomment>
        <translation>modifié, non enregistré</translation>
    </message>
    <message>
        <source>%1 %2, changed from %3, not saved</source>
        <extracomment>A switch button&apos;s name while its change is unsent: %1 its caption, %2 its word now, %3 the word it had (&quot;TPS Reverse, changed from Normal, not saved&quot;).</extracomment>
        <translation>%1 %2, modifié (était %3), non enregistré</translation>
    </message>
    <message>
        <source>Load settings file...</source>
        <extracomment>The context menu.</extracomment>
        <translation>Charger un fichier de réglages...</translation>
    </message>
    <message>
        <source>Save settings to file...</source>
        <translation>Enregistrer les réglages dans un fichier...</translation>
    </message>
    <message>
        <source>Tune history...</source>
        <translation>Historique des réglages...</translation>
    </message>
    <message>
        <source>Undo last save</source>
        <translation>Annuler le dernier enregistrement</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The question before unsent changes are dropped: its buttons, &amp; before the access key.</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>qtrv</name>
    <message>
        <source>qtrv: cannot open the wire log %1: %2</source>
        <extracomment>%1 the file given with --log, %2 why it cannot be opened.</extracomment>
        <translation>qtrv&#xa0;: impossible d&apos;ouvrir le journal des échanges série %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>qtrv: no translation for %1; English is used.</source>
        <extracomment>%1 the language asked for with --lang.</extracomment>
        <translation>qtrv&#xa0;: aucune traduction pour %1&#xa0;; l&apos;anglais est utilisé.</translation>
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
        <translation>Usage&#xa0;:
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
        <translation>Lit et écrit les réglages d&apos;un contrôleur QTRV sur une ligne série.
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
        <translation>  ports             liste les ports série par numéro, avec appareil et état
  read              affiche les neuf réglages du contrôleur
  write             applique fichiers de réglages (- pour l&apos;entrée standard), entrées
                    d&apos;historique et affectations KEY=VALUE aux réglages du contrôleur,
                    puis les enregistre
  history           liste l&apos;historique des réglages, récent d&apos;abord&#xa0;: chaque lecture,
                    enregistrement ou relecture, avec sa référence @N (@1&#xa0;: la plus
                    récente de l&apos;appareil)
  diff A B          compare deux jeux de réglages clé par clé&#xa0;; A et B sont chacun
                    FILE, -, @N, @before-last-save ou controller (lu maintenant)&#xa0;;
                    code de sortie 0&#xa0;identiques, 1&#xa0;différents, 2&#xa0;entrée invalide&#xa0;;
                    un passage de A à B de tps_reverse, ou de ebrake_cut_off à true
                    (coupure désactivée), est signalé (à vérifier avant de rouler)
  --port P          numéro de port, COMn ou chemin d&apos;appareil (par défaut&#xa0;:
                    le port de plus petit numéro qui peut être ouvert)
  --timeout SECONDS durée d&apos;attente du rapport du contrôleur (par défaut 2)
  --json            affiche du JSON&#xa0;: un fichier de réglages
                    pour read, un tableau pour ports et history
  --verify          relit les réglages après l&apos;écriture et les compare
  --log FILE        (read, write, diff) ajoute à FILE chaque octet de la ligne série
  --no-history      (read, write, diff) n&apos;inscrit rien dans l&apos;historique des réglages
  --device D        (history) cet appareil seul&#xa0;: tel que listé, ou port comme --port
  -n N              (history) seulement les N entrées les plus récentes
  --version         affiche la version
</translation>
    </message>
    <message>
        <source>  --lang LANG       (before the command) the language of the messages and the
                    help: %1
                    (default: the system&apos;s language)
</source>
        <extracomment>In qtrvctl --help, after --version. %1 lists the languages: en, de, fr, ...</extracomment>
        <translation>  --lang LANG       (avant la commande) la langue des messages et de
                    l&apos;aide&#xa0;: %1
                    (par défaut&#xa0;: la langue du système)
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
        <translation>Clés&#xa0;: acceleration, deceleration, turning (0 à 200), max_output, min_output,
lfb_threshold (0 à 100), tps_reverse, ebrake_cut_off, calibrate_g (true ou false).
@N est la N-ième entrée la plus récente de l&apos;historique de l&apos;appareil du port&#xa0;;
@before-last-save est ce que l&apos;appareil avait avant son dernier enregistrement, donc
write --verify @before-last-save annule un enregistrement. L&apos;historique est
$XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl).
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 2 bad usage or input, 3 port cannot be opened, 4 no report
(or one a write would change unasked), 5 verify found a difference, 6 link lost,
7 the output could not be written. See qtrvctl(1).
</source>
        <translation>Code de sortie&#xa0;: 0&#xa0;terminé, 2&#xa0;usage ou entrée invalide, 3&#xa0;port impossible à ouvrir,
4&#xa0;aucun rapport (ou un rapport qu&apos;une écriture modifierait sans qu&apos;on le demande),
5&#xa0;la vérification a trouvé une différence, 6&#xa0;liaison perdue, 7&#xa0;la sortie n&apos;a pas pu
être écrite. Voir qtrvctl(1).
</translation>
    </message>
    <message>
        <source>%1 See qtrvctl --help.</source>
        <extracomment>%1 says what was wrong with the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Voir qtrvctl --help.</translation>
    </message>
    <message>
        <source>--%1 is given twice; give it once.</source>
        <extracomment>%1 an option&apos;s name: port, timeout or log.</extracomment>
        <translation>--%1 est donné deux fois&#xa0;; donnez-le une seule fois.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot; (see qtrvctl --help).</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;» (voir qtrvctl --help).</translation>
    </message>
    <message>
        <source>--timeout takes seconds: a number above 0, at most %1.</source>
        <translation>--timeout attend des secondes&#xa0;: un nombre supérieur à 0, au plus %1.</translation>
    </message>
    <message>
        <source>-n takes a whole number of entries above 0.</source>
        <translation>-n attend un nombre entier d&apos;entrées supérieur à 0.</translation>
    </message>
    <message>
        <source>Could not write the output: %1</source>
        <extracomment>%1 the system&apos;s reason: &quot;No space left on device&quot;.</extracomment>
        <translation>Impossible d&apos;écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open the wire log %1: %2</source>
        <extracomment>%1 the file&apos;s name, %2 why.</extracomment>
        <translation>Impossible d&apos;ouvrir le journal des échanges série %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No serial port can be opened now; give one with --port (see qtrvctl ports).</source>
        <translation>Aucun port série ne peut être ouvert pour le moment&#xa0;; indiquez-en un avec --port (voir qtrvctl ports).</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! The save went out but was not verified.</source>
        <extracomment>%1 the port, %2 the seconds waited: &quot;2&quot; or &quot;0.5&quot;.</extracomment>
        <translation>Pas de réponse du QTRV sur le port %1 en %2 s... vérifiez votre port COM&#xa0;! L&apos;enregistrement a été envoyé mais pas vérifié.</translation>
    </message>
    <message>
        <source>No answer from QTRV on port %1 within %2 s... check your com port! Nothing was changed.</source>
        <translation>Pas de réponse du QTRV sur le port %1 en %2 s... vérifiez votre port COM&#xa0;! Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Could not read QTRV&apos;s answer on port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Réponse du QTRV illisible sur le port %1. L&apos;enregistrement a été envoyé mais pas vérifié.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. The save went out but was not verified.</source>
        <extracomment>%1 the signal&apos;s number, %2 the port.</extracomment>
        <translation>Arrêté par le signal %1&#xa0;; le port %2 a été fermé. L&apos;enregistrement a été envoyé mais pas vérifié.</translation>
    </message>
    <message>
        <source>Stopped by signal %1; port %2 was closed. Nothing was changed.</source>
        <translation>Arrêté par le signal %1&#xa0;; le port %2 a été fermé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Link to QTRV lost. Check the cable and power at port %1. The save went out but was not verified.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Liaison QTRV perdue. Vérifiez câble et alimentation sur le port %1. L&apos;enregistrement a été envoyé mais pas vérifié.</translation>
    </message>
    <message>
        <source>(not given)</source>
        <extracomment>In qtrvctl diff&apos;s lines, in place of the value of a key a tune does not give.</extracomment>
        <translation>(non indiqué)</translation>
    </message>
    <message>
        <source>diff compares two sources: FILE, -, @N, @before-last-save or controller (see qtrvctl --help).</source>
        <extracomment>Keep FILE, -, @N, @before-last-save and controller as they are.</extracomment>
        <translation>diff compare deux sources&#xa0;: FILE, -, @N, @before-last-save ou controller (voir qtrvctl --help).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the file or history reference, %2 what is wrong with it.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>(check before riding)</source>
        <extracomment>Marks a line of qtrvctl diff: the change is to be checked before riding.</extracomment>
        <translation>(à vérifier avant de rouler)</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2.</source>
        <extracomment>%1 the history file, %2 why.</extracomment>
        <translation>L&apos;historique %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>@%1  %2  %3  port %4  %5 (%6)  %7</source>
        <extracomment>A line of qtrvctl history: @%1 the reference, %2 the time, %3 the device, %4 the port number, %5 read, saved or read back, %6 the program, %7 the settings. Keep the two spaces between the columns.</extracomment>
        <translation>@%1  %2  %3  port %4  %5 (%6)  %7</translation>
    </message>
    <message>
        <source>--lang takes a language: %1.</source>
        <extracomment>%1 lists the languages: en, de, fr, ...</extracomment>
        <translation>--lang attend une langue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>There are no texts in &quot;%1&quot;; English is used (languages: %2).</source>
        <extracomment>%1 the language asked for, %2 lists those there are: en, de, fr, ...</extracomment>
        <translation>Aucun texte en «&#xa0;%1&#xa0;»&#xa0;; l&apos;anglais est utilisé (langues&#xa0;: %2).</translation>
    </message>
    <message>
        <source>A command is needed: ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Une commande est nécessaire&#xa0;: ports, read, write, history ou diff (voir qtrvctl --help).</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;: use ports, read, write, history or diff (see qtrvctl --help).</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez ports, read, write, history ou diff (voir qtrvctl --help).</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>libre</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>occupé</translation>
    </message>
    <message>
        <source>no permission</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>pas un terminal</translation>
    </message>
    <message>
        <source>no hardware</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>sans matériel</translation>
    </message>
    <message>
        <source>listed</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>répertorié</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A serial port&apos;s state in qtrvctl ports.</extracomment>
        <translation>absent</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>In qtrvctl ports: %1 the state (&quot;busy&quot;), %2 the process id of the program holding it.</extracomment>
        <translation>%1 (pid %2)</translation>
    </message>
    <message>
        <source>driver problem: %1</source>
        <extracomment>In qtrvctl ports, the state of an adapter whose driver failed: %1 what Windows says.</extracomment>
        <translation>problème de pilote&#xa0;: %1</translation>
    </message>
    <message>
        <source>A write refuses these values until their keys are given explicitly: %1.</source>
        <extracomment>%1 the values: &quot;deceleration (QTRV reports 99999, Save would send 200), ...&quot;.</extracomment>
        <translation>Une écriture refuse ces valeurs tant que leurs clés ne sont pas données explicitement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Standard input (-) can be given once only.</source>
        <translation>L&apos;entrée standard (-) ne peut être donnée qu&apos;une fois.</translation>
    </message>
    <message>
        <source>no device to look up in the history (give --port)</source>
        <extracomment>Why a history reference (@N) cannot be read; said after the reference and a colon.</extracomment>
        <translation>aucun appareil à rechercher dans l&apos;historique (indiquez --port)</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>How messages name &quot;-&quot;: &quot;standard input: ... nothing was sent.&quot;</extracomment>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1: %2; nothing was sent.</source>
        <extracomment>%1 the file or the assignment, %2 what is wrong with it.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>%1 (sent %2, QTRV holds %3)</source>
        <extracomment>One of the keys that differ after a save: %1 the key, %2 the value sent, %3 the value the controller holds.</extracomment>
        <translation>%1 (envoyé %2, le QTRV a %3)</translation>
    </message>
    <message>
        <source>write needs settings: FILE, - or KEY=VALUE (see qtrvctl --help).</source>
        <translation>write a besoin de réglages&#xa0;: FILE, - ou KEY=VALUE (voir qtrvctl --help).</translation>
    </message>
    <message>
        <source>Nothing was saved: a save would change settings you did not give: %1. Give these keys explicitly, for example %2.</source>
        <extracomment>%1 the settings a save would change (&quot;deceleration (QTRV reports 99999, Save would send 200)&quot;), %2 the assignments that give them (&quot;deceleration=200&quot;).</extracomment>
        <translation>Rien n&apos;a été enregistré&#xa0;: un enregistrement modifierait des réglages que vous n&apos;avez pas donnés&#xa0;: %1. Donnez ces clés explicitement, par exemple %2.</translation>
    </message>
    <message>
        <source>Save not sent: the settings do not make a save command.</source>
        <translation>Enregistrement non envoyé&#xa0;: les réglages ne forment pas une commande d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Save did not go out: port %1 did not take it.</source>
        <extracomment>%1 the port.</extracomment>
        <translation>Enregistrement non envoyé&#xa0;: le port %1 ne l&apos;a pas accepté.</translation>
    </message>
    <message>
        <source>Verify found a difference: %1.</source>
        <extracomment>%1 the keys that differ: &quot;turning (sent 99, QTRV holds 120), ...&quot;.</extracomment>
        <translation>La vérification a trouvé une différence&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences one after the other: %1 that the save went out, %2 what to check before riding.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
