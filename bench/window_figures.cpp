#include "command_runner.h"
#include "figures.h"
#include "main_window.h"
#include "probes.h"
#include "scripts.h"
#include "system_probes.h"
#include "window_controller.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace stillwick::bench {
namespace {

// Answers every probe command at once with what a Mac prints.
class InstantRunner final : public CommandRunner {
public:
    CommandResult run(const QString &cmd) override {
        static const std::pair<const char *, const char *> answers[] = {
            {"-buildVersion", "23F79\n"},
            {"-productName", "macOS\n"},
            {"hw.model", "MacBookPro16,1\n"},
            {"brand_string", "Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz\n"},
            {"hw.memsize", "17179869184\n"},
            {"SPHardwareDataType",
             "{\"SPHardwareDataType\" : [{\"machine_name\" : \"MacBook Pro\", "
             "\"serial_number\" : \"C02ZX0Q1MD6T\", "
             "\"platform_UUID\" : \"6F1B5C3A-2D4E-5F60-8A7B-9C0D1E2F3A4B\"}], "
             "\"SPiBridgeDataType\" : [{\"ibridge_model_name\" : \"Apple T2 Security Chip\"}]}\n"},
            {"df -h", "/dev/disk1s5s1  932Gi   15Gi  712Gi     3%  502k  4.3G    0%   /\n"},
            {"AutomaticCheckEnabled", "0\n"},
            {"ping", "PING mesu.apple.com (0.0.0.0): 56 data bytes\n"},
        };
        for (const auto &[key, out] : answers) {
            if (cmd.contains(QLatin1String(key)))
                return {0, QString::fromUtf8(out), {}};
        }
        return {113, {}, {}};
    }
    CommandResult run_as_root(const QString &) override { return {1, {}, {}}; }
};

// Notes the first frame the window paints: the first paint event of any of
// its widgets opens the frame (a window covered by its children gets none
// of its own), and the posted call runs once the whole tree is painted and
// flushed.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    bool painted() const { return painted_; }
    Clock::time_point at() const { return at_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    at_ = Clock::now();
                    painted_ = true;
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
    bool seen_ = false;
    bool painted_ = false;
    Clock::time_point at_;
};

long long peak_rss_kib() {
    struct rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
#ifdef __APPLE__
    return usage.ru_maxrss / 1024; // bytes there, KiB on Linux
#else
    return usage.ru_maxrss;
#endif
}

// Runs the event loop until `done` holds, looking every millisecond.
template <typename Done> void run_until(Done &&done) {
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            QApplication::quit();
    });
    poll.start();
    QApplication::exec();
}

struct WindowRun {
    double first_frame_ms = 0;
    double peak_rss_mib = 0;
};

WindowRun start_child(const char *kind, const std::string &hosts) {
    const auto start = Clock::now();
    const long long start_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    const CommandResult r =
        ProcessRunner::execute(QString::fromStdString(self_path()),
                               {QStringLiteral("--child"), QString::fromLatin1(kind),
                                QString::number(start_ns), QString::fromStdString(hosts)});
    long long frame_us = -1;
    long long rss_kib = -1;
    if (r.returncode != 0 ||
        std::sscanf(r.out.toStdString().c_str(), "first_frame_us=%lld peak_rss_kib=%lld", &frame_us,
                    &rss_kib) != 2)
        throw std::runtime_error(std::string("the ") + kind +
                                 " window did not start: " + r.err.toStdString());
    return {static_cast<double>(frame_us) / 1e3, static_cast<double>(rss_kib) / 1024.0};
}

} // namespace

