#pragma once

#include "app_setup.h"
#include "gated_runner.h"
#include "main_window.h"
#include "window_controller.h"
#include "window_view.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace stillwick::testing {

// Answers the questions as told and keeps every box it was asked to show.
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "question", "information" or "error"
        QString title;
        QString text;
    };

    bool answer_yes = true;
    QList<Shown> shown;
    // Runs while a box is "open", to look at the window at that moment.
    std::function<void(const Shown &)> on_show;

    bool question(const QString &title, const QString &text) override {
        record({QStringLiteral("question"), title, text});
        return answer_yes;
    }

    // The check box of the last question that had one, as it was offered;
    // `tick` is how the user leaves it (nothing: as offered).
    QString check_text;
    std::optional<bool> check_offered;
    std::optional<bool> tick;

    CheckedAnswer question_with_check(const QString &title, const QString &text,
                                      const QString &box_text, bool checked) override {
        check_text = box_text;
        check_offered = checked;
        const bool yes = question(title, text);
        return {yes, tick.value_or(checked)};
    }
    void information(const QString &title, const QString &text) override {
        record({QStringLiteral("information"), title, text});
    }
    void error(const QString &title, const QString &text) override {
        record({QStringLiteral("error"), title, text});
    }

private:
    void record(const Shown &box) {
        shown.append(box);
        if (on_show)
            on_show(box);
    }
};

// Records that a test prepares, handed out by probes that first run one
// command each through the runner, so a gate can hold them.
struct PreparedSystem {
    std::mutex mutex;
    MacInfo info;
    OtaStatus ota;
    DiagnosticsReport report;
    // When each refresh began reading the Mac.
    std::vector<std::chrono::steady_clock::time_point> mac_info_started;

    std::size_t refreshes() {
        std::lock_guard lock(mutex);
        return mac_info_started.size();
    }

    void set_ota(const OtaStatus &value) {
        std::lock_guard lock(mutex);
        ota = value;
    }
    void set_info(const MacInfo &value) {
        std::lock_guard lock(mutex);
        info = value;
    }
    void set_report(const DiagnosticsReport &value) {
        std::lock_guard lock(mutex);
        report = value;
    }
};

inline const QString MAC_INFO_CMD = QStringLiteral("probe mac-info");
inline const QString OTA_STATUS_CMD = QStringLiteral("probe ota-status");
inline const QString DIAGNOSTICS_CMD = QStringLiteral("probe diagnostics");

inline Probes prepared_probes(std::shared_ptr<PreparedSystem> system) {
    Probes probes;
    probes.mac_info = [system](CommandRunner &runner, const QString &,
                               const std::optional<MacInfo> &) {
        {
            std::lock_guard lock(system->mutex);
            system->mac_info_started.push_back(std::chrono::steady_clock::now());
        }
        runner.run(MAC_INFO_CMD);
        std::lock_guard lock(system->mutex);
        return system->info;
    };
    probes.ota_status = [system](CommandRunner &runner, const QString &) {
        runner.run(OTA_STATUS_CMD);
        std::lock_guard lock(system->mutex);
        return system->ota;
    };
    probes.diagnostics = [system](CommandRunner &runner, const QString &, const QString &) {
        runner.run(DIAGNOSTICS_CMD);
        std::lock_guard lock(system->mutex);
        return system->report;
    };
    return probes;
}

inline MacInfo intel_t2_mac() {
    MacInfo info;
    info.macos_ver = QStringLiteral("14.6.1");
    info.build = QStringLiteral("23G93");
    info.product = QStringLiteral("macOS");
    info.model = QStringLiteral("MacBookPro16,1");
    info.model_name = QStringLiteral("MacBook Pro");
    info.cpu = QStringLiteral("Intel(R) Core(TM) i7-9750H CPU @ 2.60GHz");
    info.ram = QStringLiteral("16 GB");
    info.serial = QStringLiteral("C02ABCDEFGH");
    info.has_t2 = true;
    info.disk_total = QStringLiteral("500Gi");
    info.disk_used = QStringLiteral("210Gi");
    info.disk_avail = QStringLiteral("280Gi");
    info.uuid = QStringLiteral("12345678-ABCD-1234-ABCD-1234567890AB");
    return info;
}

inline MacInfo apple_silicon_mac() {
    MacInfo info;
    info.macos_ver = QStringLiteral("15.1");
    info.build = QStringLiteral("24B83");
    info.product = QStringLiteral("macOS");
    info.model = QStringLiteral("Mac14,2");
    info.model_name = QStringLiteral("MacBook Air");
    info.cpu = QStringLiteral("Apple M2");
    info.ram = QStringLiteral("8 GB");
    info.serial = QStringLiteral("FVFXK2ABCD12");
    info.apple_silicon = true;
    info.disk_total = QStringLiteral("228Gi");
    info.disk_used = QStringLiteral("11Gi");
    info.disk_avail = QStringLiteral("141Gi");
    info.uuid = QStringLiteral("8A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    return info;
}

inline OtaStatus ota_status(bool hosts_blocked, bool mesu_reachable, int domains = 32,
                            const QString &daemon_state = QStringLiteral("disabled"),
                            const QString &auto_check = QStringLiteral("0")) {
    OtaStatus ota;
    ota.hosts_blocked = hosts_blocked;
    ota.hosts_section = hosts_blocked ? HostsSection::Current : HostsSection::None;
    for (int i = 0; i < domains; ++i)
        ota.blocked_domains.append(QStringLiteral("host%1.example").arg(i));
    ota.daemons = {{QStringLiteral("com.apple.softwareupdated"), daemon_state},
                   {QStringLiteral("com.apple.mobileassetd"), daemon_state}};
    ota.prefs = {{QStringLiteral("AutomaticCheckEnabled"), auto_check}};
    ota.mesu_reachable = mesu_reachable;
    return ota;
}

// One window with its controller, a gated runner and answering dialogs;
// its widgets are reached by name (button("btn_block"), value("MODEL")).
struct AppFixture : WindowView {
    std::shared_ptr<GatedRunner> runner = std::make_shared<GatedRunner>();
    // Null: the toolkit's real message boxes.
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<PreparedSystem> system = std::make_shared<PreparedSystem>();
    std::unique_ptr<MainWindow> window;
    // Owned by the window; gone with it.
    QPointer<WindowController> controller;
    // Where Hold Major Upgrades saves its profile; none unless a test says.
    QString downloads_dir;
    // What Help opens; nothing unless a test says.
    QString manual_path;
    QString change_log_path = QStringLiteral("/nonexistent/Stillwick.log");

    void start() {
        window = std::make_unique<MainWindow>();
        window_ = window.get();
        AppSetup setup;
        setup.runner = runner;
        setup.probes = prepared_probes(system);
        setup.clock = [] { return QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)); };
        setup.uid = 501;
        setup.os_version = QStringLiteral("14.6.1");
        setup.hosts_path = QStringLiteral("/nonexistent/hosts");
        setup.backup_path = QStringLiteral("/nonexistent/hosts.backup");
        setup.dialogs = dialogs;
        setup.downloads_dir = downloads_dir;
        setup.manual_path = manual_path;
        setup.change_log_path = change_log_path;
        controller = new WindowController(window.get(), std::move(setup));
        window->show();
    }

    // The controller joins its workers: a held command is let go first.
    ~AppFixture() {
        runner->open_gates();
        delete controller.data();
        window.reset();
    }
};

} // namespace stillwick::testing
