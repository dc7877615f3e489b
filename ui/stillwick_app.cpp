#include "stillwick_app.h"

#include "action_texts.h"
#include "drawing.h"
#include "gradient_strip.h"
#include "hold_majors.h"
#include "hold_majors_texts.h"
#include "keep_blocked_row.h"
#include "majors_held.h"
#include "outline_button.h"
#include "outline_button_accessible.h"
#include "post_box.h"
#include "presentation.h"
#include "root_sentences.h"
#include "shell_words.h"
#include "status_look.h"
#include "stillwick_version.h"
#include "theme.h"
#include "window_geometry.h"

#include <QBoxLayout>
#include <QDir>
#include <QFontMetrics>
#include <QSaveFile>
#include <QScreen>
#include <QUuid>
#include <thread>
#include <tuple>

namespace stillwick {
namespace {

// Room a label keeps around its text, so rows and columns line up as on the
// Mac the layout was made for; one more below, where the Mac's rounded-up
// font descent ends.
constexpr int LABEL_MARGIN = 2;

void pad_label(QLabel *label, int horizontal = 0, int vertical = 0) {
    label->setContentsMargins(LABEL_MARGIN + horizontal, LABEL_MARGIN + vertical,
                              LABEL_MARGIN + horizontal, LABEL_MARGIN + vertical + 1);
}

// An unblock that found its settings record damaged still succeeds, and do
// shell script hands on only the output of a script that succeeds: the
// sentence about the record comes there, and the success box carries it.
QString with_settings_record_note(const QString &text, const QString &out) {
    const QString note = settings_record_damaged_sentence();
    return out.contains(note) ? text + QStringLiteral("\n\n") + note : text;
}

void set_colors(QWidget *widget, const QString &background, const QString &foreground = {}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(background));
    if (!foreground.isEmpty())
        palette.setColor(QPalette::WindowText, color(foreground));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget *container(QWidget *parent, const QString &name, const QString &background) {
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    set_colors(widget, background);
    return widget;
}

template <typename Layout>
Layout *layout_for(QWidget *widget, int left = 0, int top = 0, int right = 0, int bottom = 0) {
    auto *layout = new Layout(widget);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    return layout;
}

QLabel *label(QWidget *parent, const QString &text, const QFont &font, const QString &foreground,
              const QString &background) {
    auto *widget = new QLabel(text, parent);
    widget->setFont(font);
    pad_label(widget);
    widget->setTextFormat(Qt::PlainText);
    set_colors(widget, background, foreground);
    return widget;
}

QWidget *separator(QWidget *parent) {
    auto *line = container(parent, QStringLiteral("separator"), BORDER_CARD);
    line->setFixedHeight(1);
    return line;
}

} // namespace

StillwickApp::StillwickApp(QWidget *root, AppSetup setup) : root(root), setup_(std::move(setup)) {
    if (!setup_.dialogs)
        setup_.dialogs = std::make_shared<MessageBoxDialogs>(root);
    guard_ = new PostGuard(root);
    box_ = guard_->box();
    // Before the first button exists, so that assistive technologies see
    // every one of them as a button.
    install_outline_button_accessibility();

    root->setWindowTitle(
        QStringLiteral("Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin"));
    set_colors(root, BG_MAIN);
    root->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    if (const QScreen *screen = root->screen())
        root->move(centred_position(screen->size(), {WINDOW_WIDTH, WINDOW_HEIGHT}));

    f_title = theme_font(FONT_SANS, 16, true);
    f_subtitle = theme_font(FONT_SANS, 11);
    f_section = theme_font(FONT_SANS, 13, true);
    f_label = theme_font(FONT_SANS, 11);
    f_value = theme_font(FONT_MONO, 11, true);
    f_btn = theme_font(FONT_SANS, 13, true);
    f_status = theme_font(FONT_SANS, 12, true);
    f_footer = theme_font(FONT_SANS, 10);
    f_badge = theme_font(FONT_SANS, 10, true);

    build_ui();
    refresh_all();
}

StillwickApp::~StillwickApp() {
    // Callbacks still on their way must find nobody to call.
    delete guard_.data();
}

void StillwickApp::build_ui() {
    auto *window_layout = layout_for<QVBoxLayout>(root);

    top_bar = new GradientStrip(root);
    top_bar->setObjectName(QStringLiteral("top_bar"));
    top_bar->setFixedHeight(32);
    window_layout->addWidget(top_bar);
    top_bar->set_on_resize([this](int width, int) { _draw_gradient(top_bar, width, 32); });

    auto *header = container(root, QStringLiteral("header"), BG_MAIN);
    auto *header_layout = layout_for<QHBoxLayout>(header, 20, 6, 20, 6);
    auto *icon_cv = new Drawing(header, 44, 44, BG_MAIN, draw_heading_icon);
    icon_cv->setObjectName(QStringLiteral("icon_cv"));
    header_layout->addWidget(icon_cv, 0, Qt::AlignVCenter);
    header_layout->addSpacing(10);
    auto *tf = container(header, QStringLiteral("tf"), BG_MAIN);
    auto *tf_layout = layout_for<QVBoxLayout>(tf);
    auto *title =
        label(tf,
              QStringLiteral("Stillwick - Block macOS OTA Updates By Tavrolin - Version ") +
                  QLatin1String(STILLWICK_VERSION),
              f_title, FG_WHITE, BG_MAIN);
    title->setObjectName(QStringLiteral("title"));
    tf_layout->addWidget(title);
    auto *subtitle = label(tf, QStringLiteral("Block OTA  \u00b7  T2 / BridgeOS  \u00b7  macOS"),
                           f_subtitle, FG_LABEL, BG_MAIN);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    tf_layout->addWidget(subtitle);
    header_layout->addWidget(tf, 0, Qt::AlignVCenter);
    header_layout->addStretch(1);
    window_layout->addWidget(header);

    auto *content = container(root, QStringLiteral("content"), BG_MAIN);
    auto *content_layout = layout_for<QHBoxLayout>(content, 20, 6, 20, 6);
    window_layout->addWidget(content, 1);

    auto *left = container(content, QStringLiteral("left"), BG_MAIN);
    auto *left_layout = layout_for<QVBoxLayout>(left);
    content_layout->addWidget(left, 1);
    content_layout->addSpacing(12 + 12);

    auto *card_border = container(left, QStringLiteral("card_border"), BORDER_CARD);
    auto *border_layout = layout_for<QVBoxLayout>(card_border, 1, 1, 1, 1);
    left_layout->addWidget(card_border);
    auto *card = container(card_border, QStringLiteral("card"), BG_CARD);
    auto *card_layout = layout_for<QVBoxLayout>(card, 16, 10, 16, 10);
    border_layout->addWidget(card);

    auto *card_top = container(card, QStringLiteral("card_top"), BG_CARD);
    auto *top_layout = layout_for<QHBoxLayout>(card_top);
    top_layout->addWidget(
        label(card_top, QStringLiteral("SYSTEM INFO"), f_section, FG_WHITE, BG_CARD), 0,
        Qt::AlignVCenter);
    top_layout->addStretch(1);
    status_badge = label(card_top, CHECKING_BADGE, f_badge, YELLOW, BADGE_BG_WAITING);
    status_badge->setObjectName(QStringLiteral("status_badge"));
    pad_label(status_badge, 8 - LABEL_MARGIN / 2, 2 - LABEL_MARGIN / 2);
    top_layout->addWidget(status_badge, 0, Qt::AlignVCenter);
    card_layout->addWidget(card_top);
    card_layout->addSpacing(6 + 2);

    auto *icon_frame = container(card, QStringLiteral("icon_frame"), BG_CARD);
    auto *frame_layout = layout_for<QHBoxLayout>(icon_frame);
    auto *mac_cv = new Drawing(icon_frame, 120, 70, BG_CARD, draw_mac_illustration);
    mac_cv->setObjectName(QStringLiteral("mac_cv"));
    frame_layout->addWidget(mac_cv, 0, Qt::AlignHCenter);
    card_layout->addWidget(icon_frame);

    const int zero = QFontMetrics(f_label).horizontalAdvance(u'0');
    // Outer paddings of neighbours add up: the separator keeps 4 px on either
    // side on top of what its neighbours keep.
    const auto add_row = [&](const QString &name, int columns, const QString &initial) {
        auto *row = container(card, QStringLiteral("row"), BG_CARD);
        auto *row_layout = layout_for<QHBoxLayout>(row, 0, 1, 0, 1);
        auto *name_label = label(row, name, f_label, FG_LABEL, BG_CARD);
        name_label->setObjectName(QStringLiteral("name:") + name);
        name_label->setFixedWidth(columns * zero + 2 * LABEL_MARGIN);
        row_layout->addWidget(name_label);
        auto *value = label(row, initial, f_value, FG_VALUE, BG_CARD);
        value->setObjectName(QStringLiteral("value:") + name);
        row_layout->addWidget(value, 1);
        card_layout->addWidget(row);
        return std::pair{row, value};
    };
    const auto add_rows = [&](int space_above, const QStringList &names, int columns,
                              const QString &initial, QMap<QString, QLabel *> &map) {
        card_layout->addSpacing(space_above + 4);
        card_layout->addWidget(separator(card));
        card_layout->addSpacing(4);
        for (const QString &name : names)
            map.insert(name, add_row(name, columns, initial).second);
    };
    add_rows(6, SYS_FIELDS, 10, QStringLiteral("Loading\u2026"), info_rows);
    add_rows(0, OTA_FIELDS, 12, QStringLiteral("Checking\u2026"), ota_rows);
    // It takes its height from the empty space below the rows, so the window
    // keeps its size and everything above stays where it was.
    std::tie(keep_blocked_row, keep_blocked_value) = add_row(KEEP_BLOCKED_ROW, 12, QString());
    keep_blocked_row->setObjectName(QStringLiteral("keep_blocked_row"));
    // A long key name must not widen the card and squeeze the buttons.
    keep_blocked_value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    keep_blocked_row->hide();
    // Its name is wider than the column; only this row's value moves right.
    QLabel *majors_name = nullptr;
    std::tie(majors_held_row, majors_held_value) = add_row(MAJORS_HELD_ROW, 12, QString());
    majors_held_row->setObjectName(QStringLiteral("majors_held_row"));
    majors_name = majors_held_row->findChild<QLabel *>(QStringLiteral("name:") + MAJORS_HELD_ROW);
    majors_name->setFixedWidth(
        std::max(12 * zero, QFontMetrics(f_label).horizontalAdvance(MAJORS_HELD_ROW) + zero) +
        2 * LABEL_MARGIN);
    majors_held_row->hide();
    card_layout->addStretch(1);

    auto *right = container(content, QStringLiteral("right"), BG_MAIN);
    right->setFixedWidth(220);
    right->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto *right_layout = layout_for<QVBoxLayout>(right);
    content_layout->addWidget(right);
    const auto add_button = [&](const QString &name, const QString &caption, const QString &accent,
                                void (StillwickApp::*handler)(), int space_above) {
        auto *button = new OutlineButton(
            right, caption, accent, [this, handler] { (this->*handler)(); }, 200, 48, 10, f_btn);
        button->setObjectName(name);
        right_layout->addSpacing(space_above);
        right_layout->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };
    btn_refresh = add_button(QStringLiteral("btn_refresh"), QStringLiteral("Read System Info"),
                             BLUE, &StillwickApp::on_refresh, 16);
    btn_block = add_button(QStringLiteral("btn_block"), QStringLiteral("Block OTA"), GREEN,
                           &StillwickApp::on_block, 10 + 10);
    btn_unblock = add_button(QStringLiteral("btn_unblock"), QStringLiteral("Unblock OTA"), BLUE,
                             &StillwickApp::on_unblock, 10 + 10);
    btn_diagnose = add_button(QStringLiteral("btn_diagnose"), QStringLiteral("Diagnose"), ORANGE,
                              &StillwickApp::on_diagnose, 10 + 10);
    btn_majors = add_button(QStringLiteral("btn_majors"), HOLD_MAJORS_CAPTION, PURPLE,
                            &StillwickApp::on_hold_majors, 10 + 10);
    right_layout->addStretch(1);

    bottom_bar = container(root, QStringLiteral("bottom_bar"), BG_CARD);
    auto *bar_layout = layout_for<QHBoxLayout>(bottom_bar, 20, 8, 20, 8);
    bottom_icon = new QLabel(BUSY_ICON, bottom_bar);
    bottom_icon->setObjectName(QStringLiteral("bottom_icon"));
    bottom_icon->setFont(theme_font(FONT_EMOJI, 12));
    pad_label(bottom_icon);
    set_colors(bottom_icon, BG_CARD);
    bar_layout->addWidget(bottom_icon);
    bar_layout->addSpacing(8);
    bottom_label = label(bottom_bar, CHECKING_STATUS, f_status, YELLOW, BG_CARD);
    bottom_label->setObjectName(QStringLiteral("bottom_label"));
    bar_layout->addWidget(bottom_label, 1);
    window_layout->addWidget(bottom_bar);

    auto *footer_frame = container(root, QStringLiteral("footer_frame"), BG_MAIN);
    auto *footer_layout = layout_for<QHBoxLayout>(footer_frame, 0, 3, 0, 3);
    auto *footer =
        label(footer_frame, QStringLiteral("stillwick.app"), f_footer, FG_LABEL, BG_MAIN);
    footer->setObjectName(QStringLiteral("footer"));
    footer_layout->addWidget(footer, 0, Qt::AlignHCenter);
    window_layout->addWidget(footer_frame);

    auto *bottom_border = container(root, QStringLiteral("bottom_border"), BORDER_CARD);
    bottom_border->setFixedHeight(1);
    window_layout->addWidget(bottom_border);
}

void StillwickApp::_draw_gradient(GradientStrip *canvas, int width, int height) {
    canvas->set_lines(gradient_colors(width), height);
}

void StillwickApp::set_buttons_state(bool disabled) {
    for (OutlineButton *button : {btn_block, btn_unblock, btn_refresh, btn_diagnose})
        button->set_disabled(disabled);
    btn_majors->set_disabled(disabled);
}

void StillwickApp::set_status(const QString &icon, const QString &text, const QString &color) {
    bottom_icon->setText(icon);
    bottom_label->setText(text);
    set_colors(bottom_label, BG_CARD, color);
}

void StillwickApp::set_badge(const QString &text, const QString &color, const QString &background) {
    status_badge->setText(text);
    set_colors(status_badge, background, color);
}

void StillwickApp::_update_ui(MacInfo info, OtaStatus ota) {
    apply_look(window_look(info, ota));
    show_keep_blocked(ota);
    show_majors_held(ota);
    set_buttons_state(false);
}

void StillwickApp::show_keep_blocked(const OtaStatus &ota) {
    guard_installed_ = ota.keep_blocked.installed;
    const QDateTime now = setup_.clock ? setup_.clock() : QDateTime::currentDateTime();
    const std::optional<RowView> row =
        stillwick::keep_blocked_row(ota.keep_blocked, now, QLocale());
    if (row) {
        keep_blocked_value->setText(row->text);
        set_colors(keep_blocked_value, BG_CARD, tone_color(row->tone));
    }
    keep_blocked_row->setVisible(row.has_value());
}

bool StillwickApp::keep_blocked_shown() const {
    return !keep_blocked_row->isHidden();
}

void StillwickApp::show_majors_held(const OtaStatus &ota) {
    majors_held_ = ota.majors_held.has_value();
    btn_majors->set_caption(majors_held_ ? RELEASE_MAJORS_CAPTION : HOLD_MAJORS_CAPTION);
    const std::optional<RowView> row = stillwick::majors_held_row(ota);
    if (row) {
        majors_held_value->setText(row->text);
        set_colors(majors_held_value, BG_CARD, tone_color(row->tone));
    }
    majors_held_row->setVisible(row.has_value());
}

bool StillwickApp::majors_held_shown() const {
    return !majors_held_row->isHidden();
}

void StillwickApp::apply_look(const WindowLook &look) {
    for (const RowLook &row : look.info_rows) {
        QLabel *value = info_rows.value(row.name);
        value->setText(row.value.text);
        set_colors(value, BG_CARD, row.value.color);
    }
    for (const RowLook &row : look.ota_rows) {
        QLabel *value = ota_rows.value(row.name);
        value->setText(row.value.text);
        set_colors(value, BG_CARD, row.value.color);
    }
    set_badge(look.badge.text, look.badge.color, look.badge_background);
    set_status(look.icon, look.status.text, look.status.color);
    last_status_ = {look.icon, look.status.text, look.status.color};
}

StillwickApp::Job StillwickApp::job() {
    return {setup_.runner,     setup_.probes,      setup_.clock, setup_.uid, setup_.os_version,
            setup_.hosts_path, setup_.backup_path, box_,         this,       false};
}

void StillwickApp::start_worker(std::function<void()> body) {
    std::thread(std::move(body)).detach();
}

void StillwickApp::refresh_all() {
    set_buttons_state(true);
    start_worker([job = job()] { _load_data(job); });
}

void StillwickApp::_load_data(Job job) {
    // Side by side, so that the refresh takes as long as its slowest command;
    // the window still gets both records in one callback.
    OtaStatus ota;
    std::thread status_reader(
        [&job, &ota] { ota = job.probes.ota_status(*job.runner, job.hosts_path); });
    MacInfo info = job.probes.mac_info(*job.runner, job.os_version);
    status_reader.join();
    job.box->post([app = job.app, info = std::move(info), ota = std::move(ota)] {
        app->_update_ui(info, ota);
    });
}

void StillwickApp::on_refresh() {
    set_badge(LOADING_BADGE, YELLOW, BADGE_BG_WAITING);
    set_status(BUSY_ICON, READING_STATUS, YELLOW);
    refresh_all();
}

void StillwickApp::on_block() {
    const Dialogs::CheckedAnswer answer = setup_.dialogs->question_with_check(
        BLOCK_QUESTION_TITLE, BLOCK_QUESTION_TEXT, KEEP_BLOCKED_CHECK_TEXT, guard_installed_);
    if (!answer.yes)
        return;
    set_buttons_state(true);
    set_status(BUSY_ICON, BLOCKING_STATUS, YELLOW);
    Job block = job();
    block.keep_blocked = answer.checked;
    start_worker([job = std::move(block)] { _run_block(job); });
}

void StillwickApp::on_unblock() {
    if (!setup_.dialogs->question(UNBLOCK_QUESTION_TITLE, UNBLOCK_QUESTION_TEXT))
        return;
    set_buttons_state(true);
    set_status(BUSY_ICON, UNBLOCKING_STATUS, YELLOW);
    start_worker([job = job()] { _run_unblock(job); });
}

void StillwickApp::_run_block(Job job) {
    const CommandResult result = do_block(*job.runner, job.clock, job.uid, job.keep_blocked);
    post_script_outcome(job, result, BLOCK_SUCCESS_TEXT);
}

void StillwickApp::_run_unblock(Job job) {
    const CommandResult result = do_unblock(*job.runner, job.uid);
    post_script_outcome(job, result, UNBLOCK_SUCCESS_TEXT);
}

void StillwickApp::post_script_outcome(const Job &job, const CommandResult &result,
                                       const QString &success_text) {
    job.box->post(
        [app = job.app, result, success_text] { app->show_script_result(result, success_text); });
    job.box->post_after(100, [app = job.app] { app->refresh_all(); });
}

void StillwickApp::show_script_result(const CommandResult &result, const QString &success_text) {
    if (result.returncode == 0)
        setup_.dialogs->information(SUCCESS_TITLE,
                                    with_settings_record_note(success_text, result.out));
    else
        setup_.dialogs->error(ERROR_TITLE, script_failure_text(result.err));
}

void StillwickApp::on_diagnose() {
    set_buttons_state(true);
    set_status(BUSY_ICON, DIAGNOSING_STATUS, YELLOW);
    start_worker([job = job()] { _run_diagnose(job); });
}

void StillwickApp::_run_diagnose(Job job) {
    const DiagnosticsReport report =
        job.probes.diagnostics(*job.runner, job.hosts_path, job.backup_path);
    StillwickApp *app = job.app;
    job.box->post([app, message = report.message] {
        app->setup_.dialogs->information(DIAGNOSTICS_TITLE, message);
    });
    job.box->post([app] { app->set_buttons_state(false); });
    job.box->post([app, ok = report.ok] {
        app->bottom_label->setText(ok ? DIAGNOSED_OK_STATUS : DIAGNOSED_FAILED_STATUS);
        set_colors(app->bottom_label, BG_CARD, ok ? GREEN : YELLOW);
    });
}

void StillwickApp::on_hold_majors() {
    set_buttons_state(true);
    set_status(BUSY_ICON, CHECKING_MANAGEMENT_STATUS, YELLOW);
    start_worker([job = job(), release = majors_held_] { _run_check_management(job, release); });
}

void StillwickApp::_run_check_management(Job job, bool release) {
    const bool managed = enrollment_is_managed(job.runner->run(ENROLLMENT_COMMAND));
    job.box->post(
        [app = job.app, managed, release] { app->_hold_majors_checked(managed, release); });
}

void StillwickApp::_hold_majors_checked(bool managed, bool release) {
    const QString title = release ? RELEASE_MAJORS_TITLE : HOLD_MAJORS_TITLE;
    if (managed) {
        setup_.dialogs->information(title, HOLD_MAJORS_MANAGED_TEXT);
        _hold_majors_done(false);
        return;
    }
    if (release) {
        if (!setup_.dialogs->question(title, RELEASE_MAJORS_QUESTION_TEXT)) {
            _hold_majors_done(false);
            return;
        }
        set_status(BUSY_ICON, RELEASING_MAJORS_STATUS, YELLOW);
        start_worker([job = job()] { _run_release_majors(job); });
        return;
    }
    if (!setup_.dialogs->question(title, HOLD_MAJORS_QUESTION_TEXT)) {
        _hold_majors_done(false);
        return;
    }
    // Written here and whole: a file that macOS sees half-written would be
    // refused as damaged.
    const QString path = QDir(setup_.downloads_dir).filePath(HOLD_MAJORS_FILE_NAME);
    QSaveFile file(path);
    const QByteArray profile = build_hold_majors_profile(HOLD_MAJORS_DEFAULT_DAYS,
                                                         QUuid::createUuid(), QUuid::createUuid())
                                   .toUtf8();
    if (setup_.downloads_dir.isEmpty() || !file.open(QIODevice::WriteOnly) ||
        file.write(profile) != profile.size() || !file.commit()) {
        setup_.dialogs->error(
            ERROR_TITLE, script_failure_text(hold_majors_write_failure(path, file.errorString())));
        _hold_majors_done(false);
        return;
    }
    start_worker([job = job(), path] { _run_open_profile(job, path); });
}

void StillwickApp::_run_open_profile(Job job, QString path) {
    // macOS lists an opened profile as downloaded; System Settings then
    // shows it where the user installs it.
    const CommandResult opened = job.runner->run(QStringLiteral("open ") + quoted(path));
    CommandResult settings = opened;
    if (opened.returncode == 0)
        settings = job.runner->run(QStringLiteral("open ") + quoted(PROFILES_SETTINGS_URL));
    if (settings.returncode == 0) {
        job.box->post([app = job.app] { app->_hold_majors_done(true); });
        return;
    }
    job.box->post([app = job.app, reason = settings.err] {
        app->setup_.dialogs->error(ERROR_TITLE, script_failure_text(reason));
        app->_hold_majors_done(false);
    });
}

// Ends the action on the UI thread: with the profile opened, the status bar
// says what to click in System Settings; otherwise nothing changed, and it
// shows again what the last refresh found.
void StillwickApp::_hold_majors_done(bool opened) {
    set_buttons_state(false);
    if (opened)
        set_status(BUSY_ICON, hold_majors_install_status(setup_.os_version), YELLOW);
    else
        restore_status();
}

void StillwickApp::restore_status() {
    set_status(last_status_.icon, last_status_.text, last_status_.color);
}

void StillwickApp::_run_release_majors(Job job) {
    const CommandResult result = do_release_majors(*job.runner, job.uid);
    post_script_outcome(job, result, RELEASE_MAJORS_SUCCESS_TEXT);
}

QString script_failure_text(const QString &stderr_text) {
    return QStringLiteral("Failed:\n\n") +
           (stderr_text.isEmpty() ? QStringLiteral("Cancelled or failed.") : stderr_text);
}

} // namespace stillwick
