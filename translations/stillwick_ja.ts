<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>macOS&apos;s own Help menu, named as the Mac names it.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About Stillwick</source>
        <extracomment>The app menu&apos;s first item, as macOS names it for every app.</extracomment>
        <translation>Stillwickについて</translation>
    </message>
    <message>
        <source>Quit Stillwick</source>
        <extracomment>The app menu&apos;s last item, as macOS names it for every app.</extracomment>
        <translation>Stillwickを終了</translation>
    </message>
    <message>
        <source>Minimize</source>
        <extracomment>The Window menu&apos;s Minimize (Command-M), as macOS names it.</extracomment>
        <translation>しまう</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The Window menu&apos;s Close (Command-W), as macOS names it.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Stillwick Help</source>
        <extracomment>The Help menu&apos;s item that opens the manual shipped with the app.</extracomment>
        <translation>Stillwick ヘルプ</translation>
    </message>
    <message>
        <source>Change Log</source>
        <extracomment>The Help menu&apos;s item that opens the log of every change made to the Mac.</extracomment>
        <translation>変更ログ</translation>
    </message>
    <message>
        <source>Stillwick closes once the change has ended…</source>
        <extracomment>The status bar after the window was closed while Block or Unblock runs as root.</extracomment>
        <translation>変更が終わり次第、Stillwickを終了します…</translation>
    </message>
    <message>
        <source>The manual was not found at %1. Install Stillwick again to get it back.</source>
        <extracomment>An Error box; %1 is where the manual should be.</extracomment>
        <translation>マニュアルが %1 に見つかりませんでした。Stillwickを再インストールしてください。</translation>
    </message>
    <message>
        <source>The profile was not saved: Stillwick could not find your Downloads folder.</source>
        <extracomment>An Error box&apos;s reason when the system names no Downloads folder to save the profile in.</extracomment>
        <translation>プロファイルは保存されませんでした: Stillwickが「ダウンロード」フォルダを見つけられませんでした。</translation>
    </message>
    <message>
        <source>No change has been logged on this Mac yet. The change log begins with the first %1 or %2.</source>
        <extracomment>An information box; %1 and %2 are the captions of the Block and Unblock buttons.</extracomment>
        <translation>このMacではまだ変更が記録されていません。変更ログは最初の「%1」または「%2」から始まります。</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>On · managed Mac, left alone %1</source>
        <extracomment>The KEEP BLOCKED row: device management owns the Mac, so the guard did nothing. %1 is when.</extracomment>
        <translation>オン · 管理対象のMac、変更なし %1</translation>
    </message>
    <message>
        <source>On · hosts section damaged %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>オン · hostsのセクションが破損 %1</translation>
    </message>
    <message>
        <source>On · hosts file could not be changed %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is when.</extracomment>
        <translation>オン · hostsファイルを変更できません %1</translation>
    </message>
    <message>
        <source>On · could not set %1 %2</source>
        <extracomment>The KEEP BLOCKED row; %1 is a setting&apos;s own name (AutomaticCheckEnabled), %2 is when.</extracomment>
        <translation>オン · %1を設定できません %2</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The time of day in the KEEP BLOCKED row, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>today %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>yesterday %1</source>
        <extracomment>The KEEP BLOCKED row; %1 is the time of day.</extracomment>
        <translation>昨日 %1</translation>
    </message>
    <message>
        <source>ddd HH:mm</source>
        <extracomment>The KEEP BLOCKED row within the last week: a QDateTime format, weekday and time.</extracomment>
        <translation>dddd HH:mm</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>On · put back %1 %2</source>
        <extracomment>The KEEP BLOCKED row: the guard put a setting back. %1 is the setting&apos;s own name (or &quot;a setting&quot;), %2 is when.</extracomment>
        <translation>オン · %1を元に戻しました %2</translation>
    </message>
    <message>
        <source>On · checked %1</source>
        <extracomment>The KEEP BLOCKED row: the guard&apos;s last run found all in place. %1 is when.</extracomment>
        <translation>オン · 確認済み %1</translation>
    </message>
    <message>
        <source>On · no check logged yet</source>
        <translation>オン · 確認の記録はまだありません</translation>
    </message>
    <message>
        <source>T2 Security Chip</source>
        <extracomment>Apple&apos;s own name of the chip, as its localised support pages write it.</extracomment>
        <translation>T2セキュリティチップ</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>No security chip to name.</extracomment>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>Blocked (%n domains)</source>
        <extracomment>The HOSTS row: the block is in /etc/hosts, for this many domains.</extracomment>
        <translation>
            <numerusform>ブロック済み(%n ドメイン)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of date (%n domains)</source>
        <extracomment>The HOSTS row: an older block, which Block brings up to date.</extracomment>
        <translation>
            <numerusform>古い形式(%n ドメイン)</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged (fix %1)</source>
        <extracomment>The HOSTS row; %1 is the file, /etc/hosts.</extracomment>
        <translation>破損(%1 を修正)</translation>
    </message>
    <message>
        <source>Not Blocked</source>
        <translation>未ブロック</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A row name of the system information; short, capitals where the script has them.</extracomment>
        <translation>モデル</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>The Mac&apos;s serial number, as a row name.</extracomment>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>CHIP</source>
        <extracomment>The security chip, as a row name.</extracomment>
        <translation>チップ</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>HOSTS</source>
        <extracomment>The /etc/hosts file&apos;s block, as a row name.</extracomment>
        <translation>HOSTS</translation>
    </message>
    <message>
        <source>DAEMONS</source>
        <extracomment>macOS&apos;s update services, as a row name.</extracomment>
        <translation>デーモン</translation>
    </message>
    <message>
        <source>AUTO UPDATE</source>
        <extracomment>The automatic update check, as a row name.</extracomment>
        <translation>自動アップデート</translation>
    </message>
    <message>
        <source>MESU SERVER</source>
        <extracomment>Apple&apos;s update server, as a row name; MESU is its host&apos;s name.</extracomment>
        <translation>MESUサーバ</translation>
    </message>
    <message>
        <source>KEEP BLOCKED</source>
        <extracomment>The guard that puts the block back, as a row name.</extracomment>
        <translation>ブロック維持</translation>
    </message>
    <message>
        <source>MAJOR UPGRADES</source>
        <extracomment>The hold on major macOS upgrades, as a row name.</extracomment>
        <translation>メジャーアップグレード</translation>
    </message>
    <message numerus="yes">
        <source>Held back (%n days)</source>
        <extracomment>The MAJOR UPGRADES row: macOS holds major upgrades back this many days.</extracomment>
        <translation>
            <numerusform>保留中(%n 日)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / %2 (%3 free)</source>
        <extracomment>The DISK row: used / total (available free), sizes as df writes them.</extracomment>
        <translation>%1 / %2(空き %3)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <extracomment>The DAEMONS row: macOS&apos;s update services are switched off, or run.</extracomment>
        <translation>無効</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The AUTO UPDATE row: the automatic check is off, or on.</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>The MESU SERVER row: Apple&apos;s update server is out of reach, or reachable.</extracomment>
        <translation>ブロック済み</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>到達可能</translation>
    </message>
    <message>
        <source>OTA BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>OTA ブロック中</translation>
    </message>
    <message>
        <source>OTA Updates are BLOCKED — Your Mac is protected</source>
        <translation>OTA アップデートはブロックされています — Mac は保護されています</translation>
    </message>
    <message>
        <source>PARTIAL</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>一部のみ</translation>
    </message>
    <message>
        <source>Partially blocked — %1 reachable</source>
        <extracomment>%1 is Apple&apos;s update server&apos;s host name.</extracomment>
        <translation>一部のみブロック — %1 に到達可能</translation>
    </message>
    <message>
        <source>MAJORS HELD</source>
        <extracomment>The badge. Short: the badge has little room.</extracomment>
        <translation>メジャー保留中</translation>
    </message>
    <message>
        <source>Major upgrades held back — point and security updates install</source>
        <translation>メジャーアップグレードを保留中 — マイナーとセキュリティのアップデートはインストールされます</translation>
    </message>
    <message>
        <source>NOT BLOCKED</source>
        <extracomment>The badge; OTA stays as it is. Short: the badge has little room.</extracomment>
        <translation>未ブロック</translation>
    </message>
    <message>
        <source>OTA Updates are NOT blocked — Mac can update</source>
        <translation>OTA アップデートはブロックされていません — Mac はアップデートできます</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fact of the Mac that could not be read.</extracomment>
        <translation>不明</translation>
    </message>
    <message numerus="yes">
        <source>%1: Blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: ブロック済み(%n ドメイン)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Out of date (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: 古い形式(%n ドメイン)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Damaged (fix %1)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts, both times.</extracomment>
        <translation>%1: 破損(%1 を修正)</translation>
    </message>
    <message numerus="yes">
        <source>%1: Not blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: 未ブロック(%n ドメイン)</numerusform>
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
        <translation>DNS %1: ブロック済み</translation>
    </message>
    <message>
        <source>DNS %1: Resolves</source>
        <extracomment>A line of Diagnostics: the Mac&apos;s resolver finds an address for %1, Apple&apos;s update server.</extracomment>
        <translation>DNS %1: 名前解決される</translation>
    </message>
    <message>
        <source>Ping %1: Blocked</source>
        <extracomment>A line of Diagnostics: ping, the command, gets no answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1: ブロック済み</translation>
    </message>
    <message>
        <source>Ping %1: Reachable</source>
        <extracomment>A line of Diagnostics: ping, the command, gets an answer from %1, Apple&apos;s update server.</extracomment>
        <translation>Ping %1: 到達可能</translation>
    </message>
    <message>
        <source>CatalogURL: Redirected to localhost</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL: localhost にリダイレクト</translation>
    </message>
    <message>
        <source>CatalogURL: %1</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name, %1 its value.</extracomment>
        <translation>CatalogURL: %1</translation>
    </message>
    <message>
        <source>CatalogURL: Default (Apple)</source>
        <extracomment>A line of Diagnostics; CatalogURL is the setting&apos;s own name.</extracomment>
        <translation>CatalogURL: デフォルト(Apple)</translation>
    </message>
    <message>
        <source>AutoCheck: Off</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck: オフ</translation>
    </message>
    <message>
        <source>AutoCheck: On</source>
        <extracomment>A line of Diagnostics; AutoCheck is the automatic update check&apos;s short name.</extracomment>
        <translation>AutoCheck: オン</translation>
    </message>
    <message>
        <source>Backup: Exists</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>バックアップ: あり</translation>
    </message>
    <message>
        <source>Backup: None</source>
        <extracomment>A line of Diagnostics: the copy of /etc/hosts from before the block.</extracomment>
        <translation>バックアップ: なし</translation>
    </message>
    <message>
        <source>ALL CHECKS PASSED</source>
        <extracomment>The heading of Diagnostics.</extracomment>
        <translation>すべてのチェックに合格</translation>
    </message>
    <message>
        <source>SOME CHECKS FAILED</source>
        <translation>一部のチェックに失敗</translation>
    </message>
    <message>
        <source>Partially blocked — hosts section out of date, %1 updates it</source>
        <extracomment>%1 is the window&apos;s button that blocks, as the text &quot;Block&quot; names it.</extracomment>
        <translation>一部のみブロック — hosts のセクションが古い形式です。「%1」で更新されます</translation>
    </message>
    <message>
        <source>Block</source>
        <extracomment>The window&apos;s Block OTA button, as a sentence names it (&quot;click Block again&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>OTA をブロック</translation>
    </message>
    <message>
        <source>Unblock</source>
        <extracomment>The window&apos;s Unblock OTA button, as a sentence names it (&quot;Unblock switched automatic updates back on&quot;). Say it as the button&apos;s caption in this language does.</extracomment>
        <translation>ブロックを解除</translation>
    </message>
</context>
<context>
    <name>RootMessages</name>
    <message>
        <source>The hosts file %1 does not hold one current block section (it could not be changed, or a start line has no end line after it), so updates are not blocked by it; the other update settings were changed.</source>
        <extracomment>Block failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>hosts ファイル %1 に最新のブロックセクションが 1 つありません(ファイルを変更できなかったか、開始行の後に終了行がありません)。そのため、このファイルではアップデートはブロックされていません。ほかのアップデート設定は変更されました。</translation>
    </message>
    <message>
        <source>The block section was left in %1 because a start line has no end line after it or the file could not be changed; the other update settings were restored, and the section must be removed from the file by hand.</source>
        <extracomment>Unblock failed; %1 is the hosts file, /etc/hosts.</extracomment>
        <translation>開始行の後に終了行がないか、ファイルを変更できなかったため、ブロックセクションは %1 に残っています。ほかのアップデート設定は元に戻しました。このセクションはファイルから手動で削除する必要があります。</translation>
    </message>
    <message numerus="yes">
        <source>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n seconds this run waited for it, so nothing was changed: try again in a moment.</source>
        <extracomment>Another run held the lock; %n is how many seconds this one waited.</extracomment>
        <translation>
            <numerusform>この実行が待機した %n 秒のあいだ、ブロック、ブロック解除、またはブロック維持ガードの別の実行が続いていたため、何も変更されませんでした。しばらくしてからもう一度お試しください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The lock that keeps runs apart could not be made in %1, so nothing was changed.</source>
        <extracomment>%1 is the lock&apos;s folder.</extracomment>
        <translation>実行を分けるためのロックを %1 に作成できなかったため、何も変更されませんでした。</translation>
    </message>
    <message>
        <source>The log folder %1 is not a folder that only root can change and could not be made one, so this change was not logged.</source>
        <extracomment>%1 is the log&apos;s folder.</extracomment>
        <translation>ログフォルダ %1 は root だけが変更できるフォルダではなく、そのようにすることもできなかったため、この変更は記録されませんでした。</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be read, so %5 switched automatic updates back on instead of restoring your own settings. The damaged record was kept as %2; check the settings in %3 under %4.</source>
        <extracomment>%1 is the record&apos;s file, %2 the name it was kept as; %3 is System Settings and %4 its Software Update, as the Mac names them. Unblock is the window&apos;s button.</extracomment>
        <translation>ブロック前のアップデート設定の記録 %1 を読み取れなかったため、「%5」はお使いの設定を復元する代わりに自動アップデートをオンに戻しました。破損した記録は %2 として保存されています。%3 の %4 で設定を確認してください。</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so your update settings from before the block were not recorded there; %2 will switch automatic updates back on instead of restoring them.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button.</extracomment>
        <translation>フォルダ %1 は root だけが変更できるフォルダではなく、そのようにすることもできなかったため、ブロック前のアップデート設定はそこに記録されませんでした。「%2」は設定を復元する代わりに自動アップデートをオンに戻します。</translation>
    </message>
    <message>
        <source>The folder %1 is not one that only root can change and could not be made one, so the record of your update settings in it was not used and %2 switched automatic updates back on; check the settings in %3 under %4.</source>
        <extracomment>%1 is the folder; %2 is the window&apos;s Unblock button; %3 is System Settings and %4 its Software Update, as the Mac names them.</extracomment>
        <translation>フォルダ %1 は root だけが変更できるフォルダではなく、そのようにすることもできなかったため、その中のアップデート設定の記録は使われず、「%2」は自動アップデートをオンに戻しました。%3 の %4 で設定を確認してください。</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be installed and is not on this Mac, so nothing will put the block back if macOS changes it: click %1 again with the box ticked to try once more.</source>
        <extracomment>%1 is the window&apos;s Block button; the box is the block question&apos;s check box.</extracomment>
        <translation>ブロック維持ガードをインストールできなかったため、この Mac にはありません。macOS がブロックを変更しても元に戻すものはありません。チェックボックスをオンにしてもう一度「%1」をクリックしてください。</translation>
    </message>
    <message>
        <source>The keep-blocked guard could not be removed and will go on blocking updates at every start-up and every six hours: remove it by hand with %1, then delete %2 and %3.</source>
        <extracomment>%1 is a command to type, %2 and %3 are files.</extracomment>
        <translation>ブロック維持ガードを削除できなかったため、起動のたびと 6 時間ごとにアップデートのブロックが続きます。%1 で手動で削除してから、%2 と %3 を削除してください。</translation>
    </message>
    <message>
        <source>The profile that holds back major upgrades (%1) could not be removed; remove it in %2, %3, %4.</source>
        <extracomment>%1 is the profile&apos;s identifier; %2 is System Settings, %3 and %4 where it lists profiles: General and Device Management from macOS 15, Privacy &amp; Security and Profiles on 13 and 14, each as the Mac names it.</extracomment>
        <translation>メジャーアップグレードを保留するプロファイル(%1)を削除できませんでした。%2 › %3 › %4 で削除してください。</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it is a link that leads into or through a folder that users other than root can change, or through too many links, so root does not change it. Make %1 a plain file, not a link, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts, both times.</extracomment>
        <translation>hosts ファイル %1 はそのままです。root 以外のユーザが変更できるフォルダの中へ、またはそこを通るリンクか、リンクが多すぎるため、root は変更しません。%1 をリンクではない通常のファイルにしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The hosts file %1 was left as it is: it or its folder is locked (a uchg, schg, append-only or no-unlink flag is set on it), so it cannot be replaced. Unlock it, for example with %2, and try again.</source>
        <extracomment>%1 is the hosts file, /etc/hosts; %2 is a command to type.</extracomment>
        <translation>hosts ファイル %1 はそのままです。ファイルまたはそのフォルダがロックされている(uchg、schg、append-only、no-unlink のいずれかのフラグが設定されている)ため、置き換えられません。たとえば %2 でロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The record of your update settings from before the block, %1, could not be copied to be read, most likely because the disk is full, so your update settings were left as the block set them and the record was kept. Free up storage space on this Mac, then click %2 again.</source>
        <extracomment>Unblock failed; %1 is the record&apos;s file; %2 is the window&apos;s Unblock button. &quot;Free up storage space&quot; as Apple&apos;s own help words it.</extracomment>
        <translation>ブロック前のアップデート設定の記録 %1 を読み取るためにコピーできませんでした。ストレージに空きがないことが原因と考えられます。そのため、アップデート設定はブロックが設定したままで、記録は保持されています。この Mac のストレージ領域を解放してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>Something at %1 that root alone did not make was not used as the record of your update settings: it was moved, unread, into a new folder beside it whose name begins with %2. Look at that folder and delete it; until then it keeps the folder %3 on this Mac.</source>
        <extracomment>%1 is the record&apos;s file; %2 the start of the name of the folder it was moved into; %3 is the folder that holds both.</extracomment>
        <translation>%1 にあった、root だけが作成したものではない項目は、アップデート設定の記録として使用されませんでした。読み取られずに、その隣にある、名前が %2 で始まる新しいフォルダに移動されました。そのフォルダを確認して削除してください。削除するまで、フォルダ %3 はこの Mac に残ります。</translation>
    </message>
</context>
<context>
    <name>SystemSettingsNames</name>
    <message>
        <source>System Settings</source>
        <extracomment>The System Settings app (macOS 13 and later), exactly as the Apple menu names it in this language (Apple&apos;s support pages: &quot;Apple menu &gt; System Settings&quot;).</extracomment>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>System Settings&apos; sidebar item General, exactly as macOS names it in this language.</extracomment>
        <translation>一般</translation>
    </message>
    <message>
        <source>Software Update</source>
        <extracomment>System Settings &gt; General &gt; Software Update, exactly as macOS names it in this language (Apple&apos;s support article &quot;Update macOS on Mac&quot;).</extracomment>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <extracomment>System Settings&apos; sidebar item Privacy &amp; Security, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Change Privacy &amp; Security settings on Mac&quot;).</extracomment>
        <translation>プライバシーとセキュリティ</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Privacy &amp; Security &gt; Profiles on macOS 13 and 14, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Device Management</source>
        <extracomment>System Settings &gt; General &gt; Device Management (macOS 15 and later), exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Use configuration profiles on Mac&quot;).</extracomment>
        <translation>デバイス管理</translation>
    </message>
    <message>
        <source>Login Items</source>
        <extracomment>System Settings &gt; General &gt; Login Items, exactly as macOS names it in this language (Apple&apos;s Mac User Guide, &quot;Open items automatically when you log in on Mac&quot;).</extracomment>
        <translation>ログイン項目</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Enter your admin password when prompted.</source>
        <extracomment>The last lines of a question before the Mac asks for the password.</extracomment>
        <translation>求められたら管理者パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <extracomment>A question box&apos;s last line; Yes and No answer it.</extracomment>
        <translation>続けますか?</translation>
    </message>
    <message>
        <source>Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin</source>
        <extracomment>The window&apos;s title bar; product and author names stay as written.</extracomment>
        <translation>Stillwick - OTA T2/BridgeOS をブロック - macOS ツール - Tavrolin 作</translation>
    </message>
    <message>
        <source>Stillwick - Block macOS OTA Updates By Tavrolin - Version %1</source>
        <extracomment>The heading at the top of the window; %1 is the version, 1.0.0. Product and author names stay as written.</extracomment>
        <translation>Stillwick - macOS の OTA アップデートをブロック - Tavrolin 作 - バージョン %1</translation>
    </message>
    <message>
        <source>Block OTA  ·  T2 / BridgeOS  ·  macOS</source>
        <extracomment>The line under the heading: what the tool blocks, on which Macs. The wide gaps are part of its look.</extracomment>
        <translation>OTA をブロック  ·  T2 / BridgeOS  ·  macOS</translation>
    </message>
    <message>
        <source>SYSTEM INFO</source>
        <extracomment>The card&apos;s heading, in capitals where the script has them.</extracomment>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>A row&apos;s value while the Mac is being read.</extracomment>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A status row&apos;s value while the Mac is being read.</extracomment>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Read System Info</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).</extracomment>
        <translation>システム情報を読む</translation>
    </message>
    <message>
        <source>Block OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Block&quot; does; keep the two alike.</extracomment>
        <translation>OTA をブロック</translation>
    </message>
    <message>
        <source>Unblock OTA</source>
        <extracomment>A button, 200 pixels wide at 13 points bold. The texts that name this button say it as the Presentation text &quot;Unblock&quot; does; keep the two alike.</extracomment>
        <translation>ブロックを解除</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <extracomment>A button, 200 pixels wide at 13 points bold.</extracomment>
        <translation>診断</translation>
    </message>
    <message>
        <source>Hold Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the hold; the same words as its button.</extracomment>
        <translation>アップグレードを保留</translation>
    </message>
    <message>
        <source>Release Major Upgrades</source>
        <extracomment>A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
