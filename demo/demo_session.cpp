#include "demo_session.h"

#include "command_runner.h"
#include "hosts_block.h"
#include "main_window.h"
#include "system_probes.h"
#include "window_controller.h"

#include <QDateTime>

namespace stillwick::demo {

DemoSession::DemoSession(DemoSetup setup)
    : setup_(std::move(setup)), runner_(std::make_shared<ProcessRunner>(setup_.osascript)) {
    seeded_ = capture_mac_state(*runner_, HOSTS_FILE, setup_.home);

    AppSetup app_setup;
    app_setup.runner = runner_;
    app_setup.probes = system_probes();
    app_setup.clock = [] { return QDateTime::currentDateTime(); };
    // The simulated Mac's user, whose agents the scripts switch.
    app_setup.uid = 501;
    // The version the simulated Mac reports, not this machine's.
    app_setup.os_version = runner_->run(QStringLiteral("sw_vers -productVersion")).out.trimmed();
    app_setup.dialogs = setup_.dialogs;
    window_ = std::make_unique<MainWindow>();
    new WindowController(window_.get(), std::move(app_setup));
}

DemoSession::~DemoSession() = default;

QWidget *DemoSession::window() const {
    return window_.get();
}

bool DemoSession::first_refresh_done() const {
    return !window_->busy();
}

QString DemoSession::changes() {
    return describe_changes(*runner_, seeded_,
                            capture_mac_state(*runner_, HOSTS_FILE, setup_.home));
}

void DemoSession::end_running_commands() {
    runner_->terminate_running();
}

void use_window_prompt(const QString &prompt_program) {
    qputenv("STANDIN_PASSWORD_PROMPT", "dialog");
    qputenv("STANDIN_PROMPT_PROGRAM", prompt_program.toLocal8Bit());
}

} // namespace stillwick::demo
