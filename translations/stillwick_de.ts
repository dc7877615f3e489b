<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppTexts</name>
    <message>
        <source>Actions</source>
        <extracomment>The menu bar&apos;s menu that holds the five buttons&apos; actions.</extracomment>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>macOS&apos;s own Window menu, named as the Mac names it.</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>macOS&apos;s own Help menu, named as the Mac names it.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Stillwick</source>
        <extracomment>The app menu&apos;s first item, as macOS names it for every app.</extracomment>
        <translation>Über Stillwick</translation>
    </message>
    <message>
        <source>Quit Stillwick</source>
        <extracomment>The app menu&apos;s last item, as macOS names it for every app.</extracomment>
        <translation>Stillwick beenden</translation>
    </message>
    <message>
        <source>Minimize</source>
        <extracomment>The Window menu&apos;s Minimize (Command-M), as macOS names it.</extracomment>
        <translation>Im Dock ablegen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The Window menu&apos;s Close (Command-W), as macOS names it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stillwick Help</source>
        <extracomment>The Help menu&apos;s item that opens the manual shipped with the app.</extracomment>
        <translation>Stillwick-Hilfe</translation>
    </message>
    <message>
        <source>Change Log</source>
        <extracomment>The Help menu&apos;s item that opens the log of every change made to the Mac.</extracomment>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>Stillwick closes once the change has ended…</source>
        <extracomment>The status bar after the window was closed while Block or Unblock runs as root.</extracomment>
        <translation>Stillwick wird beendet, sobald die Änderung abgeschlossen ist …</translation>
    </message>
    <message>
        <source>The manual was not found at %1. Install Stillwick again to get it back.</source>
        <extracomment>An Error box; %1 is where the manual should be.</extracomment>
        <translation>Das Handbuch wurde unter %1 nicht gefunden. Installiere Stillwick erneut, um es wiederherzustellen.</translation>
    </message>
    <message>
        <source>The profile was not saved: Stillwick could not find your Downloads folder.</source>
        <extracomment>An Error box&apos;s reason when the system names no Downloads folder to save the profile in.</extracomment>
        <translation>Das Profil wurde nicht gesichert: Stillwick hat deinen Ordner „Downloads“ nicht gefunden.</translation>
    </message>
    <message>
        <source>No change has been logged on this Mac yet. The change log begins with the first %1 or %2.</source>
        <extracomment>An information box; %1 and %2 are the captions of the Block and Unblock buttons.</extracomment>
        <translation>Auf diesem Mac wurde noch keine Änderung protokolliert. Das Änderungsprotokoll beginnt mit dem ersten „%1“ oder „%2“.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>On · managed Mac, left alone %1</source>
        <extracomment>The KEEP BLOCKED row: device management owns the Mac, so the guard did nothing. %1 is when.</extracomment>
        <translation>Ein · verwalteter Mac, nicht geändert %1</translation>
    </message>
    <message>
        <source>On · hosts section damaged %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>Ein · hosts-Abschnitt beschädigt %1</translation>
    </message>
    <message>
        <source>On · hosts file could not be changed %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>Ein · hosts-Datei nicht änderbar %1</translation>
    </message>
    <message>
        <source>On · could not set %1 %2</source>
        <extracomment>The KEEP BLOCKED row; %1 is a setting&apos;s own name (AutomaticCheckEnabled), %2 is when.</extracomment>
        <translation>Ein · %1 nicht gesetzt %2</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The time of day in the KEEP BLOCKED row, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>today %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>heute %1</translation>
    </message>
    <message>
        <source>yesterday %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>gestern %1</translation>
    </message>
    <message>
        <source>ddd HH:mm</source>
        <extracomment>The KEEP BLOCKED row within the last week: a QDateTime format, weekday and time.</extracomment>
        <translation>ddd HH:mm</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <extracomment>The KEEP BLOCKED row earlier this year: a QDateTime format, day, month and time.</extracomment>
        <translation>d. MMM HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The KEEP BLOCKED row before this year: a QDateTime format, day, month and year.</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>a setting</source>
        <extracomment>What the guard put back, when the log does not name it.</extracomment>
        <translation>eine Einstellung</translation>
    </message>
    <message>
        <source>On · put back %1 %2</source>
        <extracomment>The KEEP BLOCKED row: the guard put a setting back. %1 is the setting&apos;s own name (or &quot;a setting&quot;), %2 is when.</extracomment>
        <translation>Ein · %1 wiederhergestellt %2</translation>
    </message>
    <message>
        <source>On · checked %1</source>
        <extracomment>The KEEP BLOCKED row: the guard&apos;s last run found all in place. %1 is when.</extracomment>
        <translation>Ein · geprüft %1</translation>
    </message>
    <message>
        <source>On · no check logged yet</source>
        <translation>Ein · noch keine Prüfung protokolliert</translation>
    </message>
    <message>
        <source>T2 Security Chip</source>
        <extracomment>Apple&apos;s own name of the chip, as its localised support pages write it.</extracomment>
        <translation>T2 Security Chip</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>No security chip to name.</extracomment>
        <translation>k. A.</translation>
    </message>
    <message numerus="yes">
        <source>Blocked (%n domains)</source>
        <extracomment>The HOSTS row: the block is in /etc/hosts, for this many domains.</extracomment>
        <translation>
            <numerusform>Blockiert (%n Domain)</numerusform>
            <numerusform>Blockiert (%n Domains)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of date (%n domains)</source>
        <extracomment>The HOSTS row: an older block, which Block brings up to date.</extracomment>
        <translation>
            <numerusform>Veraltet (%n Domain)</numerusform>
            <numerusform>Veraltet (%n Domains)</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged (fix %1)</source>
        <extracomment>The HOSTS row; %1 is the file, /etc/hosts.</extracomment>
        <translation>Beschädigt (%1 reparieren)</translation>
    </message>
    <message>
        <source>Not Blocked</source>
        <translation>Nicht blockiert</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A row name of the system information; short, capitals where the script has them.</extracomment>
        <translation>MODELL</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>SPEICHER</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>The Mac&apos;s serial number, as a row name.</extracomment>
        <translation>SERIENNR.</translation>
    </message>
    <message>
        <source>CHIP</source>
        <extracomment>The security chip, as a row name.</extracomment>
        <translation>CHIP</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>VOLUME</translation>
    </message>
    <message>
        <source>HOSTS</source>
        <extracomment>The /etc/hosts file&apos;s block, as a row name.</extracomment>
        <translation>HOSTS</translation>
    </message>
    <message>
        <source>DAEMONS</source>
        <extracomment>macOS&apos;s update services, as a row name.</extracomment>
        <translation>DIENSTE</translation>
    </message>
    <message>
        <source>AUTO UPDATE</source>
        <extracomment>The automatic update check, as a row name.</extracomment>
        <translation>AUTO-UPDATE</translation>
    </message>
    <message>
        <source>MESU SERVER</source>
        <extracomment>Apple&apos;s update server, as a row name; MESU is its host&apos;s name.</extracomment>
        <translation>MESU-SERVER</translation>
    </message>
    <message>
        <source>KEEP BLOCKED</source>
        <extracomment>The guard that puts the block back, as a row name.</extracomment>
        <translation>SPERRE HALTEN</translation>
    </message>
    <message>
        <source>MAJOR UPGRADES</source>
        <extracomment>The hold on major macOS upgrades, as a row name.</extracomment>
        <translation>GROSSE UPGRADES</translation>
    </message>
    <message numerus="yes">
        <source>Held back (%n days)</source>
        <extracomment>The MAJOR UPGRADES row: macOS holds major upgrades back this many days.</extracomment>
        <translation>
            <numerusform>Zurückgehalten (%n Tag)</numerusform>
            <numerusform>Zurückgehalten (%n Tage)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / %2 (%3 free)</source>
        <extracomment>The DISK row: used / total (available free), sizes as df writes them.</extracomment>
        <translation>%1 / %2 (%3 frei)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <extracomment>The DAEMONS row: macOS&apos;s update services are switched off, or run.</extracomment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The AUTO UPDATE row: the automatic check is off, or on.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>The MESU SERVER row: Apple&apos;s update server is out of reach, or reachable.</extracomment>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message>
        <source>OTA BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>OTA BLOCKIERT</translation>
    </message>
    <message>
        <source>OTA Updates are BLOCKED — Your Mac is protected</source>
        <translation>OTA-Updates sind BLOCKIERT — dein Mac ist geschützt</translation>
    </message>
    <message>
        <source>PARTIAL</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>TEILWEISE</translation>
    </message>
    <message>
        <source>Partially blocked — %1 reachable</source>
        <extracomment>%1 is Apple&apos;s update server&apos;s host name.</extracomment>
        <translation>Teilweise blockiert — %1 erreichbar</translation>
    </message>
    <message>
        <source>MAJORS HELD</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>UPGRADES VERZÖGERT</translation>
    </message>
    <message>
        <source>Major upgrades held back — point and security updates install</source>
        <translation>Große Upgrades zurückgehalten — kleine und Sicherheitsupdates werden installiert</translation>
    </message>
    <message>
        <source>NOT BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>NICHT BLOCKIERT</translation>
    </message>
    <message>
        <source>OTA Updates are NOT blocked — Mac can update</source>
        <translation>OTA-Updates sind NICHT blockiert — der Mac kann sich aktualisieren</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fact of the Mac that could not be read.</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message numerus="yes">
        <source>%1: Blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Blockiert (%n Domain)</numerusform>
            <numerusform>%1: Blockiert (%n Domains)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Out of date (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Veraltet (%n Domain)</numerusform>
            <numerusform>%1: Veraltet (%n Domains)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Damaged (fix %1)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts, both times.</extracomment>
        <translation>%1: Beschädigt (%1 reparieren)</translation>
    </message>
    <message numerus="yes">
        <source>%1: Not blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Nicht blockiert (%n Domain)</numerusform>
            <numerusform>%1: Nicht blockiert (%n Domains)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>The RAM row: whole gigabytes.</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>DNS %1: Blocked</source>
        <extracomment>A line of Diagnostics: the Mac&apos;s resolver finds no address for %1, Apple&apos;s update server.</extracomment>
        <translation>DNS %1: Blockiert</translation>
    </message>
    <message>
        <source>DNS %1: Resolves</source>
        <extracomment>A line of Diagnostics: the Mac&apos;s resolver finds an address for %1, Apple&apos;s update server.</extracomment>
        <translation>DNS %1: Wird aufgelöst</translation>
    </message>
    <message>
        <source>Ping %1: Blocked</source>
        <extracomment>A line of Diagnostics: ping, the command, gets no answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1: Blockiert</translation>
    </message>
    <message>
        <source>Ping %1: Reachable</source>
        <extracomment>A line of Diagnostics: ping, the command, gets an answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1: Erreichbar</translation>
    </message>
    <message>
        <source>CatalogURL: Redirected to localhost</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL: Auf localhost umgeleitet</translation>
    </message>
    <message>
        <source>CatalogURL: %1</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name, %1 its value.</extracomment>
        <translation>CatalogURL: %1</translation>
    </message>
    <message>
        <source>CatalogURL: Default (Apple)</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL: Standard (Apple)</translation>
    </message>
    <message>
        <source>AutoCheck: Off</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck: Aus</translation>
    </message>
    <message>
        <source>AutoCheck: On</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck: Ein</translation>
    </message>
    <message>
        <source>Backup: Exists</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>Sicherung: Vorhanden</translation>
    </message>
    <message>
        <source>Backup: None</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>Sicherung: Keine</translation>
    </message>
    <message>
        <source>ALL CHECKS PASSED</source>
        <extracomment>The heading of Diagnostics.</extracomment>
        <translation>ALLE PRÜFUNGEN BESTANDEN</translation>
    </message>
    <message>
        <source>SOME CHECKS FAILED</source>
        <translation>EINIGE PRÜFUNGEN FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>Partially blocked — hosts section out of date, %1 updates it</source>
        <extracomment>%1 is the window&apos;s button that blocks, as the text &quot;Block&quot; names it.</extracomment>
        <translation>Teilweise blockiert — hosts-Abschnitt veraltet, „%1“ aktualisiert ihn</translation>
    </message>
    <message>
        <source>Block</source>
        <extracomment>The window&apos;s Block OTA button, as a sentence names it (&quot;click Block again&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>OTA blockieren</translation>
    </message>
    <message>
        <source>Unblock</source>
        <extracomment>The window&apos;s Unblock OTA button, as a sentence names it (&quot;Unblock switched automatic updates back on&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>OTA freigeben</translation>
    </message>
</context>
<context>
    <name>RootMessages</name>
    <message>
        <source>The hosts file %1 does not hold one current block section (it could not be changed, or a start line has no end line after it), so updates are not blocked by it; the other update settings were changed.</source>
        <extracomment>Block failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>Die hosts-Datei %1 enthält keinen aktuellen Sperrabschnitt (sie ließ sich nicht ändern, oder auf eine Anfangszeile folgt keine Endzeile), daher blockiert sie keine Updates; die übrigen Update-Einstellungen wurden geändert.</translation>
    </message>
    <message>
        <source>The block section was left in %1 because a start line has no end line after it or the file could not be changed; the other update settings were restored, and the section must be removed from the file by hand.</source>
        <extracomment>Unblock failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>Der Sperrabschnitt blieb in %1, weil auf eine Anfangszeile keine Endzeile folgt oder sich die Datei nicht ändern ließ; die übrigen Update-Einstellungen wurden wiederhergestellt, und der Abschnitt muss von Hand aus der Datei entfernt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n seconds this run waited for it, so nothing was changed: try again in a moment.</source>
        <extracomment>Another run held the lock; %n is how many seconds this one waited.</extracomment>
        <translation>
            <numerusform>Ein anderer Lauf der Sperre, der Freigabe oder des Sperrwächters dauerte die ganze %n Sekunde an, die dieser Lauf gewartet hat, daher wurde nichts geändert: Versuche es gleich noch einmal.</numerusform>
            <numerusform>Ein anderer Lauf der Sperre, der Freigabe oder des Sperrwächters dauerte die ganzen %n Sekunden an, die dieser Lauf gewartet hat, daher wurde nichts geändert: Versuche es gleich noch einmal.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lock that keeps runs apart could not be made in %1, so nothing was changed.</source>
        <extracomment>%1 is the lock&apos;s folder.</extracomment>
        <translation>Die Sperre, die Läufe voneinander trennt, ließ sich in %1 nicht anlegen, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The log folder %1 is not a folder that only root can change and could not be made one, so this change was not logged.</source>
        <extracomment>%1 is the log&apos;s folder.</extracomment>
        <translation>Der Protokollordner %1 ist kein Ordner, den nur root ändern kann, und ließ sich nicht dazu machen, daher wurde diese Änderung nicht protokolliert.</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be read, so %5 switched automatic updates back on instead of restoring your own settings. The damaged record was kept as %2; check the settings in %3 under %4.</source>
        <extracomment>%1 is the record&apos;s file, %2 the name it was kept as; %3 is System Settings and %4 its Software Update, as the Mac names them. Unblock is the window&apos;s button.</extracomment>
        <translation>Die Aufzeichnung deiner Update-Einstellungen von vor der Sperre, %1, war nicht lesbar, daher hat „%5“ automatische Updates wieder eingeschaltet, statt deine eigenen Einstellungen wiederherzustellen. Die beschädigte Aufzeichnung wurde als %2 aufbewahrt; prüfe die Einstellungen in %3 unter %4.</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so your update settings from before the block were not recorded there; %2 will switch automatic updates back on instead of restoring them.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button.</extracomment>
        <translation>Der Ordner %1 ist keiner, den nur root ändern kann, und ließ sich nicht dazu machen, daher wurden deine Update-Einstellungen von vor der Sperre dort nicht aufgezeichnet; „%2“ schaltet automatische Updates wieder ein, statt sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so the record of your update settings in it was not used and %2 switched automatic updates back on; check the settings in %3 under %4.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button; %3 is System Settings and %4 its Software Update, as the Mac names them.</extracomment>
        <translation>Der Ordner %1 ist keiner, den nur root ändern kann, und ließ sich nicht dazu machen, daher wurde die Aufzeichnung deiner Update-Einstellungen darin nicht verwendet, und „%2“ hat automatische Updates wieder eingeschaltet; prüfe die Einstellungen in %3 unter %4.</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be installed and is not on this Mac, so nothing will put the block back if macOS changes it: click %1 again with the box ticked to try once more.</source>
        <extracomment>%1 is the window&apos;s Block button; the box is the block question&apos;s check box.</extracomment>
        <translation>Der Sperrwächter ließ sich nicht installieren und ist nicht auf diesem Mac, daher stellt nichts die Sperre wieder her, wenn macOS sie ändert: Klicke erneut mit angehaktem Kästchen auf „%1“, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be removed and will go on blocking updates at every start-up and every six hours: remove it by hand with %1, then delete %2 and %3.</source>
        <extracomment>%1 is a command to type, %2 and %3 are files.</extracomment>
        <translation>Der Sperrwächter ließ sich nicht entfernen und blockiert Updates weiterhin bei jedem Start und alle sechs Stunden: Entferne ihn von Hand mit %1 und lösche dann %2 und %3.</translation>
    </message>
    <message>
        <source>The profile that holds back major upgrades (%1) could not be removed; remove it in %2, %3, %4.</source>
        <extracomment>%1 is the profile&apos;s identifier; %2 is System Settings, %3 and %4 where it lists profiles: General and Device Management from macOS 15, Privacy &amp; Security and Profiles on 13 and 14, each as the Mac names it.</extracomment>
        <translation>Das Profil, das große Upgrades zurückhält (%1), ließ sich nicht entfernen; entferne es in %2 › %3 › %4.</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it is a link that leads into or through a folder that users other than root can change, or through too many links, so root does not change it. Make %1 a plain file, not a link, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts, both times.</extracomment>
        <translation>Die hosts-Datei %1 blieb, wie sie ist: Sie ist ein Link, der in oder durch einen Ordner führt, den auch andere Benutzer als root ändern können, oder durch zu viele Links, daher ändert root sie nicht. Mache %1 zu einer gewöhnlichen Datei statt eines Links und versuche es erneut.</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it or its folder is locked (a uchg, schg, append-only or no-unlink flag is set on it), so it cannot be replaced. Unlock it, for example with %2, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts; %2 is a command to type.</extracomment>
        <translation>Die hosts-Datei %1 blieb, wie sie ist: Sie oder ihr Ordner ist geschützt (ein uchg-, schg-, append-only- oder no-unlink-Flag ist gesetzt), daher lässt sie sich nicht ersetzen. Entsperre sie, zum Beispiel mit %2, und versuche es erneut.</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be copied to be read, most likely because the disk is full, so your update settings were left as the block set them and the record was kept. Free up storage space on this Mac, then click %2 again.</source>
        <extracomment>Unblock failed; %1 is the record&apos;s file; %2 is the window&apos;s Unblock button. &quot;Free up storage space&quot; as Apple&apos;s own help words it.</extracomment>
        <translation>Die Aufzeichnung deiner Update-Einstellungen von vor der Sperre, %1, ließ sich zum Lesen nicht kopieren, wahrscheinlich weil kein Speicherplatz mehr frei ist; daher blieben deine Update-Einstellungen so, wie die Sperre sie gesetzt hat, und die Aufzeichnung wurde aufbewahrt. Gib Speicherplatz auf diesem Mac frei und klicke dann erneut auf „%2“.</translation>
    </message>
    <message>
        <source>Something at %1 that root alone did not make was not used as the record of your update settings: it was moved, unread, into a new folder beside it whose name begins with %2. Look at that folder and delete it; until then it keeps the folder %3 on this Mac.</source>
        <extracomment>%1 is the record&apos;s file; %2 the start of the name of the folder it was moved into; %3 is the folder that holds both.</extracomment>
        <translation>Etwas unter %1, das nicht root allein angelegt hat, wurde nicht als Aufzeichnung deiner Update-Einstellungen verwendet: Es wurde ungelesen in einen neuen Ordner daneben verschoben, dessen Name mit %2 beginnt. Sieh dir diesen Ordner an und lösche ihn; bis dahin bleibt seinetwegen der Ordner %3 auf diesem Mac.</translation>
    </message>
</context>
<context>
    <name>SystemSettingsNames</name>
    <message>
        <source>System Settings</source>
        <extracomment>The System Settings app (macOS 13 and later), exactly as the Apple menu names it in this language (Apple&apos;s support pages: &quot;Apple menu &gt; System Settings&quot;).</extracomment>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>System Settings&apos; sidebar item General, exactly as macOS names it in this language.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Software Update</source>
        <extracomment>System Settings &gt; General &gt; Software Update, exactly as macOS names it in this language (Apple&apos;s support article &quot;Update macOS on Mac&quot;).</extracomment>
        <translation>Softwareupdate</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <extracomment>System Settings&apos; sidebar item Privacy &amp; Security, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Change Privacy &amp; Security settings on Mac&quot;).</extracomment>
        <translation>Datenschutz &amp; Sicherheit</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Privacy &amp; Security &gt; Profiles on macOS 13 and 14, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Device Management</source>
        <extracomment>System Settings &gt; General &gt; Device Management (macOS 15 and later), exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>Geräteverwaltung</translation>
    </message>
    <message>
        <source>Login Items</source>
        <extracomment>System Settings &gt; General &gt; Login Items, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Open items automatically when you log in on Mac&quot;).</extracomment>
        <translation>Anmeldeobjekte</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Enter your admin password when prompted.</source>
        <extracomment>The last lines of a question before the Mac asks for the password.</extracomment>
        <translation>Gib dein Administratorpasswort ein, wenn du danach gefragt wirst.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <extracomment>A question box&apos;s last line; Yes and No answer it.</extracomment>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin</source>
        <extracomment>The window&apos;s title bar; product and author names stay as written.</extracomment>
        <translation>Stillwick - OTA T2/BridgeOS blockieren - macOS-Werkzeug - von Tavrolin</translation>
    </message>
    <message>
        <source>Stillwick - Block macOS OTA Updates By Tavrolin - Version %1</source>
        <extracomment>The heading at the top of the window; %1 is the version, 1.0.0. Product and author names stay as written.</extracomment>
        <translation>Stillwick - macOS-OTA-Updates blockieren - von Tavrolin - Version %1</translation>
    </message>
    <message>
        <source>Block OTA  ·  T2 / BridgeOS  ·  macOS</source>
        <extracomment>The line under the heading: what the tool blocks, on which Macs. The wide gaps are part of its look.</extracomment>
        <translation>OTA blockieren  ·  T2 / BridgeOS  ·  macOS</translation>
    </message>
    <message>
        <source>SYSTEM INFO</source>
        <extracomment>The card&apos;s heading, in capitals where the script has them.</extracomment>
        <translation>SYSTEMINFO</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>A row&apos;s value while the Mac is being read.</extracomment>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A status row&apos;s value while the Mac is being read.</extracomment>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Read System Info</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).</extracomment>
        <translation>Systeminfo lesen</translation>
    </message>
    <message>
        <source>Block OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Block&quot; does; keep the two alike.</extracomment>
        <translation>OTA blockieren</translation>
    </message>
    <message>
        <source>Unblock OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Unblock&quot; does; keep the two alike.</extracomment>
        <translation>OTA freigeben</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <extracomment>A button, 200 pixels wide at 13 points bold.</extracomment>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Hold Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the hold; the same words as its button.</extracomment>
        <translation>Upgrades zurückhalten</translation>
    </message>
    <message>
        <source>Release Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the release; the same words as its button.</extracomment>
        <translation>Upgrades freigeben</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <extracomment>The badge while the first refresh runs. Short: the badge has little room.</extracomment>
        <translation>PRÜFUNG</translation>
    </message>
    <message>
        <source>LOADING…</source>
        <extracomment>The badge while the window reads the Mac again. Short: the badge has little room.</extracomment>
        <translation>LÄDT …</translation>
    </message>
    <message>
        <source>Checking OTA status…</source>
        <extracomment>The status bar while the first refresh runs.</extracomment>
        <translation>OTA-Status wird geprüft …</translation>
    </message>
    <message>
        <source>Reading system info…</source>
        <extracomment>The status bar while the window reads the Mac again.</extracomment>
        <translation>Systeminfo wird gelesen …</translation>
    </message>
    <message>
        <source>Blocking OTA updates… (enter password)</source>
        <extracomment>The status bar while the block runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>OTA-Updates werden blockiert … (Passwort eingeben)</translation>
    </message>
    <message>
        <source>Unblocking OTA… (enter password)</source>
        <extracomment>The status bar while the unblock runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>OTA wird freigegeben … (Passwort eingeben)</translation>
    </message>
    <message>
        <source>Running diagnostics…</source>
        <extracomment>The status bar while Diagnose runs.</extracomment>
        <translation>Diagnose läuft …</translation>
    </message>
    <message>
        <source>Diagnostics complete — All OK</source>
        <extracomment>The status bar after Diagnose, when every check passed.</extracomment>
        <translation>Diagnose abgeschlossen — alles in Ordnung</translation>
    </message>
    <message>
        <source>Diagnostics complete — See results</source>
        <extracomment>The status bar after Diagnose, when a check failed; the box showed which.</extracomment>
        <translation>Diagnose abgeschlossen — siehe Ergebnisse</translation>
    </message>
    <message>
        <source>Checking device management…</source>
        <extracomment>The status bar while the window asks macOS whether device management owns the Mac.</extracomment>
        <translation>Geräteverwaltung wird geprüft …</translation>
    </message>
    <message>
        <source>Releasing major upgrades… (enter password)</source>
        <extracomment>The status bar while the profile is removed; the Mac asks for a password meanwhile.</extracomment>
        <translation>Große Upgrades werden freigegeben … (Passwort eingeben)</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <extracomment>The title of the box that Diagnose shows.</extracomment>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Block OTA Updates</source>
        <extracomment>The title of the question before the block.</extracomment>
        <translation>OTA-Updates blockieren</translation>
    </message>
    <message>
        <source>This will:</source>
        <extracomment>The question before the block: the line above its list.</extracomment>
        <translation>Dies wird:</translation>
    </message>
    <message>
        <source>Block 32 Apple OTA domains</source>
        <extracomment>An item of the list of what the block does. 32 is part of the wording: the block has 32 domains.</extracomment>
        <translation>32 Apple-OTA-Domains blockieren</translation>
    </message>
    <message>
        <source>Disable update daemons</source>
        <extracomment>An item of the list of what the block does: macOS&apos;s update services.</extracomment>
        <translation>Update-Dienste deaktivieren</translation>
    </message>
    <message>
        <source>Clear update cache</source>
        <extracomment>An item of the list of what the block does.</extracomment>
        <translation>Update-Cache leeren</translation>
    </message>
    <message>
        <source>Hide updates from Settings</source>
        <extracomment>An item of the list of what the block does: System Settings shows no update.</extracomment>
        <translation>Updates in den Einstellungen ausblenden</translation>
    </message>
    <message>
        <source>Redirect catalog to localhost</source>
        <extracomment>An item of the list of what the block does: the update catalogue&apos;s address.</extracomment>
        <translation>Katalog auf localhost umleiten</translation>
    </message>
    <message>
        <source>Keep updates blocked: check again at every start-up and every six hours</source>
        <extracomment>The check box under the block question: a guard that puts the block back.</extracomment>
        <translation>Updates blockiert halten: bei jedem Start und alle sechs Stunden erneut prüfen</translation>
    </message>
    <message>
        <source>OTA updates are now BLOCKED!</source>
        <extracomment>The first line of the box after a block that held.</extracomment>
        <translation>OTA-Updates sind jetzt BLOCKIERT!</translation>
    </message>
    <message>
        <source>32 domains blocked</source>
        <extracomment>An item of the list of what the block did. 32 is part of the wording.</extracomment>
        <translation>32 Domains blockiert</translation>
    </message>
    <message>
        <source>Cache cleared</source>
        <extracomment>An item of the list of what the block did.</extracomment>
        <translation>Cache geleert</translation>
    </message>
    <message>
        <source>Settings won&apos;t show updates</source>
        <extracomment>An item of the list of what the block did: System Settings shows no update.</extracomment>
        <translation>Die Einstellungen zeigen keine Updates</translation>
    </message>
    <message>
        <source>Unblock OTA Updates</source>
        <extracomment>The title of the question before the unblock.</extracomment>
        <translation>OTA-Updates freigeben</translation>
    </message>
    <message>
        <source>This will restore OTA updates:</source>
        <extracomment>The question before the unblock: the line above its list.</extracomment>
        <translation>Dies stellt OTA-Updates wieder her:</translation>
    </message>
    <message>
        <source>Remove domain blocks</source>
        <extracomment>An item of the list of what the unblock does.</extracomment>
        <translation>Domain-Sperren entfernen</translation>
    </message>
    <message>
        <source>Re-enable update daemons</source>
        <extracomment>An item of the list of what the unblock does: macOS&apos;s update services.</extracomment>
        <translation>Update-Dienste wieder aktivieren</translation>
    </message>
    <message>
        <source>Restore Apple catalog</source>
        <extracomment>An item of the list of what the unblock does: the update catalogue&apos;s address.</extracomment>
        <translation>Apple-Katalog wiederherstellen</translation>
    </message>
    <message>
        <source>OTA updates are now UNBLOCKED!</source>
        <extracomment>The first line of the box after an unblock.</extracomment>
        <translation>OTA-Updates sind jetzt FREIGEGEBEN!</translation>
    </message>
    <message>
        <source>Your Mac can receive updates again.</source>
        <extracomment>The box after an unblock.</extracomment>
        <translation>Dein Mac kann wieder Updates erhalten.</translation>
    </message>
    <message>
        <source>Failed:</source>
        <extracomment>The first line of the Error box; what went wrong follows below it.</extracomment>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Cancelled or failed.</source>
        <translation>Abgebrochen oder fehlgeschlagen.</translation>
    </message>
    <message>
        <source>This will hold back the next major macOS, while the point and security updates of the macOS you have keep coming:</source>
        <extracomment>The question before the hold: the line above its list.</extracomment>
        <translation>Dies hält das nächste große macOS zurück, während die kleinen und die Sicherheitsupdates deines jetzigen macOS weiter kommen:</translation>
    </message>
    <message>
        <source>A configuration profile is saved to your Downloads folder and opened</source>
        <extracomment>An item of the list of what the hold does.</extracomment>
        <translation>Ein Konfigurationsprofil wird in deinem Ordner „Downloads“ gesichert und geöffnet</translation>
    </message>
    <message>
        <source>%1 opens, where you install it with your password</source>
        <extracomment>An item of the list of what the hold does; %1 is System Settings as the Mac names it.</extracomment>
        <translation>„%1“ wird geöffnet; dort installierst du es mit deinem Passwort</translation>
    </message>
    <message>
        <source>Each new major release stays hidden for 90 days after it comes out, then it shows (90 days is the longest macOS allows)</source>
        <extracomment>An item of the list of what the hold does. 90 is part of the wording.</extracomment>
        <translation>Jede neue große Version bleibt nach ihrem Erscheinen 90 Tage verborgen, dann wird sie angezeigt (90 Tage sind das Längste, was macOS erlaubt)</translation>
    </message>
    <message>
        <source>macOS 26 is the last version that honours the profile: a Mac on 26 can still hold back 27, a Mac on 27 can no longer hold back anything.</source>
        <extracomment>A paragraph of the question before the hold; 26 and 27 are macOS versions.</extracomment>
        <translation>macOS 26 ist die letzte Version, die das Profil beachtet: Ein Mac mit 26 kann 27 noch zurückhalten, ein Mac mit 27 kann nichts mehr zurückhalten.</translation>
    </message>
    <message>
        <source>Device management owns updates on this Mac, so only its administrator can hold back major upgrades here.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>Auf diesem Mac bestimmt die Geräteverwaltung über Updates, daher kann nur ihr Administrator hier große Upgrades zurückhalten.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This will remove the profile that holds back major upgrades:</source>
        <extracomment>The question before the release: the line above its list.</extracomment>
        <translation>Dies entfernt das Profil, das große Upgrades zurückhält:</translation>
    </message>
    <message>
        <source>The next major macOS shows in %1 again</source>
        <extracomment>An item of the list of what the release does; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>Das nächste große macOS erscheint wieder in „%1“</translation>
    </message>
    <message>
        <source>Point and security updates go on as before</source>
        <extracomment>An item of the list of what the release does.</extracomment>
        <translation>Kleine und Sicherheitsupdates laufen weiter wie bisher</translation>
    </message>
    <message>
        <source>Major upgrades are no longer held back.</source>
        <extracomment>The first line of the box after the release.</extracomment>
        <translation>Große Upgrades werden nicht mehr zurückgehalten.</translation>
    </message>
    <message>
        <source>%1 offers the next major macOS again.</source>
        <extracomment>The box after the release; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>„%1“ bietet das nächste große macOS wieder an.</translation>
    </message>
    <message>
        <source>In %1 › %2, double-click the Stillwick profile, then Install</source>
        <extracomment>The status bar after the profile opened. %1 is System Settings, %2 the pane (General › Device Management), both as the Mac names them; Install is the button there, as the Mac names it. Long: the status bar is one line of about 800 pixels at 12 points bold.</extracomment>
        <translation>In %1 › %2 das Stillwick-Profil doppelklicken, dann „Installieren“</translation>
    </message>
    <message>
        <source>The profile could not be saved to %1: %2</source>
        <extracomment>The Error box when the profile could not be saved; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Profil konnte nicht unter %1 gesichert werden: %2</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s green check mark: the block holds.</extracomment>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>Partially blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s warning sign.</extracomment>
        <translation>Teilweise blockiert</translation>
    </message>
    <message>
        <source>Major upgrades held back</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s check mark while a profile holds back the next major macOS.</extracomment>
        <translation>Große Upgrades zurückgehalten</translation>
    </message>
    <message>
        <source>Not blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s red cross: updates can come.</extracomment>
        <translation>Nicht blockiert</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass while the window works.</extracomment>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass once the work is done and the status bar says how it ended.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Picture of a Mac</source>
        <extracomment>Read by a screen reader for the drawing of a Mac in the window&apos;s card; it shows no state.</extracomment>
        <translation>Bild eines Mac</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row as a screen reader reads it: %1 is the row&apos;s name (MODEL), %2 its value. Use the punctuation this language puts between a label and its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
