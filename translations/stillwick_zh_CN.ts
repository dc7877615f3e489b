<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppTexts</name>
    <message>
        <source>Actions</source>
        <extracomment>The menu bar&apos;s menu that holds the five buttons&apos; actions.</extracomment>
        <translation>操作</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>macOS&apos;s own Window menu, named as the Mac names it.</extracomment>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>macOS&apos;s own Help menu, named as the Mac names it.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Stillwick</source>
        <extracomment>The app menu&apos;s first item, as macOS names it for every app.</extracomment>
        <translation>关于 Stillwick</translation>
    </message>
    <message>
        <source>Quit Stillwick</source>
        <extracomment>The app menu&apos;s last item, as macOS names it for every app.</extracomment>
        <translation>退出 Stillwick</translation>
    </message>
    <message>
        <source>Minimize</source>
        <extracomment>The Window menu&apos;s Minimize (Command-M), as macOS names it.</extracomment>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The Window menu&apos;s Close (Command-W), as macOS names it.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stillwick Help</source>
        <extracomment>The Help menu&apos;s item that opens the manual shipped with the app.</extracomment>
        <translation>Stillwick 帮助</translation>
    </message>
    <message>
        <source>Change Log</source>
        <extracomment>The Help menu&apos;s item that opens the log of every change made to the Mac.</extracomment>
        <translation>更改日志</translation>
    </message>
    <message>
        <source>Stillwick closes once the change has ended…</source>
        <extracomment>The status bar after the window was closed while Block or Unblock runs as root.</extracomment>
        <translation>更改完成后，Stillwick 将关闭…</translation>
    </message>
    <message>
        <source>The manual was not found at %1. Install Stillwick again to get it back.</source>
        <extracomment>An Error box; %1 is where the manual should be.</extracomment>
        <translation>在 %1 未找到使用手册。请重新安装 Stillwick 以恢复它。</translation>
    </message>
    <message>
        <source>The profile was not saved: Stillwick could not find your Downloads folder.</source>
        <extracomment>An Error box&apos;s reason when the system names no Downloads folder to save the profile in.</extracomment>
        <translation>描述文件未存储：Stillwick 找不到你的“下载”文件夹。</translation>
    </message>
    <message>
        <source>No change has been logged on this Mac yet. The change log begins with the first %1 or %2.</source>
        <extracomment>An information box; %1 and %2 are the captions of the Block and Unblock buttons.</extracomment>
        <translation>此 Mac 上尚未记录任何更改。更改日志从第一次“%1”或“%2”开始。</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>On · managed Mac, left alone %1</source>
        <extracomment>The KEEP BLOCKED row: device management owns the Mac, so the guard did nothing. %1 is when.</extracomment>
        <translation>开启 · 受管理的 Mac，未作更改 %1</translation>
    </message>
    <message>
        <source>On · hosts section damaged %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>开启 · hosts 区段已损坏 %1</translation>
    </message>
    <message>
        <source>On · hosts file could not be changed %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>开启 · 无法更改 hosts 文件 %1</translation>
    </message>
    <message>
        <source>On · could not set %1 %2</source>
        <extracomment>The KEEP BLOCKED row; %1 is a setting&apos;s own name (AutomaticCheckEnabled), %2 is when.</extracomment>
        <translation>开启 · 无法设置 %1 %2</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The time of day in the KEEP BLOCKED row, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>today %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>yesterday %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>昨天 %1</translation>
    </message>
    <message>
        <source>ddd HH:mm</source>
        <extracomment>The KEEP BLOCKED row within the last week: a QDateTime format, weekday and time.</extracomment>
        <translation>ddd HH:mm</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <extracomment>The KEEP BLOCKED row earlier this year: a QDateTime format, day, month and time.</extracomment>
        <translation>M月d日 HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The KEEP BLOCKED row before this year: a QDateTime format, day, month and year.</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>a setting</source>
        <extracomment>What the guard put back, when the log does not name it.</extracomment>
        <translation>一项设置</translation>
    </message>
    <message>
        <source>On · put back %1 %2</source>
        <extracomment>The KEEP BLOCKED row: the guard put a setting back. %1 is the setting&apos;s own name (or &quot;a setting&quot;), %2 is when.</extracomment>
        <translation>开启 · 已恢复 %1 %2</translation>
    </message>
    <message>
        <source>On · checked %1</source>
        <extracomment>The KEEP BLOCKED row: the guard&apos;s last run found all in place. %1 is when.</extracomment>
        <translation>开启 · 已检查 %1</translation>
    </message>
    <message>
        <source>On · no check logged yet</source>
        <translation>开启 · 尚无检查记录</translation>
    </message>
    <message>
        <source>T2 Security Chip</source>
        <extracomment>Apple&apos;s own name of the chip, as its localised support pages write it.</extracomment>
        <translation>T2 安全芯片</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>No security chip to name.</extracomment>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>Blocked (%n domains)</source>
        <extracomment>The HOSTS row: the block is in /etc/hosts, for this many domains.</extracomment>
        <translation>
            <numerusform>已阻止（%n 个域名）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of date (%n domains)</source>
        <extracomment>The HOSTS row: an older block, which Block brings up to date.</extracomment>
        <translation>
            <numerusform>已过时（%n 个域名）</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged (fix %1)</source>
        <extracomment>The HOSTS row; %1 is the file, /etc/hosts.</extracomment>
        <translation>已损坏（请修复 %1）</translation>
    </message>
    <message>
        <source>Not Blocked</source>
        <translation>未阻止</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A row name of the system information; short, capitals where the script has them.</extracomment>
        <translation>型号</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>The Mac&apos;s serial number, as a row name.</extracomment>
        <translation>序列号</translation>
    </message>
    <message>
        <source>CHIP</source>
        <extracomment>The security chip, as a row name.</extracomment>
        <translation>芯片</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>HOSTS</source>
        <extracomment>The /etc/hosts file&apos;s block, as a row name.</extracomment>
        <translation>HOSTS</translation>
    </message>
    <message>
        <source>DAEMONS</source>
        <extracomment>macOS&apos;s update services, as a row name.</extracomment>
        <translation>守护进程</translation>
    </message>
    <message>
        <source>AUTO UPDATE</source>
        <extracomment>The automatic update check, as a row name.</extracomment>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>MESU SERVER</source>
        <extracomment>Apple&apos;s update server, as a row name; MESU is its host&apos;s name.</extracomment>
        <translation>MESU 服务器</translation>
    </message>
    <message>
        <source>KEEP BLOCKED</source>
        <extracomment>The guard that puts the block back, as a row name.</extracomment>
        <translation>保持阻止</translation>
    </message>
    <message>
        <source>MAJOR UPGRADES</source>
        <extracomment>The hold on major macOS upgrades, as a row name.</extracomment>
        <translation>重大升级</translation>
    </message>
    <message numerus="yes">
        <source>Held back (%n days)</source>
        <extracomment>The MAJOR UPGRADES row: macOS holds major upgrades back this many days.</extracomment>
        <translation>
            <numerusform>已推迟（%n 天）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / %2 (%3 free)</source>
        <extracomment>The DISK row: used / total (available free), sizes as df writes them.</extracomment>
        <translation>%1 / %2（可用 %3）</translation>
    </message>
    <message>
        <source>Disabled</source>
        <extracomment>The DAEMONS row: macOS&apos;s update services are switched off, or run.</extracomment>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The AUTO UPDATE row: the automatic check is off, or on.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>The MESU SERVER row: Apple&apos;s update server is out of reach, or reachable.</extracomment>
        <translation>已阻止</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>可访问</translation>
    </message>
    <message>
        <source>OTA BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>OTA 已阻止</translation>
    </message>
    <message>
        <source>OTA Updates are BLOCKED — Your Mac is protected</source>
        <translation>OTA 更新已被阻止 — 你的 Mac 受到保护</translation>
    </message>
    <message>
        <source>PARTIAL</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>部分阻止</translation>
    </message>
    <message>
        <source>Partially blocked — %1 reachable</source>
        <extracomment>%1 is Apple&apos;s update server&apos;s host name.</extracomment>
        <translation>部分阻止 — %1 可访问</translation>
    </message>
    <message>
        <source>MAJORS HELD</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>重大升级已推迟</translation>
    </message>
    <message>
        <source>Major upgrades held back — point and security updates install</source>
        <translation>重大升级已推迟 — 小版本更新和安全更新照常安装</translation>
    </message>
    <message>
        <source>NOT BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>未阻止</translation>
    </message>
    <message>
        <source>OTA Updates are NOT blocked — Mac can update</source>
        <translation>OTA 更新未被阻止 — Mac 可以更新</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fact of the Mac that could not be read.</extracomment>
        <translation>未知</translation>
    </message>
    <message numerus="yes">
        <source>%1: Blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1：已阻止（%n 个域名）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Out of date (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1：已过时（%n 个域名）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Damaged (fix %1)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts, both times.</extracomment>
        <translation>%1：已损坏（请修复 %1）</translation>
    </message>
    <message numerus="yes">
        <source>%1: Not blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1：未阻止（%n 个域名）</numerusform>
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
        <translation>DNS %1：已阻止</translation>
    </message>
    <message>
        <source>DNS %1: Resolves</source>
        <extracomment>A line of Diagnostics: the Mac&apos;s resolver finds an address for %1, Apple&apos;s update server.</extracomment>
        <translation>DNS %1：可解析</translation>
    </message>
    <message>
        <source>Ping %1: Blocked</source>
        <extracomment>A line of Diagnostics: ping, the command, gets no answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1：已阻止</translation>
    </message>
    <message>
        <source>Ping %1: Reachable</source>
        <extracomment>A line of Diagnostics: ping, the command, gets an answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1：可访问</translation>
    </message>
    <message>
        <source>CatalogURL: Redirected to localhost</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL：已重定向到 localhost</translation>
    </message>
    <message>
        <source>CatalogURL: %1</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name, %1 its value.</extracomment>
        <translation>CatalogURL：%1</translation>
    </message>
    <message>
        <source>CatalogURL: Default (Apple)</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL：默认（Apple）</translation>
    </message>
    <message>
        <source>AutoCheck: Off</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck：关闭</translation>
    </message>
    <message>
        <source>AutoCheck: On</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck：开启</translation>
    </message>
    <message>
        <source>Backup: Exists</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>备份：存在</translation>
    </message>
    <message>
        <source>Backup: None</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>备份：无</translation>
    </message>
    <message>
        <source>ALL CHECKS PASSED</source>
        <extracomment>The heading of Diagnostics.</extracomment>
        <translation>所有检查均通过</translation>
    </message>
    <message>
        <source>SOME CHECKS FAILED</source>
        <translation>部分检查未通过</translation>
    </message>
    <message>
        <source>Partially blocked — hosts section out of date, %1 updates it</source>
        <extracomment>%1 is the window&apos;s button that blocks, as the text &quot;Block&quot; names it.</extracomment>
        <translation>部分阻止 — hosts 区段已过时，点按“%1”可更新</translation>
    </message>
    <message>
        <source>Block</source>
        <extracomment>The window&apos;s Block OTA button, as a sentence names it (&quot;click Block again&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>阻止 OTA</translation>
    </message>
    <message>
        <source>Unblock</source>
        <extracomment>The window&apos;s Unblock OTA button, as a sentence names it (&quot;Unblock switched automatic updates back on&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>解除阻止</translation>
    </message>
</context>
<context>
    <name>RootMessages</name>
    <message>
        <source>The hosts file %1 does not hold one current block section (it could not be changed, or a start line has no end line after it), so updates are not blocked by it; the other update settings were changed.</source>
        <extracomment>Block failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>hosts 文件 %1 中没有一个最新的阻止区段（文件无法更改，或某个起始行之后没有结束行），因此它没有阻止更新；其他更新设置已更改。</translation>
    </message>
    <message>
        <source>The block section was left in %1 because a start line has no end line after it or the file could not be changed; the other update settings were restored, and the section must be removed from the file by hand.</source>
        <extracomment>Unblock failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>阻止区段仍留在 %1 中，因为某个起始行之后没有结束行，或文件无法更改；其他更新设置已恢复，该区段须手动从文件中删除。</translation>
    </message>
    <message numerus="yes">
        <source>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n seconds this run waited for it, so nothing was changed: try again in a moment.</source>
        <extracomment>Another run held the lock; %n is how many seconds this one waited.</extracomment>
        <translation>
            <numerusform>在本次运行等待的整整 %n 秒内，阻止、解除阻止或保持阻止守护的另一次运行一直在进行，因此未作任何更改：请稍后再试。</numerusform>
        </translation>
    </message>
    <message>
        <source>The lock that keeps runs apart could not be made in %1, so nothing was changed.</source>
        <extracomment>%1 is the lock&apos;s folder.</extracomment>
        <translation>无法在 %1 中创建用于隔开各次运行的锁，因此未作任何更改。</translation>
    </message>
    <message>
        <source>The log folder %1 is not a folder that only root can change and could not be made one, so this change was not logged.</source>
        <extracomment>%1 is the log&apos;s folder.</extracomment>
        <translation>日志文件夹 %1 不是只有 root 才能更改的文件夹，也无法设为这样，因此此次更改未被记录。</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be read, so %5 switched automatic updates back on instead of restoring your own settings. The damaged record was kept as %2; check the settings in %3 under %4.</source>
        <extracomment>%1 is the record&apos;s file, %2 the name it was kept as; %3 is System Settings and %4 its Software Update, as the Mac names them. Unblock is the window&apos;s button.</extracomment>
        <translation>无法读取阻止前你的更新设置记录 %1，因此“%5”重新打开了自动更新，而没有恢复你自己的设置。损坏的记录已保留为 %2；请在“%3”的“%4”中检查设置。</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so your update settings from before the block were not recorded there; %2 will switch automatic updates back on instead of restoring them.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button.</extracomment>
        <translation>文件夹 %1 不是只有 root 才能更改的文件夹，也无法设为这样，因此阻止前你的更新设置没有记录在那里；“%2”将重新打开自动更新，而不是恢复这些设置。</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so the record of your update settings in it was not used and %2 switched automatic updates back on; check the settings in %3 under %4.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button; %3 is System Settings and %4 its Software Update, as the Mac names them.</extracomment>
        <translation>文件夹 %1 不是只有 root 才能更改的文件夹，也无法设为这样，因此其中你的更新设置记录未被使用，“%2”重新打开了自动更新；请在“%3”的“%4”中检查设置。</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be installed and is not on this Mac, so nothing will put the block back if macOS changes it: click %1 again with the box ticked to try once more.</source>
        <extracomment>%1 is the window&apos;s Block button; the box is the block question&apos;s check box.</extracomment>
        <translation>无法安装保持阻止守护，它不在这台 Mac 上，因此 macOS 更改阻止后没有任何东西会将其恢复：请勾选复选框后再次点按“%1”重试。</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be removed and will go on blocking updates at every start-up and every six hours: remove it by hand with %1, then delete %2 and %3.</source>
        <extracomment>%1 is a command to type, %2 and %3 are files.</extracomment>
        <translation>无法移除保持阻止守护，它将在每次启动时和每六小时继续阻止更新：请用 %1 手动移除，然后删除 %2 和 %3。</translation>
    </message>
    <message>
        <source>The profile that holds back major upgrades (%1) could not be removed; remove it in %2, %3, %4.</source>
        <extracomment>%1 is the profile&apos;s identifier; %2 is System Settings, %3 and %4 where it lists profiles: General and Device Management from macOS 15, Privacy &amp; Security and Profiles on 13 and 14, each as the Mac names it.</extracomment>
        <translation>无法移除推迟重大升级的描述文件（%1）；请在“%2 › %3 › %4”中移除。</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it is a link that leads into or through a folder that users other than root can change, or through too many links, so root does not change it. Make %1 a plain file, not a link, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts, both times.</extracomment>
        <translation>hosts 文件 %1 保持原样：它是一个链接，指向或经过 root 以外的用户可以更改的文件夹，或经过的链接过多，因此 root 不会更改它。请将 %1 改为普通文件而非链接，然后重试。</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it or its folder is locked (a uchg, schg, append-only or no-unlink flag is set on it), so it cannot be replaced. Unlock it, for example with %2, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts; %2 is a command to type.</extracomment>
        <translation>hosts 文件 %1 保持原样：它或其所在文件夹已被锁定（设置了 uchg、schg、append-only 或 no-unlink 标志），因此无法替换。请解锁它（例如使用 %2），然后重试。</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be copied to be read, most likely because the disk is full, so your update settings were left as the block set them and the record was kept. Free up storage space on this Mac, then click %2 again.</source>
        <extracomment>Unblock failed; %1 is the record&apos;s file; %2 is the window&apos;s Unblock button. &quot;Free up storage space&quot; as Apple&apos;s own help words it.</extracomment>
        <translation>无法复制阻止前你的更新设置记录 %1 以便读取，很可能是因为储存空间已满，因此你的更新设置保持为阻止时设定的值，记录已保留。请释放这台 Mac 上的储存空间，然后再次点按“%2”。</translation>
    </message>
    <message>
        <source>Something at %1 that root alone did not make was not used as the record of your update settings: it was moved, unread, into a new folder beside it whose name begins with %2. Look at that folder and delete it; until then it keeps the folder %3 on this Mac.</source>
        <extracomment>%1 is the record&apos;s file; %2 the start of the name of the folder it was moved into; %3 is the folder that holds both.</extracomment>
        <translation>%1 处有一项并非仅由 root 创建的内容，未被用作你的更新设置记录：它已在未被读取的情况下移入旁边一个名称以 %2 开头的新文件夹。请检查该文件夹并将其删除；在此之前，它会使文件夹 %3 保留在这台 Mac 上。</translation>
    </message>
</context>
<context>
    <name>SystemSettingsNames</name>
    <message>
        <source>System Settings</source>
        <extracomment>The System Settings app (macOS 13 and later), exactly as the Apple menu names it in this language (Apple&apos;s support pages: &quot;Apple menu &gt; System Settings&quot;).</extracomment>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>System Settings&apos; sidebar item General, exactly as macOS names it in this language.</extracomment>
        <translation>通用</translation>
    </message>
    <message>
        <source>Software Update</source>
        <extracomment>System Settings &gt; General &gt; Software Update, exactly as macOS names it in this language (Apple&apos;s support article &quot;Update macOS on Mac&quot;).</extracomment>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <extracomment>System Settings&apos; sidebar item Privacy &amp; Security, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Change Privacy &amp; Security settings on Mac&quot;).</extracomment>
        <translation>隐私与安全性</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Privacy &amp; Security &gt; Profiles on macOS 13 and 14, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>描述文件</translation>
    </message>
    <message>
        <source>Device Management</source>
        <extracomment>System Settings &gt; General &gt; Device Management (macOS 15 and later), exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Login Items</source>
        <extracomment>System Settings &gt; General &gt; Login Items, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Open items automatically when you log in on Mac&quot;).</extracomment>
        <translation>登录项</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Enter your admin password when prompted.</source>
        <extracomment>The last lines of a question before the Mac asks for the password.</extracomment>
        <translation>出现提示时，请输入你的管理员密码。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <extracomment>A question box&apos;s last line; Yes and No answer it.</extracomment>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin</source>
        <extracomment>The window&apos;s title bar; product and author names stay as written.</extracomment>
        <translation>Stillwick - 阻止 OTA T2/BridgeOS - macOS 工具 - 作者 Tavrolin</translation>
    </message>
    <message>
        <source>Stillwick - Block macOS OTA Updates By Tavrolin - Version %1</source>
        <extracomment>The heading at the top of the window; %1 is the version, 1.0.0. Product and author names stay as written.</extracomment>
        <translation>Stillwick - 阻止 macOS OTA 更新 - 作者 Tavrolin - 版本 %1</translation>
    </message>
    <message>
        <source>Block OTA  ·  T2 / BridgeOS  ·  macOS</source>
        <extracomment>The line under the heading: what the tool blocks, on which Macs. The wide gaps are part of its look.</extracomment>
        <translation>阻止 OTA  ·  T2 / BridgeOS  ·  macOS</translation>
    </message>
    <message>
        <source>SYSTEM INFO</source>
        <extracomment>The card&apos;s heading, in capitals where the script has them.</extracomment>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>A row&apos;s value while the Mac is being read.</extracomment>
        <translation>正在载入…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A status row&apos;s value while the Mac is being read.</extracomment>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Read System Info</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).</extracomment>
        <translation>读取系统信息</translation>
    </message>
    <message>
        <source>Block OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Block&quot; does; keep the two alike.</extracomment>
        <translation>阻止 OTA</translation>
    </message>
    <message>
        <source>Unblock OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Unblock&quot; does; keep the two alike.</extracomment>
        <translation>解除阻止</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <extracomment>A button, 200 pixels wide at 13 points bold.</extracomment>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Hold Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the hold; the same words as its button.</extracomment>
        <translation>推迟重大升级</translation>
    </message>
    <message>
        <source>Release Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the release; the same words as its button.</extracomment>
        <translation>恢复重大升级</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <extracomment>The badge while the first refresh runs. Short: the badge has little room.</extracomment>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>LOADING…</source>
        <extracomment>The badge while the window reads the Mac again. Short: the badge has little room.</extracomment>
        <translation>正在载入…</translation>
    </message>
    <message>
        <source>Checking OTA status…</source>
        <extracomment>The status bar while the first refresh runs.</extracomment>
        <translation>正在检查 OTA 状态…</translation>
    </message>
    <message>
        <source>Reading system info…</source>
        <extracomment>The status bar while the window reads the Mac again.</extracomment>
        <translation>正在读取系统信息…</translation>
    </message>
    <message>
        <source>Blocking OTA updates… (enter password)</source>
        <extracomment>The status bar while the block runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>正在阻止 OTA 更新…（请输入密码）</translation>
    </message>
    <message>
        <source>Unblocking OTA… (enter password)</source>
        <extracomment>The status bar while the unblock runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>正在解除阻止 OTA…（请输入密码）</translation>
    </message>
    <message>
        <source>Running diagnostics…</source>
        <extracomment>The status bar while Diagnose runs.</extracomment>
        <translation>正在运行诊断…</translation>
    </message>
    <message>
        <source>Diagnostics complete — All OK</source>
        <extracomment>The status bar after Diagnose, when every check passed.</extracomment>
        <translation>诊断完成 — 一切正常</translation>
    </message>
    <message>
        <source>Diagnostics complete — See results</source>
        <extracomment>The status bar after Diagnose, when a check failed; the box showed which.</extracomment>
        <translation>诊断完成 — 请查看结果</translation>
    </message>
    <message>
        <source>Checking device management…</source>
        <extracomment>The status bar while the window asks macOS whether device management owns the Mac.</extracomment>
        <translation>正在检查设备管理…</translation>
    </message>
    <message>
        <source>Releasing major upgrades… (enter password)</source>
        <extracomment>The status bar while the profile is removed; the Mac asks for a password meanwhile.</extracomment>
        <translation>正在恢复重大升级…（请输入密码）</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <extracomment>The title of the box that Diagnose shows.</extracomment>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Block OTA Updates</source>
        <extracomment>The title of the question before the block.</extracomment>
        <translation>阻止 OTA 更新</translation>
    </message>
    <message>
        <source>This will:</source>
        <extracomment>The question before the block: the line above its list.</extracomment>
        <translation>此操作将：</translation>
    </message>
    <message>
        <source>Block 32 Apple OTA domains</source>
        <extracomment>An item of the list of what the block does. 32 is part of the wording: the block has 32 domains.</extracomment>
        <translation>阻止 32 个 Apple OTA 域名</translation>
    </message>
    <message>
        <source>Disable update daemons</source>
        <extracomment>An item of the list of what the block does: macOS&apos;s update services.</extracomment>
        <translation>停用更新守护进程</translation>
    </message>
    <message>
        <source>Clear update cache</source>
        <extracomment>An item of the list of what the block does.</extracomment>
        <translation>清除更新缓存</translation>
    </message>
    <message>
        <source>Hide updates from Settings</source>
        <extracomment>An item of the list of what the block does: System Settings shows no update.</extracomment>
        <translation>在设置中隐藏更新</translation>
    </message>
    <message>
        <source>Redirect catalog to localhost</source>
        <extracomment>An item of the list of what the block does: the update catalogue&apos;s address.</extracomment>
        <translation>将目录重定向到 localhost</translation>
    </message>
    <message>
        <source>Keep updates blocked: check again at every start-up and every six hours</source>
        <extracomment>The check box under the block question: a guard that puts the block back.</extracomment>
        <translation>保持阻止更新：每次启动时和每六小时再次检查</translation>
    </message>
    <message>
        <source>OTA updates are now BLOCKED!</source>
        <extracomment>The first line of the box after a block that held.</extracomment>
        <translation>OTA 更新现已被阻止！</translation>
    </message>
    <message>
        <source>32 domains blocked</source>
        <extracomment>An item of the list of what the block did. 32 is part of the wording.</extracomment>
        <translation>已阻止 32 个域名</translation>
    </message>
    <message>
        <source>Cache cleared</source>
        <extracomment>An item of the list of what the block did.</extracomment>
        <translation>缓存已清除</translation>
    </message>
    <message>
        <source>Settings won&apos;t show updates</source>
        <extracomment>An item of the list of what the block did: System Settings shows no update.</extracomment>
        <translation>设置中将不显示更新</translation>
    </message>
    <message>
        <source>Unblock OTA Updates</source>
        <extracomment>The title of the question before the unblock.</extracomment>
        <translation>解除阻止 OTA 更新</translation>
    </message>
    <message>
        <source>This will restore OTA updates:</source>
        <extracomment>The question before the unblock: the line above its list.</extracomment>
        <translation>此操作将恢复 OTA 更新：</translation>
    </message>
    <message>
        <source>Remove domain blocks</source>
        <extracomment>An item of the list of what the unblock does.</extracomment>
        <translation>移除域名阻止</translation>
    </message>
    <message>
        <source>Re-enable update daemons</source>
        <extracomment>An item of the list of what the unblock does: macOS&apos;s update services.</extracomment>
        <translation>重新启用更新守护进程</translation>
    </message>
    <message>
        <source>Restore Apple catalog</source>
        <extracomment>An item of the list of what the unblock does: the update catalogue&apos;s address.</extracomment>
        <translation>恢复 Apple 目录</translation>
    </message>
    <message>
        <source>OTA updates are now UNBLOCKED!</source>
        <extracomment>The first line of the box after an unblock.</extracomment>
        <translation>OTA 更新现已解除阻止！</translation>
    </message>
    <message>
        <source>Your Mac can receive updates again.</source>
        <extracomment>The box after an unblock.</extracomment>
        <translation>你的 Mac 可以再次接收更新。</translation>
    </message>
    <message>
        <source>Failed:</source>
        <extracomment>The first line of the Error box; what went wrong follows below it.</extracomment>
        <translation>失败：</translation>
    </message>
    <message>
        <source>Cancelled or failed.</source>
        <translation>已取消或失败。</translation>
    </message>
    <message>
        <source>This will hold back the next major macOS, while the point and security updates of the macOS you have keep coming:</source>
        <extracomment>The question before the hold: the line above its list.</extracomment>
        <translation>此操作将推迟下一个重大 macOS 版本，而你当前 macOS 的小版本更新和安全更新会照常到来：</translation>
    </message>
    <message>
        <source>A configuration profile is saved to your Downloads folder and opened</source>
        <extracomment>An item of the list of what the hold does.</extracomment>
        <translation>一个配置描述文件会存储到你的“下载”文件夹并打开</translation>
    </message>
    <message>
        <source>%1 opens, where you install it with your password</source>
        <extracomment>An item of the list of what the hold does; %1 is System Settings as the Mac names it.</extracomment>
        <translation>“%1”会打开，你在其中用密码安装它</translation>
    </message>
    <message>
        <source>Each new major release stays hidden for 90 days after it comes out, then it shows (90 days is the longest macOS allows)</source>
        <extracomment>An item of the list of what the hold does. 90 is part of the wording.</extracomment>
        <translation>每个新的重大版本在发布后 90 天内保持隐藏，之后才显示（90 天是 macOS 允许的最长期限）</translation>
    </message>
    <message>
        <source>macOS 26 is the last version that honours the profile: a Mac on 26 can still hold back 27, a Mac on 27 can no longer hold back anything.</source>
        <extracomment>A paragraph of the question before the hold; 26 and 27 are macOS versions.</extracomment>
        <translation>macOS 26 是遵守此描述文件的最后一个版本：运行 26 的 Mac 仍可推迟 27，运行 27 的 Mac 则无法再推迟任何版本。</translation>
    </message>
    <message>
        <source>Device management owns updates on this Mac, so only its administrator can hold back major upgrades here.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>这台 Mac 的更新由设备管理掌控，因此只有其管理员才能在此推迟重大升级。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>未作任何更改。</translation>
    </message>
    <message>
        <source>This will remove the profile that holds back major upgrades:</source>
        <extracomment>The question before the release: the line above its list.</extracomment>
        <translation>此操作将移除推迟重大升级的描述文件：</translation>
    </message>
    <message>
        <source>The next major macOS shows in %1 again</source>
        <extracomment>An item of the list of what the release does; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>下一个重大 macOS 版本会再次显示在“%1”中</translation>
    </message>
    <message>
        <source>Point and security updates go on as before</source>
        <extracomment>An item of the list of what the release does.</extracomment>
        <translation>小版本更新和安全更新照常进行</translation>
    </message>
    <message>
        <source>Major upgrades are no longer held back.</source>
        <extracomment>The first line of the box after the release.</extracomment>
        <translation>重大升级不再被推迟。</translation>
    </message>
    <message>
        <source>%1 offers the next major macOS again.</source>
        <extracomment>The box after the release; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>“%1”会再次提供下一个重大 macOS 版本。</translation>
    </message>
    <message>
        <source>In %1 › %2, double-click the Stillwick profile, then Install</source>
        <extracomment>The status bar after the profile opened. %1 is System Settings, %2 the pane (General › Device Management), both as the Mac names them; Install is the button there, as the Mac names it. Long: the status bar is one line of about 800 pixels at 12 points bold.</extracomment>
        <translation>在“%1 › %2”中连按 Stillwick 描述文件，然后点按“安装”</translation>
    </message>
    <message>
        <source>The profile could not be saved to %1: %2</source>
        <extracomment>The Error box when the profile could not be saved; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>无法将描述文件存储到 %1：%2</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s green check mark: the block holds.</extracomment>
        <translation>已阻止</translation>
    </message>
    <message>
        <source>Partially blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s warning sign.</extracomment>
        <translation>部分阻止</translation>
    </message>
    <message>
        <source>Major upgrades held back</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s check mark while a profile holds back the next major macOS.</extracomment>
        <translation>重大升级已推迟</translation>
    </message>
    <message>
        <source>Not blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s red cross: updates can come.</extracomment>
        <translation>未阻止</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass while the window works.</extracomment>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass once the work is done and the status bar says how it ended.</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Picture of a Mac</source>
        <extracomment>Read by a screen reader for the drawing of a Mac in the window&apos;s card; it shows no state.</extracomment>
        <translation>Mac 插图</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row as a screen reader reads it: %1 is the row&apos;s name (MODEL), %2 its value. Use the punctuation this language puts between a label and its value.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
</TS>
