// A Qt generic plugin, loaded into any Qt program through QT_QPA_GENERIC_PLUGINS,
// that notes when the window titled $ZAWAMORI_PROBE_TITLE is first on the
// screen and painted: the milliseconds since $ZAWAMORI_PROBE_T0 (the starter's
// clock just before exec, in seconds) and the peak memory so far (VmHWM, kB),
// appended as one line to $ZAWAMORI_PROBE_OUT. Then the program ends at once.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class StartupProbe : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (done_ || event->type() != QEvent::Expose)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || window->title() != title_)
            return false;
        done_ = true;
        // Measured once the exposure has been handled, so the first paint counts.
        QTimer::singleShot(0, this, [] { report(); });
        return false;
    }

private:
    static void report()
    {
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        const double started = qEnvironmentVariable("ZAWAMORI_PROBE_T0").toDouble();
        if (FILE *out = std::fopen(qgetenv("ZAWAMORI_PROBE_OUT").constData(), "a")) {
            std::fprintf(out, "%.2f %ld\n", (now - started) * 1000.0, peakMemoryKb());
            std::fclose(out);
        }
        _exit(0);
    }

    QString title_ = qEnvironmentVariable("ZAWAMORI_PROBE_TITLE");
    bool done_ = false;
};

} // namespace

class StartupProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup_probe.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        auto *probe = new StartupProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "StartupProbe.moc"
