<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Presentation</name>
    <message numerus="yes">
        <source>Blocked (%n domains)</source>
        <extracomment>The HOSTS row: the block is in /etc/hosts, for this many domains.</extracomment>
        <translation>
            <numerusform>Blocked (%n domain)</numerusform>
            <numerusform>Blocked (%n domains)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of date (%n domains)</source>
        <extracomment>The HOSTS row: an older block, which Block brings up to date.</extracomment>
        <translation>
            <numerusform>Out of date (%n domain)</numerusform>
            <numerusform>Out of date (%n domains)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Held back (%n days)</source>
        <extracomment>The MAJOR UPGRADES row: macOS holds major upgrades back this many days.</extracomment>
        <translation>
            <numerusform>Held back (%n day)</numerusform>
            <numerusform>Held back (%n days)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Blocked (%n domain)</numerusform>
            <numerusform>%1: Blocked (%n domains)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Out of date (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Out of date (%n domain)</numerusform>
            <numerusform>%1: Out of date (%n domains)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Not blocked (%n domains)</source>
        <extracomment>A line of Diagnostics; %1 is the file, /etc/hosts.</extracomment>
        <translation>
            <numerusform>%1: Not blocked (%n domain)</numerusform>
            <numerusform>%1: Not blocked (%n domains)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootMessages</name>
    <message numerus="yes">
        <source>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n seconds this run waited for it, so nothing was changed: try again in a moment.</source>
        <extracomment>Another run held the lock; %n is how many seconds this one waited.</extracomment>
        <translation>
            <numerusform>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n second this run waited for it, so nothing was changed: try again in a moment.</numerusform>
            <numerusform>Another run of the block, the unblock or the keep-blocked guard was under way for the whole %n seconds this run waited for it, so nothing was changed: try again in a moment.</numerusform>
        </translation>
    </message>
</context>
</TS>
