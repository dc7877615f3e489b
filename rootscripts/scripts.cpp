#include "scripts.h"

#include "hosts_block.h"
#include "keep_blocked.h"
#include "root_sentences.h"
#include "shell_words.h"
#include "system_paths.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace stillwick {
namespace {

QString fact(const char *name, const QString &value) {
    return QLatin1String(name) + u'=' + quoted(value);
}

QString fact(const char *name, qint64 value) {
    return QLatin1String(name) + u'=' + QString::number(value);
}

// KEY TYPE VALUE GUARDED-AS for each setting, "-" where the guard leaves it.
QString block_settings_words() {
    QStringList words;
    for (const UpdateSetting &setting : UPDATE_SETTINGS)
        words << setting.key << setting.type << setting.value
              << (setting.guarded_as.isEmpty() ? QStringLiteral("-") : setting.guarded_as);
    return words.join(u' ');
}

QString setting_keys(bool (*wanted)(const UpdateSetting &)) {
    QStringList keys;
    for (const UpdateSetting &setting : UPDATE_SETTINGS) {
        if (wanted(setting))
            keys << setting.key;
    }
    return keys.join(u' ');
}

QStringList constant_facts() {
    QStringList facts = {
        QStringLiteral("# The facts of this Mac's Stillwick: its paths, the host names of the"),
        QStringLiteral("# block, the update settings and the sentences the user reads."),
        fact("hosts_file", HOSTS_FILE),
        fact("hosts_backup", HOSTS_BACKUP),
        fact("hosts_start", MARKER_START),
        fact("hosts_end", MARKER_END),
        fact("hosts_names", APPLE_OTA_DOMAINS.join(u' ')),
        fact("update_prefs", UPDATE_PREFS),
        fact("recorded_settings", setting_keys([](const UpdateSetting &) { return true; })),
        QStringLiteral("# KEY TYPE VALUE, and what defaults read prints for the value where the"),
        QStringLiteral("# guard holds the setting at it (- where it leaves the setting alone)."),
        fact("block_settings", block_settings_words()),
        QStringLiteral("# Where unblock has no record of the user's own: switched on, or deleted."),
        fact("reenabled_settings",
             setting_keys([](const UpdateSetting &s) { return s.reenabled; })),
        fact("removed_settings", setting_keys([](const UpdateSetting &s) { return !s.reenabled; })),
        QStringLiteral(
            "# The setting whose block value, the loopback catalog, only a block writes."),
        fact("catalog_setting",
             setting_keys([](const UpdateSetting &s) { return s.value == LOOPBACK_CATALOG_URL; })),
        fact("ignored_release", IGNORED_RELEASE),
        fact("update_daemons", UPDATE_DAEMONS.join(u' ')),
        fact("update_agents", UPDATE_AGENTS.join(u' ')),
        fact("attention_prefs", ATTENTION_PREFS),
        fact("user_update_prefs", USER_UPDATE_PREFS),
        fact("support_dir", SUPPORT_DIR),
        fact("settings_record", SETTINGS_RECORD),
        fact("guard_label", KEEP_BLOCKED_LABEL),
        fact("guard_script", KEEP_BLOCKED_SCRIPT),
        fact("guard_job", KEEP_BLOCKED_PLIST),
        fact("log_dir", LOG_DIR),
        fact("log_name", LOG_FILE.section(u'/', -1)),
        fact("log_limit", LOG_LIMIT_BYTES),
        fact("log_keep", LOG_KEEP_BYTES),
        fact("guard_actor", LOG_GUARD_ACTOR),
        fact("log_drift", LOG_DRIFT_PREFIX),
        fact("lock_dir", RUN_LOCK_DIR),
        fact("lock_wait", RUN_LOCK_WAIT_SECONDS),
        fact("user_step_limit", USER_STEP_SECONDS),
        fact("hold_majors_id", HOLD_MAJORS_IDENTIFIER),
    };
    for (const RootSentence &sentence : root_sentences())
        facts << sentence.id + u'=' + quoted(sentence.text);
    return facts;
}

// `text` as the output of a shell function, kept in a variable of the same
// name as one quoted word. Not a here-document: macOS's /bin/sh writes each
// one to a temporary file first, and where it cannot (a full volume) the
// text is empty and the script would run nothing and end well.
QStringList text_function(const QString &name, const QString &text) {
    QString body = text;
    if (body.endsWith(u'\n'))
        body.chop(1);
    return {name + u'=' + quoted(body),
            name + QStringLiteral("() { printf '%s\\n' \"$") + name + QStringLiteral("\"; }")};
}

// The verb's script: the facts of this run, the root file as text (so that
// block can write it out as the guard), and the verb, run once by eval.
QString build_verb_script(const QString &verb, UserId uid, const QString &time, bool keep) {
    QStringList lines = {
        QStringLiteral("# Stillwick: %1, as root. All it does is the root file below, run with")
            .arg(verb),
        QStringLiteral("# the verb %1 after the facts of this run. The file is kept as text,")
            .arg(verb),
        QStringLiteral("# so that block can also write it out as the keep-blocked guard."),
        fact("run_user", uid),
        fact("run_time", time),
        fact("run_keep", keep ? 1 : 0),
    };
    if (keep)
        lines << text_function(QStringLiteral("guard_job_text"), build_keep_blocked_plist());
    lines << text_function(QStringLiteral("stillwick_root_text"), build_keep_blocked_script())
          << QStringLiteral("set -- %1").arg(verb)
          << QStringLiteral("eval \"$stillwick_root_text\"");
    return lines.join(u'\n');
}

} // namespace

