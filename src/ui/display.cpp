#include "ui/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <QLibraryInfo>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "ui/numbers.h"

namespace ui {
namespace {

// The available area of the X screen: the window manager's work area when it publishes one, else
// the whole screen.
void ReadArea(xcb_connection_t *connection, int screenNumber, DisplayProbe &probe)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return;
    const xcb_screen_t *screen = it.data;
    probe.availableWidth = screen->width_in_pixels;
    probe.availableHeight = screen->height_in_pixels;

    const char name[] = "_NET_WORKAREA";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_property_reply_t *area = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        if (area) {
            if (area->format == 32 && xcb_get_property_value_length(area) >= 16) {
                const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(area));
                if (v[2] > 0 && v[3] > 0) {
                    probe.availableWidth = static_cast<int>(v[2]);
                    probe.availableHeight = static_cast<int>(v[3]);
                }
            }
            std::free(area);
        }
    }
    std::free(atom);
}

// Whether a Wayland server answers on the socket the environment names.
bool WaylandAnswers()
{
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (!name.startsWith(QLatin1Char('/'))) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        name = runtime + QLatin1Char('/') + name;
    }
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

bool WaylandPluginInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// The folders Qt looks for platform plugins in: its own, and those the environment adds.
QStringList PlatformPluginFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    for (const QString &root : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << root + QStringLiteral("/platforms");
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    return folders;
}

// Whether a platform plugin answers to `name`, read from the plugins' descriptions without loading
// them. Qt aborts with an English message on a name none answers to ("foo").
bool PlatformPluginInstalled(const QString &name)
{
    for (const QString &folder : PlatformPluginFolders()) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QJsonArray keys = QPluginLoader(dir.filePath(file))
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys)
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

// The platforms Qt is asked for, in the order it tries them ("wayland;xcb"), without their options.
QStringList RequestedPlatforms()
{
    QStringList names;
    for (const QString &entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

} // namespace

DisplayProbe ProbeDisplay()
{
    DisplayProbe probe;
    // Each platform asked for in turn, as Qt tries them: one that cannot start here (a Wayland
    // without its server or plugin, a name no plugin answers to) is passed over for the next, and
    // the X display is probed when none is left. An explicit choice Qt can start, such as the
    // offscreen platform, is trusted as usable, with no size.
    for (const QString &requested : RequestedPlatforms()) {
        if (requested.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0)
            break;
        if (requested.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive)) {
            if (WaylandAnswers() && WaylandPluginInstalled()) {
                probe.usable = true;
                return probe;
            }
        } else if (PlatformPluginInstalled(requested)) {
            probe.usable = true;
            return probe;
        }
        probe.fallBackToX = true;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return probe;
    // A real connection, not a look at the socket file: a stale socket, an unreachable host or a
    // malformed name all fail here.
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (connection && !xcb_connection_has_error(connection)) {
        probe.usable = true;
        ReadArea(connection, screenNumber, probe);
    }
    if (connection)
        xcb_disconnect(connection);
    return probe;
}

ScaleChoice ChooseScale(int availableWidth, int availableHeight, const std::optional<std::string> &override)
{
    const bool sizeKnown = availableWidth > 0 && availableHeight > 0;
    const double fitting = sizeKnown ? std::max(1.0, std::min(availableWidth / 1024.0, availableHeight / 768.0)) : 1.0;
    if (override) {
        const double wanted = num::TextToNumber(*override);
        if (std::isfinite(wanted) && wanted > 0 && wanted < kSmallestScale)
            return {kSmallestScale, false, true, wanted};
        if (std::isfinite(wanted) && wanted >= kSmallestScale && wanted <= 8) {
            if (sizeKnown && wanted > fitting)
                return {fitting, true, false, wanted};
            return {wanted, false, false, wanted};
        }
    }
    return {fitting, false, false, 0};
}

double ChooseScaleFactor(int availableWidth, int availableHeight, const std::optional<std::string> &override)
{
    return ChooseScale(availableWidth, availableHeight, override).factor;
}

void PrepareScaling(const DisplayProbe &display)
{
    std::optional<std::string> override;
    if (!qEnvironmentVariableIsEmpty("ORVELANE_SCALE"))
        override = qEnvironmentVariable("ORVELANE_SCALE").toStdString();
    else if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return; // the user's own choice
    const ScaleChoice choice = ChooseScale(display.availableWidth, display.availableHeight, override);
    const double factor = choice.factor;
    const std::string asked = "Orvelane : le facteur d'échelle demandé par ORVELANE_SCALE";
    const std::string used = " ; le facteur " + num::NumberToLocalText(factor) + " est utilisé.\n";
    if (choice.lowered) {
        const std::string message = asked + " ne laisse pas la fenêtre tenir sur l'écran (" +
                                    num::NumberToLocalText(double(display.availableWidth)) + " × " +
                                    num::NumberToLocalText(double(display.availableHeight)) + ")" + used;
        std::fputs(message.c_str(), stderr);
    }
    if (choice.raised) {
        const std::string message = asked + " (" + num::NumberToLocalText(choice.asked) + ") est plus petit que " +
                                    num::NumberToLocalText(kSmallestScale) +
                                    ", le plus petit avec lequel les fenêtres se dessinent entières" + used;
        std::fputs(message.c_str(), stderr);
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

} // namespace ui