----------
The title of the question before the release; the same words as its button.</extracomment>
        <translation>保留を解除</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <extracomment>The badge while the first refresh runs. Short: the badge has little room.</extracomment>
        <translation>確認中</translation>
    </message>
    <message>
        <source>LOADING…</source>
        <extracomment>The badge while the window reads the Mac again. Short: the badge has little room.</extracomment>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Checking OTA status…</source>
        <extracomment>The status bar while the first refresh runs.</extracomment>
        <translation>OTA の状態を確認中…</translation>
    </message>
    <message>
        <source>Reading system info…</source>
        <extracomment>The status bar while the window reads the Mac again.</extracomment>
        <translation>システム情報を読み込み中…</translation>
    </message>
    <message>
        <source>Blocking OTA updates… (enter password)</source>
        <extracomment>The status bar while the block runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>OTA アップデートをブロック中…(パスワードを入力)</translation>
    </message>
    <message>
        <source>Unblocking OTA… (enter password)</source>
        <extracomment>The status bar while the unblock runs; the Mac asks for a password meanwhile.</extracomment>
        <translation>OTA のブロックを解除中…(パスワードを入力)</translation>
    </message>
    <message>
        <source>Running diagnostics…</source>
        <extracomment>The status bar while Diagnose runs.</extracomment>
        <translation>診断を実行中…</translation>
    </message>
    <message>
        <source>Diagnostics complete — All OK</source>
        <extracomment>The status bar after Diagnose, when every check passed.</extracomment>
        <translation>診断完了 — すべて問題なし</translation>
    </message>
    <message>
        <source>Diagnostics complete — See results</source>
        <extracomment>The status bar after Diagnose, when a check failed; the box showed which.</extracomment>
        <translation>診断完了 — 結果を確認してください</translation>
    </message>
    <message>
        <source>Checking device management…</source>
        <extracomment>The status bar while the window asks macOS whether device management owns the Mac.</extracomment>
        <translation>デバイス管理を確認中…</translation>
    </message>
    <message>
        <source>Releasing major upgrades… (enter password)</source>
        <extracomment>The status bar while the profile is removed; the Mac asks for a password meanwhile.</extracomment>
        <translation>メジャーアップグレードの保留を解除中…(パスワードを入力)</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>A box&apos;s title.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <extracomment>The title of the box that Diagnose shows.</extracomment>
        <translation>診断</translation>
    </message>
    <message>
        <source>Block OTA Updates</source>
        <extracomment>The title of the question before the block.</extracomment>
        <translation>OTA アップデートをブロック</translation>
    </message>
    <message>
        <source>This will:</source>
        <extracomment>The question before the block: the line above its list.</extracomment>
        <translation>次の処理を行います:</translation>
    </message>
    <message>
        <source>Block 32 Apple OTA domains</source>
        <extracomment>An item of the list of what the block does. 32 is part of the wording: the block has 32 domains.</extracomment>
        <translation>Apple の OTA ドメイン 32 個をブロック</translation>
    </message>
    <message>
        <source>Disable update daemons</source>
        <extracomment>An item of the list of what the block does: macOS&apos;s update services.</extracomment>
        <translation>アップデートデーモンを無効化</translation>
    </message>
    <message>
        <source>Clear update cache</source>
        <extracomment>An item of the list of what the block does.</extracomment>
        <translation>アップデートのキャッシュを消去</translation>
    </message>
    <message>
        <source>Hide updates from Settings</source>
        <extracomment>An item of the list of what the block does: System Settings shows no update.</extracomment>
        <translation>設定にアップデートを表示しない</translation>
    </message>
    <message>
        <source>Redirect catalog to localhost</source>
        <extracomment>An item of the list of what the block does: the update catalogue&apos;s address.</extracomment>
        <translation>カタログを localhost にリダイレクト</translation>
    </message>
    <message>
        <source>Keep updates blocked: check again at every start-up and every six hours</source>
        <extracomment>The check box under the block question: a guard that puts the block back.</extracomment>
        <translation>アップデートのブロックを維持:起動のたびと 6 時間ごとに再確認</translation>
    </message>
    <message>
        <source>OTA updates are now BLOCKED!</source>
        <extracomment>The first line of the box after a block that held.</extracomment>
        <translation>OTA アップデートをブロックしました!</translation>
    </message>
    <message>
        <source>32 domains blocked</source>
        <extracomment>An item of the list of what the block did. 32 is part of the wording.</extracomment>
        <translation>32 個のドメインをブロック</translation>
    </message>
    <message>
        <source>Cache cleared</source>
        <extracomment>An item of the list of what the block did.</extracomment>
        <translation>キャッシュを消去</translation>
    </message>
    <message>
        <source>Settings won&apos;t show updates</source>
        <extracomment>An item of the list of what the block did: System Settings shows no update.</extracomment>
        <translation>設定にアップデートは表示されません</translation>
    </message>
    <message>
        <source>Unblock OTA Updates</source>
        <extracomment>The title of the question before the unblock.</extracomment>
        <translation>OTA アップデートのブロックを解除</translation>
    </message>
    <message>
        <source>This will restore OTA updates:</source>
        <extracomment>The question before the unblock: the line above its list.</extracomment>
        <translation>OTA アップデートを元に戻します:</translation>
    </message>
    <message>
        <source>Remove domain blocks</source>
        <extracomment>An item of the list of what the unblock does.</extracomment>
        <translation>ドメインのブロックを削除</translation>
    </message>
    <message>
        <source>Re-enable update daemons</source>
        <extracomment>An item of the list of what the unblock does: macOS&apos;s update services.</extracomment>
        <translation>アップデートデーモンを再び有効化</translation>
    </message>
    <message>
        <source>Restore Apple catalog</source>
        <extracomment>An item of the list of what the unblock does: the update catalogue&apos;s address.</extracomment>
        <translation>Apple のカタログを復元</translation>
    </message>
    <message>
        <source>OTA updates are now UNBLOCKED!</source>
        <extracomment>The first line of the box after an unblock.</extracomment>
        <translation>OTA アップデートのブロックを解除しました!</translation>
    </message>
    <message>
        <source>Your Mac can receive updates again.</source>
        <extracomment>The box after an unblock.</extracomment>
        <translation>Mac は再びアップデートを受け取れます。</translation>
    </message>
    <message>
        <source>Failed:</source>
        <extracomment>The first line of the Error box; what went wrong follows below it.</extracomment>
        <translation>失敗しました:</translation>
    </message>
    <message>
        <source>Cancelled or failed.</source>
        <translation>キャンセルされたか、失敗しました。</translation>
    </message>
    <message>
        <source>This will hold back the next major macOS, while the point and security updates of the macOS you have keep coming:</source>
        <extracomment>The question before the hold: the line above its list.</extracomment>
        <translation>次のメジャー macOS を保留します。お使いの macOS のマイナーアップデートとセキュリティアップデートは引き続き届きます:</translation>
    </message>
    <message>
        <source>A configuration profile is saved to your Downloads folder and opened</source>
        <extracomment>An item of the list of what the hold does.</extracomment>
        <translation>構成プロファイルを「ダウンロード」フォルダに保存して開きます</translation>
    </message>
    <message>
        <source>%1 opens, where you install it with your password</source>
        <extracomment>An item of the list of what the hold does; %1 is System Settings as the Mac names it.</extracomment>
        <translation>%1 が開くので、パスワードを使ってインストールします</translation>
    </message>
    <message>
        <source>Each new major release stays hidden for 90 days after it comes out, then it shows (90 days is the longest macOS allows)</source>
        <extracomment>An item of the list of what the hold does. 90 is part of the wording.</extracomment>
        <translation>新しいメジャーリリースは公開から 90 日間非表示になり、その後表示されます(90 日は macOS が許す最長の期間です)</translation>
    </message>
    <message>
        <source>macOS 26 is the last version that honours the profile: a Mac on 26 can still hold back 27, a Mac on 27 can no longer hold back anything.</source>
        <extracomment>A paragraph of the question before the hold; 26 and 27 are macOS versions.</extracomment>
        <translation>このプロファイルに従うのは macOS 26 が最後です。26 の Mac はまだ 27 を保留できますが、27 の Mac は何も保留できません。</translation>
    </message>
    <message>
        <source>Device management owns updates on this Mac, so only its administrator can hold back major upgrades here.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>この Mac のアップデートはデバイス管理が管理しているため、ここでメジャーアップグレードを保留できるのはその管理者だけです。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <extracomment>The box when device management owns the Mac&apos;s updates.</extracomment>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>This will remove the profile that holds back major upgrades:</source>
        <extracomment>The question before the release: the line above its list.</extracomment>
        <translation>メジャーアップグレードを保留するプロファイルを削除します:</translation>
    </message>
    <message>
        <source>The next major macOS shows in %1 again</source>
        <extracomment>An item of the list of what the release does; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>次のメジャー macOS が再び「%1」に表示されます</translation>
    </message>
    <message>
        <source>Point and security updates go on as before</source>
        <extracomment>An item of the list of what the release does.</extracomment>
        <translation>マイナーアップデートとセキュリティアップデートはこれまでどおり届きます</translation>
    </message>
    <message>
        <source>Major upgrades are no longer held back.</source>
        <extracomment>The first line of the box after the release.</extracomment>
        <translation>メジャーアップグレードの保留を解除しました。</translation>
    </message>
    <message>
        <source>%1 offers the next major macOS again.</source>
        <extracomment>The box after the release; %1 is System Settings&apos; Software Update as the Mac names it.</extracomment>
        <translation>「%1」で次のメジャー macOS が再び提供されます。</translation>
    </message>
    <message>
        <source>In %1 › %2, double-click the Stillwick profile, then Install</source>
        <extracomment>The status bar after the profile opened. %1 is System Settings, %2 the pane (General › Device Management), both as the Mac names them; Install is the button there, as the Mac names it. Long: the status bar is one line of about 800 pixels at 12 points bold.</extracomment>
        <translation>%1 › %2 で Stillwick のプロファイルをダブルクリックし、「インストール」をクリック</translation>
    </message>
    <message>
        <source>The profile could not be saved to %1: %2</source>
        <extracomment>The Error box when the profile could not be saved; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>プロファイルを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s green check mark: the block holds.</extracomment>
        <translation>ブロック中</translation>
    </message>
    <message>
        <source>Partially blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s warning sign.</extracomment>
        <translation>一部のみブロック</translation>
    </message>
    <message>
        <source>Major upgrades held back</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s check mark while a profile holds back the next major macOS.</extracomment>
        <translation>メジャーアップグレードを保留中</translation>
    </message>
    <message>
        <source>Not blocked</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s red cross: updates can come.</extracomment>
        <translation>未ブロック</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass while the window works.</extracomment>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Read by a screen reader in place of the status bar&apos;s hourglass once the work is done and the status bar says how it ended.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Picture of a Mac</source>
        <extracomment>Read by a screen reader for the drawing of a Mac in the window&apos;s card; it shows no state.</extracomment>
        <translation>Mac のイラスト</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row as a screen reader reads it: %1 is the row&apos;s name (MODEL), %2 its value. Use the punctuation this language puts between a label and its value.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
</TS>
