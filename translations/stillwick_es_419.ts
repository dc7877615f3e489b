<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_419">
<context>
    <name>AppTexts</name>
    <message>
        <source>Actions</source>
        <extracomment>The menu bar&apos;s menu that holds the five buttons&apos; actions.</extracomment>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>macOS&apos;s own Window menu, named as the Mac names it.</extracomment>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>macOS&apos;s own Help menu, named as the Mac names it.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Stillwick</source>
        <extracomment>The app menu&apos;s first item, as macOS names it for every app.</extracomment>
        <translation>Acerca de Stillwick</translation>
    </message>
    <message>
        <source>Quit Stillwick</source>
        <extracomment>The app menu&apos;s last item, as macOS names it for every app.</extracomment>
        <translation>Salir de Stillwick</translation>
    </message>
    <message>
        <source>Minimize</source>
        <extracomment>The Window menu&apos;s Minimize (Command-M), as macOS names it.</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The Window menu&apos;s Close (Command-W), as macOS names it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stillwick Help</source>
        <extracomment>The Help menu&apos;s item that opens the manual shipped with the app.</extracomment>
        <translation>Ayuda de Stillwick</translation>
    </message>
    <message>
        <source>Change Log</source>
        <extracomment>The Help menu&apos;s item that opens the log of every change made to the Mac.</extracomment>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Stillwick closes once the change has ended…</source>
        <extracomment>The status bar after the window was closed while Block or Unblock runs as root.</extracomment>
        <translation>Stillwick se cerrará cuando termine el cambio…</translation>
    </message>
    <message>
        <source>The manual was not found at %1. Install Stillwick again to get it back.</source>
        <extracomment>An Error box; %1 is where the manual should be.</extracomment>
        <translation>No se encontró el manual en %1. Vuelve a instalar Stillwick para recuperarlo.</translation>
    </message>
    <message>
        <source>The profile was not saved: Stillwick could not find your Downloads folder.</source>
        <extracomment>An Error box&apos;s reason when the system names no Downloads folder to save the profile in.</extracomment>
        <translation>No se guardó el perfil: Stillwick no encontró tu carpeta Descargas.</translation>
    </message>
    <message>
        <source>No change has been logged on this Mac yet. The change log begins with the first %1 or %2.</source>
        <extracomment>An information box; %1 and %2 are the captions of the Block and Unblock buttons.</extracomment>
        <translation>Todavía no se registró ningún cambio en esta Mac. El registro de cambios empieza con el primer «%1» o «%2».</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>On · managed Mac, left alone %1</source>
        <extracomment>The KEEP BLOCKED row: device management owns the Mac, so the guard did nothing. %1 is when.</extracomment>
        <translation>Activo · Mac administrada, sin cambios %1</translation>
    </message>
    <message>
        <source>On · hosts section damaged %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>Activo · sección de hosts dañada %1</translation>
    </message>
    <message>
        <source>On · hosts file could not be changed %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>Activo · no se pudo cambiar el archivo hosts %1</translation>
    </message>
    <message>
        <source>On · could not set %1 %2</source>
        <extracomment>The KEEP BLOCKED row; %1 is a setting&apos;s own name (AutomaticCheckEnabled), %2 is when.</extracomment>
        <translation>Activo · %1 sin aplicar %2</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The time of day in the KEEP BLOCKED row, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>today %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>hoy %1</translation>
    </message>
    <message>
        <source>yesterday %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>ayer %1</translation>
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
        <translation>un parámetro</translation>
    </message>
    <message>
        <source>On · put back %1 %2</source>
        <extracomment>The KEEP BLOCKED row: the guard put a setting back. %1 is the setting&apos;s own name (or &quot;a setting&quot;), %2 is when.</extracomment>
        <translation>Activo · %1 restaurado %2</translation>
    </message>
    <message>
        <source>On · checked %1</source>
        <extracomment>The KEEP BLOCKED row: the guard&apos;s last run found all in place. %1 is when.</extracomment>
        <translation>Activo · comprobado %1</translation>
    </message>
    <message>
        <source>On · no check logged yet</source>
        <translation>Activo · aún no hay comprobaciones</translation>
    </message>
    <message>
        <source>T2 Security Chip</source>
        <extracomment>Apple&apos;s own name of the chip, as its localised support pages write it.</extracomment>
        <translation>chip de seguridad T2</translation>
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
            <numerusform>Bloqueado (%n dominio)</numerusform>
            <numerusform>Bloqueado (%n dominios)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of date (%n domains)</source>
        <extracomment>The HOSTS row: an older block, which Block brings up to date.</extracomment>
        <translation>
            <numerusform>Desactualizado (%n dominio)</numerusform>
            <numerusform>Desactualizado (%n dominios)</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged (fix %1)</source>
        <extracomment>The HOSTS row; %1 is the file, /etc/hosts.</extracomment>
        <translation>Dañado (repara %1)</translation>
    </message>
    <message>
        <source>Not Blocked</source>
        <translation>No bloqueado</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A row name of the system information; short, capitals where the script has them.</extracomment>
        <translation>MODELO</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>MEMORIA</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>The Mac&apos;s serial number, as a row name.</extracomment>
        <translation>N.º SERIE</translation>
    </message>
    <message>
        <source>CHIP</source>
        <extracomment>The security chip, as a row name.</extracomment>
        <translation>CHIP</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>DISCO</translation>
    </message>
    <message>
        <source>HOSTS</source>
        <extracomment>The /etc/hosts file&apos;s block, as a row name.</extracomment>
        <translation>HOSTS</translation>
    </message>
    <message>
        <source>DAEMONS</source>
        <extracomment>macOS&apos;s update services, as a row name.</extracomment>
        <translation>SERVICIOS</translation>
    </message>
    <message>
        <source>AUTO UPDATE</source>
        <extracomment>The automatic update check, as a row name.</extracomment>
        <translation>ACT. AUTO</translation>
    </message>
    <message>
        <source>MESU SERVER</source>
        <extracomment>Apple&apos;s update server, as a row name; MESU is its host&apos;s name.</extracomment>
        <translation>SERV. MESU</translation>
    </message>
    <message>
        <source>KEEP BLOCKED</source>
        <extracomment>The guard that puts the block back, as a row name.</extracomment>
        <translation>MANTENER BLOQ.</translation>
    </message>
    <message>
        <source>MAJOR UPGRADES</source>
        <extracomment>The hold on major macOS upgrades, as a row name.</extracomment>
        <translation>VERSIONES MAYORES</translation>
    </message>
    <message numerus="yes">
        <source>Held back (%n days)</source>
        <extracomment>The MAJOR UPGRADES row: macOS holds major upgrades back this many days.</extracomment>
        <translation>
            <numerusform>Aplazadas (%n día)</numerusform>
            <numerusform>Aplazadas (%n días)</numerusform>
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
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The AUTO UPDATE row: the automatic check is off, or on.</extracomment>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>The MESU SERVER row: Apple&apos;s update server is out of reach, or reachable.</extracomment>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Accesible</translation>
    </message>
    <message>
        <source>OTA BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>OTA BLOQUEADO</translation>
    </message>
    <message>
        <source>OTA Updates are BLOCKED — Your Mac is protected</source>
        <translation>Las actualizaciones OTA están BLOQUEADAS — tu Mac está protegida</translation>
    </message>
    <message>
        <source>PARTIAL</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>PARCIAL</translation>
    </message>
    <message>
        <source>Partially blocked — %1 reachable</source>
        <extracomment>%1 is Apple&apos;s update server&apos;s host name.</extracomment>
        <translation>Bloqueo parcial — %1 accesible</translation>
    </message>
    <message>
        <source>MAJORS HELD</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>MAYORES APLAZADAS</translation>
    </message>
    <message>
        <source>Major upgrades held back — point and security updates install</source>
        <translation>Actualizaciones mayores aplazadas — se instalan las menores y las de seguridad</translation>
    </message>
    <message>
        <source>NOT BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>NO BLOQUEADO</translation>
    </message>
    <message>
        <source>OTA Updates are NOT blocked — Mac can update</source>
        <translation>Las actualizaciones OTA NO están bloqueadas — la Mac puede actualizarse</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fact of the Mac that could not be read.</extracomment>
        <translation>Desconocido</translation>
    </message>
    <message numerus="yes">
        <source>%1: Blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Bloqueado (%n dominio)</numerusform>
            <numerusform>%1: Bloqueado (%n dominios)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Out of date (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Desactualizado (%n dominio)</numerusform>
            <numerusform>%1: Desactualizado (%n dominios)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Damaged (fix %1)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts, both times.</extracomment>
        <translation>%1: Dañado (repara %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1: Not blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: No bloqueado (%n dominio)</numerusform>
            <numerusform>%1: No bloqueado (%n dominios)</numerusform>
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
        <translation>DNS %1: Bloqueado</translation>
    </message>
    <message>
        <source>DNS %1: Resolves</source>
        <extracomment>A line of Diagnostics: the Mac&apos;s resolver finds an address for %1, Apple&apos;s update server.</extracomment>
        <translation>DNS %1: Se resuelve</translation>
    </message>
    <message>
        <source>Ping %1: Blocked</source>
        <extracomment>A line of Diagnostics: ping, the command, gets no answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1: Bloqueado</translation>
    </message>
    <message>
        <source>Ping %1: Reachable</source>
        <extracomment>A line of Diagnostics: ping, the command, gets an answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1: Accesible</translation>
    </message>
    <message>
        <source>CatalogURL: Redirected to localhost</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL: Redirigido a localhost</translation>
    </message>
    <message>
        <source>CatalogURL: %1</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name, %1 its value.</extracomment>
        <translation>CatalogURL: %1</translation>
    </message>
    <message>
        <source>CatalogURL: Default (Apple)</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL: Predeterminado (Apple)</translation>
    </message>
    <message>
        <source>AutoCheck: Off</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck: Desactivado</translation>
    </message>
    <message>
        <source>AutoCheck: On</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck: Activado</translation>
    </message>
    <message>
        <source>Backup: Exists</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>Copia de seguridad: Existe</translation>
    </message>
    <message>
        <source>Backup: None</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>Copia de seguridad: Ninguna</translation>
    </message>
    <message>
        <source>ALL CHECKS PASSED</source>
        <extracomment>The heading of Diagnostics.</extracomment>
        <translation>TODAS LAS COMPROBACIONES SUPERADAS</translation>
    </message>
    <message>
        <source>SOME CHECKS FAILED</source>
        <translation>ALGUNAS COMPROBACIONES FALLARON</translation>
    </message>
    <message>
        <source>Partially blocked — hosts section out of date, %1 updates it</source>
        <extracomment>%1 is the window&apos;s button that blocks, as the text &quot;Block&quot; names it.</extracomment>
        <translation>Bloqueo parcial — sección de hosts desactualizada, «%1» la actualiza</translation>
    </message>
    <message>
        <source>Block</source>
        <extracomment>The window&apos;s Block OTA button, as a sentence names it (&quot;click Block again&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>Bloquear OTA</translation>
    </message>
    <message>
        <source>Unblock</source>
        <extracomment>The window&apos;s Unblock OTA button, as a sentence names it (&quot;Unblock switched automatic updates back on&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>Desbloquear OTA</translation>
    </message>
</context>
<context>
    <name>RootMessages</name>
    <message>
        <source>The record of your update settings from before the block, %1, could not be copied to be read, most likely because the disk is full, so your update settings were left as the block set them and the record was kept. Free up storage space on this Mac, then click %2 again.</source>
        <extracomment>Unblock failed; %1 is the record&apos;s file; %2 is the window&apos;s Unblock button. &quot;Free up storage space&quot; as Apple&apos;s own help words it.</extracomment>
        <translation>No se pudo copiar para leerlo el registro de tu configuración de actualizaciones de antes del bloqueo, %1, muy probablemente porque no queda espacio de almacenamiento, así que tu configuración de actualizaciones quedó como la dejó el bloqueo y se conservó el registro. Libera espacio de almacenamiento en esta Mac y luego vuelve a hacer clic en «%2».</translation>
    </message>
    <message>
        <source>Something at %1 that root alone did not make was not used as the record of your update settings: it was moved, unread, into a new folder beside it whose name begins with %2. Look at that folder and delete it; until then it keeps the folder %3 on this Mac.</source>
        <extracomment>%1 is the record&apos;s file; %2 the start of the name of the folder it was moved into; %3 is the folder that holds both.</extracomment>
        <translation>Algo que había en %1 y que no creó solo root no se usó como registro de tu configuración de actualizaciones: se movió, sin leerlo, a una carpeta nueva junto a él cuyo nombre empieza con %2. Revisa esa carpeta y elimínala; hasta entonces, por ella se mantiene la carpeta %3 en esta Mac.</translation>
    </message>
    <message>
        <source>The hosts file %1 does not hold one current block section (it could not be changed, or a start line has no end line after it), so updates are not blocked by it; the other update settings were changed.</source>
        <extracomment>Block failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>El archivo hosts %1 no contiene una sección de bloqueo actual (no se pudo cambiar, o una línea de inicio no tiene línea de fin detrás), así que no bloquea las actualizaciones; el resto de la configuración de actualizaciones se cambió.</translation>
    </message>
    <message>
        <source>The block section was left in %1 because a start line has no end line after it or the file could not be changed; the other update settings were restored, and the section must be removed from the file by hand.</source>
        <extracomment>Unblock failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>La sección de bloqueo se quedó en %1 porque una línea de inicio no tiene línea de fin detrás o el archivo no se pudo cambiar; el resto de la configuración de actualizaciones se restauró, y la sección debe quitarse del archivo manualmente.</translation>
    </message>
    <message numerus="yes">
        <source>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n seconds this run waited for it, so nothing was changed: try again in a moment.</source>
        <extracomment>Another run held the lock; %n is how many seconds this one waited.</extracomment>
        <translation>
            <numerusform>Otra ejecución del bloqueo, del desbloqueo o del guardián del bloqueo estuvo en marcha durante todo el %n segundo que esta esperó, así que no se cambió nada: vuelve a intentarlo en un momento.</numerusform>
            <numerusform>Otra ejecución del bloqueo, del desbloqueo o del guardián del bloqueo estuvo en marcha durante los %n segundos que esta esperó, así que no se cambió nada: vuelve a intentarlo en un momento.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lock that keeps runs apart could not be made in %1, so nothing was changed.</source>
        <extracomment>%1 is the lock&apos;s folder.</extracomment>
        <translation>No se pudo crear en %1 el bloqueo que separa las ejecuciones, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The log folder %1 is not a folder that only root can change and could not be made one, so this change was not logged.</source>
        <extracomment>%1 is the log&apos;s folder.</extracomment>
        <translation>La carpeta de registro %1 no es una carpeta que solo root pueda cambiar y no se pudo convertir en una, así que este cambio no se registró.</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be read, so %5 switched automatic updates back on instead of restoring your own settings. The damaged record was kept as %2; check the settings in %3 under %4.</source>
        <extracomment>%1 is the record&apos;s file, %2 the name it was kept as; %3 is System Settings and %4 its Software Update, as the Mac names them. Unblock is the window&apos;s button.</extracomment>
        <translation>No se pudo leer el registro de tu configuración de actualizaciones de antes del bloqueo, %1, así que «%5» volvió a activar las actualizaciones automáticas en lugar de restaurar tu propia configuración. El registro dañado se guardó como %2; revisa la configuración en %3, en %4.</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so your update settings from before the block were not recorded there; %2 will switch automatic updates back on instead of restoring them.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button.</extracomment>
        <translation>La carpeta %1 no es una que solo root pueda cambiar y no se pudo convertir en una, así que tu configuración de actualizaciones de antes del bloqueo no se registró allí; «%2» volverá a activar las actualizaciones automáticas en lugar de restaurarla.</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so the record of your update settings in it was not used and %2 switched automatic updates back on; check the settings in %3 under %4.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button; %3 is System Settings and %4 its Software Update, as the Mac names them.</extracomment>
        <translation>La carpeta %1 no es una que solo root pueda cambiar y no se pudo convertir en una, así que no se usó el registro de tu configuración de actualizaciones que contiene y «%2» volvió a activar las actualizaciones automáticas; revisa la configuración en %3, en %4.</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be installed and is not on this Mac, so nothing will put the block back if macOS changes it: click %1 again with the box ticked to try once more.</source>
        <extracomment>%1 is the window&apos;s Block button; the box is the block question&apos;s check box.</extracomment>
        <translation>El guardián del bloqueo no se pudo instalar y no está en esta Mac, así que nada volverá a poner el bloqueo si macOS lo cambia: vuelve a hacer clic en «%1» con la casilla marcada para intentarlo otra vez.</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be removed and will go on blocking updates at every start-up and every six hours: remove it by hand with %1, then delete %2 and %3.</source>
        <extracomment>%1 is a command to type, %2 and %3 are files.</extracomment>
        <translation>El guardián del bloqueo no se pudo quitar y seguirá bloqueando las actualizaciones cada vez que se inicie la Mac y cada seis horas: quítalo manualmente con %1 y después elimina %2 y %3.</translation>
    </message>
    <message>
        <source>The profile that holds back major upgrades (%1) could not be removed; remove it in %2, %3, %4.</source>
        <extracomment>%1 is the profile&apos;s identifier; %2 is System Settings, %3 and %4 where it lists profiles: General and Device Management from macOS 15, Privacy &amp; Security and Profiles on 13 and 14, each as the Mac names it.</extracomment>
        <translation>No se pudo quitar el perfil que aplaza las actualizaciones mayores (%1); quítalo en %2 › %3 › %4.</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it is a link that leads into or through a folder that users other than root can change, or through too many links, so root does not change it. Make %1 a plain file, not a link, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts, both times.</extracomment>
        <translation>El archivo hosts %1 se dejó como estaba: es un enlace que lleva a una carpeta, o pasa por una, que otros usuarios además de root pueden cambiar, o pasa por demasiados enlaces, así que root no lo cambia. Convierte %1 en un archivo normal, no un enlace, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it or its folder is locked (a uchg, schg, append-only or no-unlink flag is set on it), so it cannot be replaced. Unlock it, for example with %2, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts; %2 is a command to type.</extracomment>
        <translation>El archivo hosts %1 se dejó como estaba: él o su carpeta está bloqueado (tiene un indicador uchg, schg, append-only o no-unlink), así que no se puede reemplazar. Desbloquéalo, por ejemplo con %2, y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>SystemSettingsNames</name>
    <message>
        <source>System Settings</source>
        <extracomment>The System Settings app (macOS 13 and later), exactly as the Apple menu names it in this language (Apple&apos;s support pages: &quot;Apple menu &gt; System Settings&quot;).</extracomment>
        <translatorcomment>Latin America&apos;s name, as macOS in Latin America shows it; not found on an Apple page here. Check on a Mac set to Spanish (Latin America).</translatorcomment>
        <translation>Configuración del Sistema</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>System Settings&apos; sidebar item General, exactly as macOS names it in this language.</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>Software Update</source>
        <extracomment>System Settings &gt; General &gt; Software Update, exactly as macOS names it in this language (Apple&apos;s support article &quot;Update macOS on Mac&quot;).</extracomment>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <extracomment>System Settings&apos; sidebar item Privacy &amp; Security, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Change Privacy &amp; Security settings on Mac&quot;).</extracomment>
        <translation>Privacidad y seguridad</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Privacy &amp; Security &gt; Profiles on macOS 13 and 14, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Device Management</source>
        <extracomment>System Settings &gt; General &gt; Device Management (macOS 15 and later), exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translatorcomment>Apple&apos;s Latin-American pages say « administración de dispositivos móviles (MDM) » and « dispositivos administrados »; the pane&apos;s own name on macOS 15 was not confirmed. Check on a Mac.</translatorcomment>
        <translation>Administración de dispositivos</translation>
    </message>
    <message>
        <source>Login Items</source>
        <extracomment>System Settings &gt; General &gt; Login Items, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Open items automatically when you log in on Mac&quot;).</extracomment>
        <translatorcomment>Kept as Spain&apos;s; not confirmed for Latin America.</translatorcomment>
        <translation>Ítems de inicio</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Enter your admin password when prompted.</source>
        <extracomment>The last lines of a question before the Mac asks for the password.</extracomment>
        <translation>Ingresa tu contraseña de administrador cuando se te pida.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <extracomment>A question box&apos;s last line; Yes and No answer it.</extracomment>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin</source>
        <extracomment>The window&apos;s title bar; product and author names stay as written.</extracomment>
        <translation>Stillwick - Bloquear OTA T2/BridgeOS - Herramienta para macOS - de Tavrolin</translation>
    </message>
    <message>
        <source>Stillwick - Block macOS OTA Updates By Tavrolin - Version %1</source>
        <extracomment>The heading at the top of the window; %1 is the version, 1.0.0. Product and author names stay as written.</extracomment>
        <translation>Stillwick - Bloquear actualizaciones OTA de macOS - de Tavrolin - Versión %1</translation>
    </message>
    <message>
        <source>Block OTA  ·  T2 / BridgeOS  ·  macOS</source>
        <extracomment>The line under the heading: what the tool blocks, on which Macs. The wide gaps are part of its look.</extracomment>
        <translation>Bloquear OTA  ·  T2 / BridgeOS  ·  macOS</translation>
    </message>
    <message>
        <source>SYSTEM INFO</source>
        <extracomment>The card&apos;s heading, in capitals where the script has them.</extracomment>
        <translation>INFO DEL SISTEMA</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>A row&apos;s value while the Mac is being read.</extracomment>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A status row&apos;s value while the Mac is being read.</extracomment>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Read System Info</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).</extracomment>
        <translation>Leer info del sistema</translation>
    </message>
    <message>
        <source>Block OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Block&quot; does; keep the two alike.</extracomment>
        <translation>Bloquear OTA</translation>
    </message>
    <message>
        <source>Unblock OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Unblock&quot; does; keep the two alike.</extracomment>
        <translation>Desbloquear OTA</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <extracomment>A button, 200 pixels wide at 13 points bold.</extracomment>
        <translation>Diagnosticar</translation>
    </message>
    <message>
        <source>Hold Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the hold; the same words as its button.</extracomment>
        <translation>Aplazar nuevo macOS</translation>
    </message>
    <message>
        <source>Release Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the release; the same words as its button.</extracomment>
        <translation>Liberar nuevo macOS</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <extracomment>The badge while the first refresh runs. Short: the badge has little room.</extracomment>
        <translation>COMPROBANDO</translation>
    </message>
    <message>
        <source>LOADING…</source>
        <extracomment>The badge while the window reads the Mac again. Short: the badge has little room.</extracomment>
        <translation>CARGANDO…</translation>
    </message>
    <message>
        <source>Checking OTA status…</source>
        <extracomment>The status bar while the first refresh runs.</extracomment>
        <translation>Comprobando el estado OTA…</translation>
    </message>
    <message>
        <source>Reading system info…</source>
        <extracomment>The status bar while the window reads the Mac again.</extracomment>
        <translation>Leyendo la info del sistema…</translation>
    </message>
    <message>
        <source>Blocking OTA updates… (enter password)</source>
        <extracomment>The status bar while the block runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>Bloqueando las actualizaciones OTA… (ingresa la contraseña)</translation>
    </message>
    <message>
        <source>Unblocking OTA… (enter password)</source>
        <extracomment>The status bar while the unblock runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>Desbloqueando OTA… (ingresa la contraseña)</translation>
    </message>
    <message>
        <source>Running diagnostics…</source>
        <extracomment>The status bar while Diagnose runs.</extracomment>
        <translation>Ejecutando el diagnóstico…</translation>
    </message>
    <message>
        <source>Diagnostics complete — All OK</source>
        <extracomment>The status bar after Diagnose, when every check passed.</extracomment>
        <translation>Diagnóstico terminado — todo correcto</translation>
    </message>
    <message>
        <source>Diagnostics complete — See results</source>
        <extracomment>The status bar after Diagnose, when a check failed; the box showed which.</extracomment>
        <translation>Diagnóstico terminado — consulta los resultados</translation>
    </message>
    <message>
        <source>Checking device management…</source>
        <extracomment>The status bar while the window asks macOS whether device management owns the Mac.</extracomment>
        <translation>Comprobando la administración de dispositivos…</translation>
    </message>
    <message>
        <source>Releasing major upgrades… (enter password)</source>
        <extracomment>The status bar while the profile is removed; the Mac asks for a password meanwhile.</extracomment>
        <translation>Liberando las actualizaciones mayores… (ingresa la contraseña)</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <extracomment>The title of the box that Diagnose shows.</extracomment>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Block OTA Updates</source>
        <extracomment>The title of the question before the block.</extracomment>
        <translation>Bloquear actualizaciones OTA</translation>
    </message>
    <message>
        <source>This will:</source>
        <extracomment>The question before the block: the line above its list.</extracomment>
        <translation>Esto hará lo siguiente:</translation>
    </message>
    <message>
        <source>Block 32 Apple OTA domains</source>
        <extracomment>An item of the list of what the block does. 32 is part of the wording: the block has 32 domains.</extracomment>
        <translation>Bloquear 32 dominios OTA de Apple</translation>
    </message>
    <message>
        <source>Disable update daemons</source>
        <extracomment>An item of the list of what the block does: macOS&apos;s update services.</extracomment>
        <translation>Desactivar los servicios de actualización</translation>
    </message>
    <message>
        <source>Clear update cache</source>
        <extracomment>An item of the list of what the block does.</extracomment>
        <translation>Vaciar la caché de actualizaciones</translation>
    </message>
    <message>
        <source>Hide updates from Settings</source>
        <extracomment>An item of the list of what the block does: System Settings shows no update.</extracomment>
        <translation>Ocultar las actualizaciones en Configuración</translation>
    </message>
    <message>
        <source>Redirect catalog to localhost</source>
        <extracomment>An item of the list of what the block does: the update catalogue&apos;s address.</extracomment>
        <translation>Redirigir el catálogo a localhost</translation>
    </message>
    <message>
        <source>Keep updates blocked: check again at every start-up and every six hours</source>
        <extracomment>The check box under the block question: a guard that puts the block back.</extracomment>
        <translation>Mantener las actualizaciones bloqueadas: volver a comprobar en cada inicio y cada seis horas</translation>
    </message>
    <message>
        <source>OTA updates are now BLOCKED!</source>
        <extracomment>The first line of the box after a block that held.</extracomment>
        <translation>¡Las actualizaciones OTA están ahora BLOQUEADAS!</translation>
    </message>
    <message>
        <source>32 domains blocked</source>
        <extracomment>An item of the list of what the block did. 32 is part of the wording.</extracomment>
        <translation>32 dominios bloqueados</translation>
    </message>
    <message>
        <source>Cache cleared</source>
        <extracomment>An item of the list of what the block did.</extracomment>
        <translation>Caché vaciada</translation>
    </message>
    <message>
        <source>Settings won&apos;t show updates</source>
        <extracomment>An item of the list of what the block did: System Settings shows no update.</extracomment>
        <translation>Configuración no mostrará actualizaciones</translation>
    </message>
    <message>
        <source>Unblock OTA Updates</source>
        <extracomment>The title of the question before the unblock.</extracomment>
        <translation>Desbloquear actualizaciones OTA</translation>
    </message>
    <message>
        <source>This will restore OTA updates:</source>
        <extracomment>The question before the unblock: the line above its list.</extracomment>
        <translation>Esto restaurará las actualizaciones OTA:</translation>
    </message>
    <message>
        <source>Remove domain blocks</source>
        <extracomment>An item of the list of what the unblock does.</extracomment>
        <translation>Quitar el bloqueo de dominios</translation>
    </message>
    <message>
        <source>Re-enable update daemons</source>
        <extracomment>An item of the list of what the unblock does: macOS&apos;s update services.</extracomment>
        <translation>Volver a activar los servicios de actualización</translation>
    </message>
    <message>
        <source>Restore Apple catalog</source>
        <extracomment>An item of the list of what the unblock does: the update catalogue&apos;s address.</extracomment>
        <translation>Restaurar el catálogo de Apple</translation>
    </message>
    <message>
        <source>OTA updates are now UNBLOCKED!</source>
        <extracomment>The first line of the box after an unblock.</extracomment>
        <translation>¡Las actualizaciones OTA están ahora DESBLOQUEADAS!</translation>
    </message>
    <message>
        <source>Your Mac can receive updates again.</source>
        <extracomment>The box after an unblock.</extracomment>
        <translation>Tu Mac puede volver a recibir actualizaciones.</translation>
    </message>
    <message>
        <source>Failed:</source>
        <extracomment>The first line of the Error box; what went wrong follows below it.</extracomment>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Cancelled or failed.</source>
        <translation>Cancelado o fallido.</translation>
    </message>
    <message>
        <source>This will hold back the next major macOS, while the point and security updates of the macOS you have keep coming:</source>
        <extracomment>The question before the hold: the line above its list.</extracomment>
        <translation>Esto aplazará el próximo macOS mayor, mientras siguen llegando las actualizaciones menores y de seguridad del macOS que tienes:</translation>
    </message>
    <message>
        <source>A configuration profile is saved to your Downloads folder and opened</source>
        <extracomment>An item of the list of what the hold does.</extracomment>
        <translation>Se guarda un perfil de configuración en tu carpeta Descargas y se abre</translation>
    </message>
    <message>
        <source>%1 opens, where you install it with your password</source>
        <extracomment>An item of the list of what the hold does; %1 is System Settings as the Mac names it.</extracomment>
        <translation>Se abre %1, donde lo instalas con tu contraseña</translation>
    </message>
    <message>
        <source>Each new major release stays hidden for 90 days after it comes out, then it shows (90 days is the longest macOS allows)</source>
        <extracomment>An item of the list of what the hold does. 90 is part of the wording.</extracomment>
        <translation>Cada nueva versión mayor queda oculta 90 días después de salir y luego aparece (90 días es lo máximo que permite macOS)</translation>
    </message>
    <message>
        <source>macOS 26 is the last version that honours the profile: a Mac on 26 can still hold back 27, a Mac on 27 can no longer hold back anything.</source>
        <extracomment>A paragraph of the question before the hold; 26 and 27 are macOS versions.</extracomment>
        <translation>macOS 26 es la última versión que respeta el perfil: una Mac con 26 aún puede aplazar 27, una Mac con 27 ya no puede aplazar nada.</translation>
    </message>
    <message>
        <source>Device management owns updates on this Mac, so only its administrator can hold back major upgrades here.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>La administración de dispositivos controla las actualizaciones de esta Mac, así que solo su administrador puede aplazar aquí las actualizaciones mayores.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>No se cambió nada.</translation>
    </message>
    <message>
        <source>This will remove the profile that holds back major upgrades:</source>
        <extracomment>The question before the release: the line above its list.</extracomment>
        <translation>Esto quitará el perfil que aplaza las actualizaciones mayores:</translation>
    </message>
    <message>
        <source>The next major macOS shows in %1 again</source>
        <extracomment>An item of the list of what the release does; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>El próximo macOS mayor vuelve a aparecer en «%1»</translation>
    </message>
    <message>
        <source>Point and security updates go on as before</source>
        <extracomment>An item of the list of what the release does.</extracomment>
        <translation>Las actualizaciones menores y de seguridad siguen como antes</translation>
    </message>
    <message>
        <source>Major upgrades are no longer held back.</source>
        <extracomment>The first line of the box after the release.</extracomment>
        <translation>Las actualizaciones mayores ya no están aplazadas.</translation>
    </message>
    <message>
        <source>%1 offers the next major macOS again.</source>
        <extracomment>The box after the release; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>«%1» vuelve a ofrecer el próximo macOS mayor.</translation>
    </message>
    <message>
        <source>In %1 › %2, double-click the Stillwick profile, then Install</source>
        <extracomment>The status bar after the profile opened. %1 is System Settings, %2 the pane (General › Device Management), both as the Mac names them; Install is the button there, as the Mac names it. Long: the status bar is one line of about 800 pixels at 12 points bold.</extracomment>
        <translation>En %1 › %2, haz doble clic en Stillwick y en Instalar</translation>
    </message>
    <message>
        <source>The profile could not be saved to %1: %2</source>
        <extracomment>The Error box when the profile could not be saved; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar el perfil en %1: %2</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s green check mark: the block holds.</extracomment>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Partially blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s warning sign.</extracomment>
        <translation>Bloqueo parcial</translation>
    </message>
    <message>
        <source>Major upgrades held back</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s check mark while a profile holds back the next major macOS.</extracomment>
        <translation>Actualizaciones mayores aplazadas</translation>
    </message>
    <message>
        <source>Not blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s red cross: updates can come.</extracomment>
        <translation>No bloqueado</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass while the window works.</extracomment>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass once the work is done and the status bar says how it ended.</extracomment>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Picture of a Mac</source>
        <extracomment>Read by a screen reader for the drawing of a Mac in the window&apos;s card; it shows no state.</extracomment>
        <translation>Imagen de una Mac</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row as a screen reader reads it: %1 is the row&apos;s name (MODEL), %2 its value. Use the punctuation this language puts between a label and its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
