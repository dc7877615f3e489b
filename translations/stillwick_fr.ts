<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppTexts</name>
    <message>
        <source>Actions</source>
        <extracomment>The menu bar&apos;s menu that holds the five buttons&apos; actions.</extracomment>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>macOS&apos;s own Window menu, named as the Mac names it.</extracomment>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>macOS&apos;s own Help menu, named as the Mac names it.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Stillwick</source>
        <extracomment>The app menu&apos;s first item, as macOS names it for every app.</extracomment>
        <translation>À propos de Stillwick</translation>
    </message>
    <message>
        <source>Quit Stillwick</source>
        <extracomment>The app menu&apos;s last item, as macOS names it for every app.</extracomment>
        <translation>Quitter Stillwick</translation>
    </message>
    <message>
        <source>Minimize</source>
        <extracomment>The Window menu&apos;s Minimize (Command-M), as macOS names it.</extracomment>
        <translation>Placer dans le Dock</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The Window menu&apos;s Close (Command-W), as macOS names it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stillwick Help</source>
        <extracomment>The Help menu&apos;s item that opens the manual shipped with the app.</extracomment>
        <translation>Aide Stillwick</translation>
    </message>
    <message>
        <source>Change Log</source>
        <extracomment>The Help menu&apos;s item that opens the log of every change made to the Mac.</extracomment>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>Stillwick closes once the change has ended…</source>
        <extracomment>The status bar after the window was closed while Block or Unblock runs as root.</extracomment>
        <translation>Stillwick se fermera une fois la modification terminée…</translation>
    </message>
    <message>
        <source>The manual was not found at %1. Install Stillwick again to get it back.</source>
        <extracomment>An Error box; %1 is where the manual should be.</extracomment>
        <translation>Le manuel est introuvable à l’emplacement %1. Réinstallez Stillwick pour le récupérer.</translation>
    </message>
    <message>
        <source>The profile was not saved: Stillwick could not find your Downloads folder.</source>
        <extracomment>An Error box&apos;s reason when the system names no Downloads folder to save the profile in.</extracomment>
        <translation>Le profil n’a pas été enregistré&#xa0;: Stillwick n’a pas trouvé votre dossier Téléchargements.</translation>
    </message>
    <message>
        <source>No change has been logged on this Mac yet. The change log begins with the first %1 or %2.</source>
        <extracomment>An information box; %1 and %2 are the captions of the Block and Unblock buttons.</extracomment>
        <translation>Aucune modification n’a encore été consignée sur ce Mac. Le journal des modifications commence avec le premier « %1 » ou « %2 ».</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>On · managed Mac, left alone %1</source>
        <extracomment>The KEEP BLOCKED row: device management owns the Mac, so the guard did nothing. %1 is when.</extracomment>
        <translation>Activé · Mac géré, laissé tel quel %1</translation>
    </message>
    <message>
        <source>On · hosts section damaged %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>Activé · section hosts endommagée %1</translation>
    </message>
    <message>
        <source>On · hosts file could not be changed %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>Activé · fichier hosts non modifiable %1</translation>
    </message>
    <message>
        <source>On · could not set %1 %2</source>
        <extracomment>The KEEP BLOCKED row; %1 is a setting&apos;s own name (AutomaticCheckEnabled), %2 is when.</extracomment>
        <translation>Activé · %1 non réglé %2</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The time of day in the KEEP BLOCKED row, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>today %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>aujourd’hui %1</translation>
    </message>
    <message>
        <source>yesterday %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>hier %1</translation>
    </message>
    <message>
        <source>ddd HH:mm</source>
        <extracomment>The KEEP BLOCKED row within the last week: a QDateTime format, weekday and time.</extracomment>
        <translation>ddd HH:mm</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <extracomment>The KEEP BLOCKED row earlier this year: a QDateTime format, day, month and time.</extracomment>
        <translation>d MMM HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The KEEP BLOCKED row before this year: a QDateTime format, day, month and year.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>a setting</source>
        <extracomment>What the guard put back, when the log does not name it.</extracomment>
        <translation>un réglage</translation>
    </message>
    <message>
        <source>On · put back %1 %2</source>
        <extracomment>The KEEP BLOCKED row: the guard put a setting back. %1 is the setting&apos;s own name (or &quot;a setting&quot;), %2 is when.</extracomment>
        <translation>Activé · %1 rétabli %2</translation>
    </message>
    <message>
        <source>On · checked %1</source>
        <extracomment>The KEEP BLOCKED row: the guard&apos;s last run found all in place. %1 is when.</extracomment>
        <translation>Activé · vérifié %1</translation>
    </message>
    <message>
        <source>On · no check logged yet</source>
        <translation>Activé · aucune vérification enregistrée</translation>
    </message>
    <message>
        <source>T2 Security Chip</source>
        <extracomment>Apple&apos;s own name of the chip, as its localised support pages write it.</extracomment>
        <translation>puce de sécurité T2</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>No security chip to name.</extracomment>
        <translation>N/D</translation>
    </message>
    <message numerus="yes">
        <source>Blocked (%n domains)</source>
        <extracomment>The HOSTS row: the block is in /etc/hosts, for this many domains.</extracomment>
        <translation>
            <numerusform>Bloqué (%n domaine)</numerusform>
            <numerusform>Bloqué (%n domaines)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of date (%n domains)</source>
        <extracomment>The HOSTS row: an older block, which Block brings up to date.</extracomment>
        <translation>
            <numerusform>Obsolète (%n domaine)</numerusform>
            <numerusform>Obsolète (%n domaines)</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged (fix %1)</source>
        <extracomment>The HOSTS row; %1 is the file, /etc/hosts.</extracomment>
        <translation>Endommagé (réparez %1)</translation>
    </message>
    <message>
        <source>Not Blocked</source>
        <translation>Non bloqué</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A row name of the system information; short, capitals where the script has them.</extracomment>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>MÉMOIRE</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>The Mac&apos;s serial number, as a row name.</extracomment>
        <translation>N° SÉRIE</translation>
    </message>
    <message>
        <source>CHIP</source>
        <extracomment>The security chip, as a row name.</extracomment>
        <translation>PUCE</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>DISQUE</translation>
    </message>
    <message>
        <source>HOSTS</source>
        <extracomment>The /etc/hosts file&apos;s block, as a row name.</extracomment>
        <translation>HOSTS</translation>
    </message>
    <message>
        <source>DAEMONS</source>
        <extracomment>macOS&apos;s update services, as a row name.</extracomment>
        <translation>SERVICES</translation>
    </message>
    <message>
        <source>AUTO UPDATE</source>
        <extracomment>The automatic update check, as a row name.</extracomment>
        <translation>MAJ AUTO</translation>
    </message>
    <message>
        <source>MESU SERVER</source>
        <extracomment>Apple&apos;s update server, as a row name; MESU is its host&apos;s name.</extracomment>
        <translation>SERVEUR MESU</translation>
    </message>
    <message>
        <source>KEEP BLOCKED</source>
        <extracomment>The guard that puts the block back, as a row name.</extracomment>
        <translation>GARDER BLOQUÉ</translation>
    </message>
    <message>
        <source>MAJOR UPGRADES</source>
        <extracomment>The hold on major macOS upgrades, as a row name.</extracomment>
        <translation>VERSIONS MAJEURES</translation>
    </message>
    <message numerus="yes">
        <source>Held back (%n days)</source>
        <extracomment>The MAJOR UPGRADES row: macOS holds major upgrades back this many days.</extracomment>
        <translation>
            <numerusform>Différées (%n jour)</numerusform>
            <numerusform>Différées (%n jours)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / %2 (%3 free)</source>
        <extracomment>The DISK row: used / total (available free), sizes as df writes them.</extracomment>
        <translation>%1 / %2 (%3 libres)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <extracomment>The DAEMONS row: macOS&apos;s update services are switched off, or run.</extracomment>
        <translation>Désactivés</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The AUTO UPDATE row: the automatic check is off, or on.</extracomment>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>The MESU SERVER row: Apple&apos;s update server is out of reach, or reachable.</extracomment>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Joignable</translation>
    </message>
    <message>
        <source>OTA BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>OTA BLOQUÉ</translation>
    </message>
    <message>
        <source>OTA Updates are BLOCKED — Your Mac is protected</source>
        <translation>Les mises à jour OTA sont BLOQUÉES — votre Mac est protégé</translation>
    </message>
    <message>
        <source>PARTIAL</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>PARTIEL</translation>
    </message>
    <message>
        <source>Partially blocked — %1 reachable</source>
        <extracomment>%1 is Apple&apos;s update server&apos;s host name.</extracomment>
        <translation>Partiellement bloqué — %1 joignable</translation>
    </message>
    <message>
        <source>MAJORS HELD</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>MAJEURES DIFFÉRÉES</translation>
    </message>
    <message>
        <source>Major upgrades held back — point and security updates install</source>
        <translation>Mises à niveau majeures différées — les mises à jour mineures et de sécurité s’installent</translation>
    </message>
    <message>
        <source>NOT BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>NON BLOQUÉ</translation>
    </message>
    <message>
        <source>OTA Updates are NOT blocked — Mac can update</source>
        <translation>Les mises à jour OTA ne sont PAS bloquées — le Mac peut se mettre à jour</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fact of the Mac that could not be read.</extracomment>
        <translation>Inconnu</translation>
    </message>
    <message numerus="yes">
        <source>%1: Blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: bloqué (%n domaine)</numerusform>
            <numerusform>%1&#xa0;: bloqué (%n domaines)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Out of date (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: obsolète (%n domaine)</numerusform>
            <numerusform>%1&#xa0;: obsolète (%n domaines)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Damaged (fix %1)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts, both times.</extracomment>
        <translation>%1&#xa0;: endommagé (réparez %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1: Not blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: non bloqué (%n domaine)</numerusform>
            <numerusform>%1&#xa0;: non bloqué (%n domaines)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>The RAM row: whole gigabytes.</extracomment>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>DNS %1: Blocked</source>
        <extracomment>A line of Diagnostics: the Mac&apos;s resolver finds no address for %1, Apple&apos;s update server.</extracomment>
        <translation>DNS %1&#xa0;: bloqué</translation>
    </message>
    <message>
        <source>DNS %1: Resolves</source>
        <extracomment>A line of Diagnostics: the Mac&apos;s resolver finds an address for %1, Apple&apos;s update server.</extracomment>
        <translation>DNS %1&#xa0;: résolu</translation>
    </message>
    <message>
        <source>Ping %1: Blocked</source>
        <extracomment>A line of Diagnostics: ping, the command, gets no answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1&#xa0;: bloqué</translation>
    </message>
    <message>
        <source>Ping %1: Reachable</source>
        <extracomment>A line of Diagnostics: ping, the command, gets an answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1&#xa0;: joignable</translation>
    </message>
    <message>
        <source>CatalogURL: Redirected to localhost</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL&#xa0;: redirigé vers localhost</translation>
    </message>
    <message>
        <source>CatalogURL: %1</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name, %1 its value.</extracomment>
        <translation>CatalogURL&#xa0;: %1</translation>
    </message>
    <message>
        <source>CatalogURL: Default (Apple)</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL&#xa0;: par défaut (Apple)</translation>
    </message>
    <message>
        <source>AutoCheck: Off</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>AutoCheck: On</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck&#xa0;: activé</translation>
    </message>
    <message>
        <source>Backup: Exists</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>Sauvegarde&#xa0;: présente</translation>
    </message>
    <message>
        <source>Backup: None</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>Sauvegarde&#xa0;: aucune</translation>
    </message>
    <message>
        <source>ALL CHECKS PASSED</source>
        <extracomment>The heading of Diagnostics.</extracomment>
        <translation>TOUS LES CONTRÔLES RÉUSSIS</translation>
    </message>
    <message>
        <source>SOME CHECKS FAILED</source>
        <translation>CERTAINS CONTRÔLES ONT ÉCHOUÉ</translation>
    </message>
    <message>
        <source>Partially blocked — hosts section out of date, %1 updates it</source>
        <extracomment>%1 is the window&apos;s button that blocks, as the text &quot;Block&quot; names it.</extracomment>
        <translation>Partiellement bloqué — section hosts obsolète, «&#xa0;%1&#xa0;» la met à jour</translation>
    </message>
    <message>
        <source>Block</source>
        <extracomment>The window&apos;s Block OTA button, as a sentence names it (&quot;click Block again&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>Bloquer OTA</translation>
    </message>
    <message>
        <source>Unblock</source>
        <extracomment>The window&apos;s Unblock OTA button, as a sentence names it (&quot;Unblock switched automatic updates back on&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>Débloquer OTA</translation>
    </message>
</context>
<context>
    <name>RootMessages</name>
    <message>
        <source>The hosts file %1 does not hold one current block section (it could not be changed, or a start line has no end line after it), so updates are not blocked by it; the other update settings were changed.</source>
        <extracomment>Block failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>Le fichier hosts %1 ne contient pas une section de blocage à jour (il n’a pas pu être modifié, ou une ligne de début n’a pas de ligne de fin après elle)&#xa0;: il ne bloque donc pas les mises à jour&#x202f;; les autres réglages de mise à jour ont été modifiés.</translation>
    </message>
    <message>
        <source>The block section was left in %1 because a start line has no end line after it or the file could not be changed; the other update settings were restored, and the section must be removed from the file by hand.</source>
        <extracomment>Unblock failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>La section de blocage est restée dans %1 car une ligne de début n’a pas de ligne de fin après elle ou le fichier n’a pas pu être modifié&#x202f;; les autres réglages de mise à jour ont été rétablis, et la section doit être retirée du fichier à la main.</translation>
    </message>
    <message numerus="yes">
        <source>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n seconds this run waited for it, so nothing was changed: try again in a moment.</source>
        <extracomment>Another run held the lock; %n is how many seconds this one waited.</extracomment>
        <translation>
            <numerusform>Une autre exécution du blocage, du déblocage ou du gardien du blocage était en cours pendant toute la %n seconde d’attente de celle-ci&#xa0;: rien n’a donc été modifié. Réessayez dans un instant.</numerusform>
            <numerusform>Une autre exécution du blocage, du déblocage ou du gardien du blocage était en cours pendant toutes les %n secondes d’attente de celle-ci&#xa0;: rien n’a donc été modifié. Réessayez dans un instant.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lock that keeps runs apart could not be made in %1, so nothing was changed.</source>
        <extracomment>%1 is the lock&apos;s folder.</extracomment>
        <translation>Le verrou qui sépare les exécutions n’a pas pu être créé dans %1&#xa0;: rien n’a donc été modifié.</translation>
    </message>
    <message>
        <source>The log folder %1 is not a folder that only root can change and could not be made one, so this change was not logged.</source>
        <extracomment>%1 is the log&apos;s folder.</extracomment>
        <translation>Le dossier de journal %1 n’est pas un dossier que seul root peut modifier et n’a pas pu le devenir&#xa0;: cette modification n’a donc pas été journalisée.</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be read, so %5 switched automatic updates back on instead of restoring your own settings. The damaged record was kept as %2; check the settings in %3 under %4.</source>
        <extracomment>%1 is the record&apos;s file, %2 the name it was kept as; %3 is System Settings and %4 its Software Update, as the Mac names them. Unblock is the window&apos;s button.</extracomment>
        <translation>L’enregistrement de vos réglages de mise à jour d’avant le blocage, %1, n’a pas pu être lu&#xa0;: «&#xa0;%5&#xa0;» a donc réactivé les mises à jour automatiques au lieu de rétablir vos propres réglages. L’enregistrement endommagé a été conservé sous %2&#x202f;; vérifiez les réglages dans %3, sous %4.</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so your update settings from before the block were not recorded there; %2 will switch automatic updates back on instead of restoring them.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button.</extracomment>
        <translation>Le dossier %1 n’est pas un dossier que seul root peut modifier et n’a pas pu le devenir&#xa0;: vos réglages de mise à jour d’avant le blocage n’y ont donc pas été enregistrés&#x202f;; «&#xa0;%2&#xa0;» réactivera les mises à jour automatiques au lieu de les rétablir.</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so the record of your update settings in it was not used and %2 switched automatic updates back on; check the settings in %3 under %4.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button; %3 is System Settings and %4 its Software Update, as the Mac names them.</extracomment>
        <translation>Le dossier %1 n’est pas un dossier que seul root peut modifier et n’a pas pu le devenir&#xa0;: l’enregistrement de vos réglages de mise à jour qu’il contient n’a donc pas été utilisé et «&#xa0;%2&#xa0;» a réactivé les mises à jour automatiques&#x202f;; vérifiez les réglages dans %3, sous %4.</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be installed and is not on this Mac, so nothing will put the block back if macOS changes it: click %1 again with the box ticked to try once more.</source>
        <extracomment>%1 is the window&apos;s Block button; the box is the block question&apos;s check box.</extracomment>
        <translation>Le gardien du blocage n’a pas pu être installé et n’est pas sur ce Mac&#xa0;: rien ne rétablira le blocage si macOS le modifie. Cliquez de nouveau sur «&#xa0;%1&#xa0;» avec la case cochée pour réessayer.</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be removed and will go on blocking updates at every start-up and every six hours: remove it by hand with %1, then delete %2 and %3.</source>
        <extracomment>%1 is a command to type, %2 and %3 are files.</extracomment>
        <translation>Le gardien du blocage n’a pas pu être supprimé et continuera de bloquer les mises à jour à chaque démarrage et toutes les six heures&#xa0;: supprimez-le à la main avec %1, puis effacez %2 et %3.</translation>
    </message>
    <message>
        <source>The profile that holds back major upgrades (%1) could not be removed; remove it in %2, %3, %4.</source>
        <extracomment>%1 is the profile&apos;s identifier; %2 is System Settings, %3 and %4 where it lists profiles: General and Device Management from macOS 15, Privacy &amp; Security and Profiles on 13 and 14, each as the Mac names it.</extracomment>
        <translation>Le profil qui diffère les mises à niveau majeures (%1) n’a pas pu être supprimé&#x202f;; supprimez-le dans %2 › %3 › %4.</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it is a link that leads into or through a folder that users other than root can change, or through too many links, so root does not change it. Make %1 a plain file, not a link, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts, both times.</extracomment>
        <translation>Le fichier hosts %1 a été laissé tel quel&#xa0;: c’est un lien qui mène dans ou à travers un dossier que d’autres utilisateurs que root peuvent modifier, ou à travers trop de liens, donc root ne le modifie pas. Faites de %1 un fichier ordinaire et non un lien, puis réessayez.</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it or its folder is locked (a uchg, schg, append-only or no-unlink flag is set on it), so it cannot be replaced. Unlock it, for example with %2, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts; %2 is a command to type.</extracomment>
        <translation>Le fichier hosts %1 a été laissé tel quel&#xa0;: lui ou son dossier est verrouillé (un drapeau uchg, schg, append-only ou no-unlink est posé), il ne peut donc pas être remplacé. Déverrouillez-le, par exemple avec %2, puis réessayez.</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be copied to be read, most likely because the disk is full, so your update settings were left as the block set them and the record was kept. Free up storage space on this Mac, then click %2 again.</source>
        <extracomment>Unblock failed; %1 is the record&apos;s file; %2 is the window&apos;s Unblock button. &quot;Free up storage space&quot; as Apple&apos;s own help words it.</extracomment>
        <translation>L’enregistrement de vos réglages de mise à jour d’avant le blocage, %1, n’a pas pu être copié pour être lu, très probablement parce que l’espace de stockage est plein : vos réglages de mise à jour sont donc restés tels que le blocage les a définis, et l’enregistrement a été conservé. Libérez de l’espace de stockage sur ce Mac, puis cliquez de nouveau sur « %2 ».</translation>
    </message>
    <message>
        <source>Something at %1 that root alone did not make was not used as the record of your update settings: it was moved, unread, into a new folder beside it whose name begins with %2. Look at that folder and delete it; until then it keeps the folder %3 on this Mac.</source>
        <extracomment>%1 is the record&apos;s file; %2 the start of the name of the folder it was moved into; %3 is the folder that holds both.</extracomment>
        <translation>Un élément situé à %1 que root n’a pas créé seul n’a pas été utilisé comme enregistrement de vos réglages de mise à jour : il a été déplacé, sans être lu, dans un nouveau dossier à côté de lui dont le nom commence par %2. Examinez ce dossier et supprimez-le ; d’ici là, il maintient le dossier %3 sur ce Mac.</translation>
    </message>
</context>
<context>
    <name>SystemSettingsNames</name>
    <message>
        <source>System Settings</source>
        <extracomment>The System Settings app (macOS 13 and later), exactly as the Apple menu names it in this language (Apple&apos;s support pages: &quot;Apple menu &gt; System Settings&quot;).</extracomment>
        <translation>Réglages Système</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>System Settings&apos; sidebar item General, exactly as macOS names it in this language.</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Software Update</source>
        <extracomment>System Settings &gt; General &gt; Software Update, exactly as macOS names it in this language (Apple&apos;s support article &quot;Update macOS on Mac&quot;).</extracomment>
        <translation>Mise à jour de logiciels</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <extracomment>System Settings&apos; sidebar item Privacy &amp; Security, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Change Privacy &amp; Security settings on Mac&quot;).</extracomment>
        <translation>Confidentialité et sécurité</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Privacy &amp; Security &gt; Profiles on macOS 13 and 14, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Device Management</source>
        <extracomment>System Settings &gt; General &gt; Device Management (macOS 15 and later), exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translatorcomment>Not confirmed on Apple&apos;s French pages: they say « gestion des appareils mobiles (MDM) », not the pane&apos;s name on macOS 15. Check on a French Mac.</translatorcomment>
        <translation>Gestion des appareils</translation>
    </message>
    <message>
        <source>Login Items</source>
        <extracomment>System Settings &gt; General &gt; Login Items, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Open items automatically when you log in on Mac&quot;).</extracomment>
        <translation>Ouverture</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Enter your admin password when prompted.</source>
        <extracomment>The last lines of a question before the Mac asks for the password.</extracomment>
        <translation>Saisissez votre mot de passe administrateur quand il est demandé.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <extracomment>A question box&apos;s last line; Yes and No answer it.</extracomment>
        <translation>Continuer&#x202f;?</translation>
    </message>
    <message>
        <source>Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin</source>
        <extracomment>The window&apos;s title bar; product and author names stay as written.</extracomment>
        <translation>Stillwick - Bloquer OTA T2/BridgeOS - Outil macOS - par Tavrolin</translation>
    </message>
    <message>
        <source>Stillwick - Block macOS OTA Updates By Tavrolin - Version %1</source>
        <extracomment>The heading at the top of the window; %1 is the version, 1.0.0. Product and author names stay as written.</extracomment>
        <translation>Stillwick - Bloquer les mises à jour OTA de macOS - par Tavrolin - Version %1</translation>
    </message>
    <message>
        <source>Block OTA  ·  T2 / BridgeOS  ·  macOS</source>
        <extracomment>The line under the heading: what the tool blocks, on which Macs. The wide gaps are part of its look.</extracomment>
        <translation>Bloquer OTA  ·  T2 / BridgeOS  ·  macOS</translation>
    </message>
    <message>
        <source>SYSTEM INFO</source>
        <extracomment>The card&apos;s heading, in capitals where the script has them.</extracomment>
        <translation>INFOS SYSTÈME</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>A row&apos;s value while the Mac is being read.</extracomment>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A status row&apos;s value while the Mac is being read.</extracomment>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Read System Info</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).</extracomment>
        <translation>Lire infos système</translation>
    </message>
    <message>
        <source>Block OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Block&quot; does; keep the two alike.</extracomment>
        <translation>Bloquer OTA</translation>
    </message>
    <message>
        <source>Unblock OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Unblock&quot; does; keep the two alike.</extracomment>
        <translation>Débloquer OTA</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <extracomment>A button, 200 pixels wide at 13 points bold.</extracomment>
        <translation>Diagnostiquer</translation>
    </message>
    <message>
        <source>Hold Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the hold; the same words as its button.</extracomment>
        <translation>Différer mises à niveau</translation>
    </message>
    <message>
        <source>Release Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the release; the same words as its button.</extracomment>
        <translation>Rétablir mises à niveau</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <extracomment>The badge while the first refresh runs. Short: the badge has little room.</extracomment>
        <translation>VÉRIFICATION</translation>
    </message>
    <message>
        <source>LOADING…</source>
        <extracomment>The badge while the window reads the Mac again. Short: the badge has little room.</extracomment>
        <translation>CHARGEMENT…</translation>
    </message>
    <message>
        <source>Checking OTA status…</source>
        <extracomment>The status bar while the first refresh runs.</extracomment>
        <translation>Vérification de l’état OTA…</translation>
    </message>
    <message>
        <source>Reading system info…</source>
        <extracomment>The status bar while the window reads the Mac again.</extracomment>
        <translation>Lecture des infos système…</translation>
    </message>
    <message>
        <source>Blocking OTA updates… (enter password)</source>
        <extracomment>The status bar while the block runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>Blocage des mises à jour OTA… (saisissez le mot de passe)</translation>
    </message>
    <message>
        <source>Unblocking OTA… (enter password)</source>
        <extracomment>The status bar while the unblock runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>Déblocage OTA… (saisissez le mot de passe)</translation>
    </message>
    <message>
        <source>Running diagnostics…</source>
        <extracomment>The status bar while Diagnose runs.</extracomment>
        <translation>Diagnostic en cours…</translation>
    </message>
    <message>
        <source>Diagnostics complete — All OK</source>
        <extracomment>The status bar after Diagnose, when every check passed.</extracomment>
        <translation>Diagnostic terminé — tout est en ordre</translation>
    </message>
    <message>
        <source>Diagnostics complete — See results</source>
        <extracomment>The status bar after Diagnose, when a check failed; the box showed which.</extracomment>
        <translation>Diagnostic terminé — voir les résultats</translation>
    </message>
    <message>
        <source>Checking device management…</source>
        <extracomment>The status bar while the window asks macOS whether device management owns the Mac.</extracomment>
        <translation>Vérification de la gestion des appareils…</translation>
    </message>
    <message>
        <source>Releasing major upgrades… (enter password)</source>
        <extracomment>The status bar while the profile is removed; the Mac asks for a password meanwhile.</extracomment>
        <translation>Rétablissement des mises à niveau majeures… (saisissez le mot de passe)</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <extracomment>The title of the box that Diagnose shows.</extracomment>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Block OTA Updates</source>
        <extracomment>The title of the question before the block.</extracomment>
        <translation>Bloquer les mises à jour OTA</translation>
    </message>
    <message>
        <source>This will:</source>
        <extracomment>The question before the block: the line above its list.</extracomment>
        <translation>Cette action va&#xa0;:</translation>
    </message>
    <message>
        <source>Block 32 Apple OTA domains</source>
        <extracomment>An item of the list of what the block does. 32 is part of the wording: the block has 32 domains.</extracomment>
        <translation>Bloquer 32 domaines OTA d’Apple</translation>
    </message>
    <message>
        <source>Disable update daemons</source>
        <extracomment>An item of the list of what the block does: macOS&apos;s update services.</extracomment>
        <translation>Désactiver les services de mise à jour</translation>
    </message>
    <message>
        <source>Clear update cache</source>
        <extracomment>An item of the list of what the block does.</extracomment>
        <translation>Vider le cache des mises à jour</translation>
    </message>
    <message>
        <source>Hide updates from Settings</source>
        <extracomment>An item of the list of what the block does: System Settings shows no update.</extracomment>
        <translation>Masquer les mises à jour dans les Réglages</translation>
    </message>
    <message>
        <source>Redirect catalog to localhost</source>
        <extracomment>An item of the list of what the block does: the update catalogue&apos;s address.</extracomment>
        <translation>Rediriger le catalogue vers localhost</translation>
    </message>
    <message>
        <source>Keep updates blocked: check again at every start-up and every six hours</source>
        <extracomment>The check box under the block question: a guard that puts the block back.</extracomment>
        <translation>Garder les mises à jour bloquées&#xa0;: revérifier à chaque démarrage et toutes les six heures</translation>
    </message>
    <message>
        <source>OTA updates are now BLOCKED!</source>
        <extracomment>The first line of the box after a block that held.</extracomment>
        <translation>Les mises à jour OTA sont maintenant BLOQUÉES&#x202f;!</translation>
    </message>
    <message>
        <source>32 domains blocked</source>
        <extracomment>An item of the list of what the block did. 32 is part of the wording.</extracomment>
        <translation>32 domaines bloqués</translation>
    </message>
    <message>
        <source>Cache cleared</source>
        <extracomment>An item of the list of what the block did.</extracomment>
        <translation>Cache vidé</translation>
    </message>
    <message>
        <source>Settings won&apos;t show updates</source>
        <extracomment>An item of the list of what the block did: System Settings shows no update.</extracomment>
        <translation>Les Réglages n’afficheront pas de mises à jour</translation>
    </message>
    <message>
        <source>Unblock OTA Updates</source>
        <extracomment>The title of the question before the unblock.</extracomment>
        <translation>Débloquer les mises à jour OTA</translation>
    </message>
    <message>
        <source>This will restore OTA updates:</source>
        <extracomment>The question before the unblock: the line above its list.</extracomment>
        <translation>Cette action rétablit les mises à jour OTA&#xa0;:</translation>
    </message>
    <message>
        <source>Remove domain blocks</source>
        <extracomment>An item of the list of what the unblock does.</extracomment>
        <translation>Retirer le blocage des domaines</translation>
    </message>
    <message>
        <source>Re-enable update daemons</source>
        <extracomment>An item of the list of what the unblock does: macOS&apos;s update services.</extracomment>
        <translation>Réactiver les services de mise à jour</translation>
    </message>
    <message>
        <source>Restore Apple catalog</source>
        <extracomment>An item of the list of what the unblock does: the update catalogue&apos;s address.</extracomment>
        <translation>Rétablir le catalogue d’Apple</translation>
    </message>
    <message>
        <source>OTA updates are now UNBLOCKED!</source>
        <extracomment>The first line of the box after an unblock.</extracomment>
        <translation>Les mises à jour OTA sont maintenant DÉBLOQUÉES&#x202f;!</translation>
    </message>
    <message>
        <source>Your Mac can receive updates again.</source>
        <extracomment>The box after an unblock.</extracomment>
        <translation>Votre Mac peut de nouveau recevoir des mises à jour.</translation>
    </message>
    <message>
        <source>Failed:</source>
        <extracomment>The first line of the Error box; what went wrong follows below it.</extracomment>
        <translation>Échec&#xa0;:</translation>
    </message>
    <message>
        <source>Cancelled or failed.</source>
        <translation>Annulé ou échoué.</translation>
    </message>
    <message>
        <source>This will hold back the next major macOS, while the point and security updates of the macOS you have keep coming:</source>
        <extracomment>The question before the hold: the line above its list.</extracomment>
        <translation>Cette action diffère la prochaine version majeure de macOS, tandis que les mises à jour mineures et de sécurité de votre macOS actuel continuent d’arriver&#xa0;:</translation>
    </message>
    <message>
        <source>A configuration profile is saved to your Downloads folder and opened</source>
        <extracomment>An item of the list of what the hold does.</extracomment>
        <translation>Un profil de configuration est enregistré dans votre dossier Téléchargements et ouvert</translation>
    </message>
    <message>
        <source>%1 opens, where you install it with your password</source>
        <extracomment>An item of the list of what the hold does; %1 is System Settings as the Mac names it.</extracomment>
        <translation>%1 s’ouvre&#x202f;; vous l’y installez avec votre mot de passe</translation>
    </message>
    <message>
        <source>Each new major release stays hidden for 90 days after it comes out, then it shows (90 days is the longest macOS allows)</source>
        <extracomment>An item of the list of what the hold does. 90 is part of the wording.</extracomment>
        <translation>Chaque nouvelle version majeure reste masquée 90 jours après sa sortie, puis apparaît (90 jours est le maximum permis par macOS)</translation>
    </message>
    <message>
        <source>macOS 26 is the last version that honours the profile: a Mac on 26 can still hold back 27, a Mac on 27 can no longer hold back anything.</source>
        <extracomment>A paragraph of the question before the hold; 26 and 27 are macOS versions.</extracomment>
        <translation>macOS 26 est la dernière version qui respecte le profil&#xa0;: un Mac sous 26 peut encore différer 27, un Mac sous 27 ne peut plus rien différer.</translation>
    </message>
    <message>
        <source>Device management owns updates on this Mac, so only its administrator can hold back major upgrades here.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>La gestion des appareils contrôle les mises à jour de ce Mac&#xa0;: seul son administrateur peut y différer les mises à niveau majeures.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This will remove the profile that holds back major upgrades:</source>
        <extracomment>The question before the release: the line above its list.</extracomment>
        <translation>Cette action supprime le profil qui diffère les mises à niveau majeures&#xa0;:</translation>
    </message>
    <message>
        <source>The next major macOS shows in %1 again</source>
        <extracomment>An item of the list of what the release does; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>La prochaine version majeure de macOS réapparaît dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Point and security updates go on as before</source>
        <extracomment>An item of the list of what the release does.</extracomment>
        <translation>Les mises à jour mineures et de sécurité continuent comme avant</translation>
    </message>
    <message>
        <source>Major upgrades are no longer held back.</source>
        <extracomment>The first line of the box after the release.</extracomment>
        <translation>Les mises à niveau majeures ne sont plus différées.</translation>
    </message>
    <message>
        <source>%1 offers the next major macOS again.</source>
        <extracomment>The box after the release; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» propose de nouveau la prochaine version majeure de macOS.</translation>
    </message>
    <message>
        <source>In %1 › %2, double-click the Stillwick profile, then Install</source>
        <extracomment>The status bar after the profile opened. %1 is System Settings, %2 the pane (General › Device Management), both as the Mac names them; Install is the button there, as the Mac names it. Long: the status bar is one line of about 800 pixels at 12 points bold.</extracomment>
        <translation>Dans %1 › %2, double-cliquez sur le profil Stillwick, puis Installer</translation>
    </message>
    <message>
        <source>The profile could not be saved to %1: %2</source>
        <extracomment>The Error box when the profile could not be saved; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Le profil n’a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s green check mark: the block holds.</extracomment>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>Partially blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s warning sign.</extracomment>
        <translation>Partiellement bloqué</translation>
    </message>
    <message>
        <source>Major upgrades held back</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s check mark while a profile holds back the next major macOS.</extracomment>
        <translation>Mises à niveau majeures différées</translation>
    </message>
    <message>
        <source>Not blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s red cross: updates can come.</extracomment>
        <translation>Non bloqué</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass while the window works.</extracomment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass once the work is done and the status bar says how it ended.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Picture of a Mac</source>
        <extracomment>Read by a screen reader for the drawing of a Mac in the window&apos;s card; it shows no state.</extracomment>
        <translation>Image d’un Mac</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row as a screen reader reads it: %1 is the row&apos;s name (MODEL), %2 its value. Use the punctuation this language puts between a label and its value.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
</TS>