QString root_file_text() {
    static const QString text = [] {
        QFile file(QStringLiteral(":/rootscripts/stillwick-root.sh"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

QString build_root_library() {
    // The file's own first line goes first; the facts stand between it and
    // the file's header.
    QString file = root_file_text();
    const qsizetype first_line = file.indexOf(u'\n') + 1;
    const QString shebang = file.left(first_line);
    file.remove(0, first_line);
    return shebang + constant_facts().join(u'\n') + u'\n' + file;
}

QString build_keep_blocked_script() {
    // Run with no verb, as by hand, the guard's file does the guard's check.
    return build_root_library() + QStringLiteral("stillwick_main \"${1:-keep-blocked}\"\n");
}

QString build_block_script(const QString &timestamp, UserId uid, bool keep_blocked) {
    return build_verb_script(QStringLiteral("block"), uid, timestamp, keep_blocked);
}

QString build_unblock_script(UserId uid) {
    return build_verb_script(QStringLiteral("unblock"), uid, QString(), false);
}

QString build_release_majors_script(UserId uid) {
    return build_verb_script(QStringLiteral("release-majors"), uid, QString(), false);
}

bool run_completed(const CommandResult &result) {
    if (result.returncode != 0)
        return false;
    // osascript parts lines with carriage returns; the runner makes them
    // line feeds, a prepared result may not.
    const QString out = result.out.trimmed();
    const qsizetype last_line = std::max(out.lastIndexOf(u'\n'), out.lastIndexOf(u'\r')) + 1;
    return out.mid(last_line) == QStringLiteral("DONE");
}

CommandResult do_block(CommandRunner &runner, const Clock &clock, UserId uid, bool keep_blocked) {
    const QString timestamp = format_block_timestamp(clock());
    return runner.run_as_root(build_block_script(timestamp, uid, keep_blocked).trimmed());
}

CommandResult do_unblock(CommandRunner &runner, UserId uid) {
    return runner.run_as_root(build_unblock_script(uid).trimmed());
}

CommandResult do_release_majors(CommandRunner &runner, UserId uid) {
    return runner.run_as_root(build_release_majors_script(uid).trimmed());
}

} // namespace stillwick
