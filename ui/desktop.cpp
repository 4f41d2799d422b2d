// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/desktop.h"

#include "ui/toolkit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QOperatingSystemVersion>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <optional>
#endif

namespace rulvane {

#ifndef Q_OS_WASM
void endProgram(int status)
{
    QCoreApplication::exit(status);
}
#endif

void quietDesktopSlips()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
}

#ifdef Q_OS_WIN
void followDarkMode()
{
    if (QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11)
        return;
    const QString own = QApplication::style()->name();
    if (own.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) != 0)
        return;
    const auto follow = [own] {
        const bool dark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
        const QString wanted = dark ? QStringLiteral("Fusion") : own;
        if (QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(wanted);
    };
    follow();
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow);
}
#else
void followDarkMode() {}
#endif

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)

// Windows does all of these itself: a tool window has no taskbar button, a
// window is matched to its program by the program, the window the toolkit
// activates gets the keyboard, and every window has the system's title bar.
// A page has no taskbar and no launcher, the window the toolkit activates
// has the keys, and the toolkit draws every title bar itself.
void keepOffTaskbar(QWidget *) {}
void nameLauncher(QWidget *) {}
void giveKeyboardFocus(QWidget *) {}
bool windowSystemDrawsTitleBars()
{
    return true;
}

// Windows' readers and the browser's take each control's own name.
bool readersNameByLabels()
{
    return false;
}

bool toolkitCopiesMessages()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// Windows reads a letter key with Ctrl by its place itself; a browser
// tells the toolkit the letter a key typed, not its place.
bool isKeyOfLatinQ(const QKeyEvent *)
{
    return false;
}

// What can stop a windowed program on Windows is its platform plug-in,
// missing or damaged; the toolkit has said so in a message box of its own
// by then, with the right advice there: install the program again. A page
// always has its screen, the browser's window.
void tellNoDisplay() {}

#ifdef Q_OS_WASM
void endProgram(int status)
{
    QCoreApplication::exit(status);
    // Once out of the browser's event that asked for it: the run-time's end
    // is then no error in the page.
    static int ending = 0;
    ending = status;
    emscripten_async_call([](void *code) { emscripten_force_exit(*static_cast<int *>(code)); }, &ending, 0);
}
#endif

#else // X11 and Wayland

bool readersNameByLabels()
{
    return true;
}

bool toolkitCopiesMessages()
{
    return false;
}

bool isKeyOfLatinQ(const QKeyEvent *event)
{
    constexpr quint32 KeyQ = 16 + 8; // the kernel's KEY_Q, as xkb numbers keys
    return event->nativeScanCode() == KeyQ;
}

void tellNoDisplay()
{
    std::fputs("rulvane: no display could be opened. Start Rulvane from a desktop session, "
               "where DISPLAY or WAYLAND_DISPLAY names the display.\n",
               stderr);
}

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

// A client sets _NET_WM_STATE itself only before it maps the window; the
// toolkit keeps states it does not manage when it adds its own at show.
void keepOffTaskbar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t states[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
}

// On Wayland the toolkit gives the desktop file name as the app id; on X11
// before 6.8 it gives only WM_CLASS, so the window says it itself, as KDE
// reads it.
void nameLauncher(QWidget *window)
{
    if (RULVANE_TOOLKIT_NAMES_LAUNCHER_ON_X11)
        return;
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const QByteArray name = QGuiApplication::desktopFileName().toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        internAtom(connection, "_KDE_NET_WM_DESKTOP_FILE"), internAtom(connection, "UTF8_STRING"),
                        8, name.size(), name.constData());
    xcb_flush(connection);
}

void giveKeyboardFocus(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window->isVisible())
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
}

namespace {

// The Wayland client library, looked up only where it is asked for: on X11
// nothing calls it, and linking it would load it into every start. On
// Wayland the toolkit's platform plug-in has loaded it already. Its
// header's inline calls are not used: they would link it.
struct WaylandClient {
    wl_display *(*connect)(const char *);
    void (*disconnect)(wl_display *);
    int (*roundtrip)(wl_display *);
    wl_proxy *(*marshalFlags)(wl_proxy *, uint32_t, const wl_interface *, uint32_t, uint32_t, ...);
    int (*addListener)(wl_proxy *, void (**)(void), void *);
    void (*destroy)(wl_proxy *);
    uint32_t (*version)(wl_proxy *);
    const wl_interface *registry;
};

template<typename T>
bool lookUp(void *library, const char *name, T &to)
{
    to = reinterpret_cast<T>(dlsym(library, name));
    return to != nullptr;
}

std::optional<WaylandClient> waylandClient()
{
    // By its SONAME, as the build read it from the library.
    void *library = dlopen(RULVANE_WAYLAND_CLIENT, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    WaylandClient c{};
    if (lookUp(library, "wl_display_connect", c.connect) && lookUp(library, "wl_display_disconnect", c.disconnect)
        && lookUp(library, "wl_display_roundtrip", c.roundtrip)
        && lookUp(library, "wl_proxy_marshal_flags", c.marshalFlags)
        && lookUp(library, "wl_proxy_add_listener", c.addListener) && lookUp(library, "wl_proxy_destroy", c.destroy)
        && lookUp(library, "wl_proxy_get_version", c.version)
        && lookUp(library, "wl_registry_interface", c.registry))
        return c; // kept loaded: the toolkit's plug-in uses it all along
    dlclose(library);
    return std::nullopt;
}

// The toolkit does not say whether the compositor decorates; the registry
// does, in one round trip on a connection of our own.
bool compositorDecorates()
{
    const std::optional<WaylandClient> wl = waylandClient();
    wl_display *display = wl ? wl->connect(nullptr) : nullptr;
    if (!display)
        return true;
    bool decorates = false;
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    auto *proxy = reinterpret_cast<wl_proxy *>(display);
    wl_proxy *registry = wl->marshalFlags(proxy, WL_DISPLAY_GET_REGISTRY, wl->registry, wl->version(proxy), 0, nullptr);
    wl->addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener *>(&listener)),
                    &decorates);
    wl->roundtrip(display);
    wl->destroy(registry);
    wl->disconnect(display);
    return decorates;
}

} // namespace

bool windowSystemDrawsTitleBars()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    // Asked once: the compositor's globals do not come and go.
    static const bool draws = compositorDecorates();
    return draws;
}

#endif

} // namespace rulvane