int window_child(int argc, char **argv) {
    if (argc < 5)
        return 2;
    // "filled": the app on the real runner and the stand-in tools, timed
    // until its first refresh has been applied and painted.
    const bool filled = std::strcmp(argv[2], "filled") == 0;
    const bool full = filled || std::strcmp(argv[2], "app") == 0;
    const bool label = std::strcmp(argv[2], "label") == 0;
    const Clock::time_point start{std::chrono::nanoseconds(std::stoll(argv[3]))};
    const QString hosts = QString::fromLocal8Bit(argv[4]);

    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qt_argc = 1;
    char *qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    std::unique_ptr<QWidget> root;
    MainWindow *window = nullptr;
    if (full) {
        root = std::make_unique<MainWindow>();
        window = static_cast<MainWindow *>(root.get());
    } else {
        root = std::make_unique<QWidget>();
    }
    FirstFrame frame(root.get());
    if (full) {
        AppSetup setup;
        if (filled)
            setup.runner = std::make_shared<ProcessRunner>();
        else
            setup.runner = std::make_shared<InstantRunner>();
        setup.probes = system_probes();
        setup.clock = [] { return QDateTime::currentDateTime(); };
        setup.os_version = QStringLiteral("14.5");
        setup.hosts_path = hosts;
        setup.backup_path = hosts + QStringLiteral(".backup");
        new WindowController(window, std::move(setup));
    } else {
        root->setFixedSize(860, 600);
        if (label)
            new QLabel(QStringLiteral("System Information"), root.get());
    }
    root->show();
    run_until([&] { return frame.painted(); });
    double frame_us = std::chrono::duration<double, std::micro>(frame.at() - start).count();
    if (filled) {
        run_until([&] { return !window->busy(); });
        // The filled rows reach the screen with the next frame.
        root->repaint();
        frame_us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    // The app's memory counts once its first refresh has filled the window.
    if (window)
        run_until([&] { return !window->busy(); });
    std::printf("first_frame_us=%lld peak_rss_kib=%lld\n", static_cast<long long>(frame_us),
                peak_rss_kib());
    return 0;
}

std::vector<Figure> window_figures(const Effort &effort, const ScratchDir &scratch) {
    const std::string hosts = scratch.path() + "/hosts.window";
    {
        std::ofstream out(hosts);
        out << "127.0.0.1\tlocalhost\n"
            << build_hosts_block(QStringLiteral("2026-01-01 12:00:00"))
                   .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                   .toStdString()
            << "\n";
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // The three kinds start in turn, and which goes first rotates, so that
    // none always meets a warmer cache.
    const std::array<const char *, 4> kinds = {"bare", "label", "app", "filled"};
    std::array<std::vector<double>, 4> ms, mib;
    for (int i = 0; i < effort.window_runs; ++i) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            const size_t which = (k + i) % kinds.size();
            const WindowRun run = start_child(kinds[which], hosts);
            ms[which].push_back(run.first_frame_ms);
            mib[which].push_back(run.peak_rss_mib);
        }
    }
    const double bare_t = median(ms[0]);
    const double label_t = median(ms[1]);
    const double app_t = median(ms[2]);
    const double filled_t = median(ms[3]);
    const double bare_m = median(mib[0]);
    const double app_m = median(mib[2]);
    const double slowest_t = slowest_refresh_command(scratch, effort.window_runs) * 1e3;
    const double filled_floor = label_t + slowest_t;
    return {
        Figure{"Start-up to the window filled by the first refresh (stand-in tools)",
               format("%.1f ms", filled_t),
               format("%.1f ms (text window's first frame %.1f + slowest command %.1f)",
                      filled_floor, label_t, slowest_t),
               format("%.2f×", filled_t / filled_floor), "≤ 1.25×",
               filled_t / filled_floor <= 1.25},
        Figure{"Start-up to the first painted frame (offscreen, runner answers at once)",
               format("%.1f ms", app_t), format("%.1f ms (bare 860×600 QWidget)", bare_t),
               format("%.2f×", app_t / bare_t), "≤ 1.25×", app_t / bare_t <= 1.25},
        Figure{"Start-up against a window that shows text", format("%.1f ms", app_t),
               format("%.1f ms (860×600 QWidget holding one QLabel)", label_t),
               format("%.2f×", app_t / label_t), "— (see notes)", std::nullopt},
        Figure{"Memory: peak resident after the first refresh", format("%.1f MB", app_m),
               format("%.1f MB (bare 860×600 QWidget, first frame)", bare_m),
               format("+%.1f MB", app_m - bare_m), "≤ +8 MB", app_m - bare_m <= 8.0},
    };
}

} // namespace stillwick::bench
