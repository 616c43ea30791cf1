#include "ui/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

} // namespace

DisplayProbe ProbeDisplay()
{
    DisplayProbe probe;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("xcb"))) {
        probe.usable = true; // an explicit choice, such as the offscreen platform
        return probe;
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

double ChooseScaleFactor(int availableWidth, int availableHeight, const std::optional<std::string> &override)
{
    if (override) {
        const double wanted = num::TextToNumber(*override);
        if (std::isfinite(wanted) && wanted >= 0.5 && wanted <= 8)
            return wanted;
    }
    if (availableWidth <= 0 || availableHeight <= 0)
        return 1.0;
    const double factor = std::min(availableWidth / 1024.0, availableHeight / 768.0);
    return factor > 1.0 ? factor : 1.0;
}

void PrepareScaling(const DisplayProbe &display)
{
    std::optional<std::string> override;
    if (!qEnvironmentVariableIsEmpty("ORVELANE_SCALE"))
        override = qEnvironmentVariable("ORVELANE_SCALE").toStdString();
    else if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return; // the user's own choice
    const double factor = ChooseScaleFactor(display.availableWidth, display.availableHeight, override);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

} // namespace ui
