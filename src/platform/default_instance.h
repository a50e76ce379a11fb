// The default instance of a window class, as the original language kept one per form:
// created (loaded) on first use, reused, and forgotten when the window unloads itself.
#pragma once

#include <QPointer>

namespace platform {

template <class Window> class DefaultInstance {
  public:
    // The loaded window, loading it (hidden) when it is not loaded. The window is the
    // default instance before its Form_Load runs, so a use during the load (an event
    // pumped there) finds it instead of loading a second one. A window closed during its
    // own load is no longer the default instance, but the caller still gets it: it lives
    // until the caller is back in the event loop (its load defers the deletion).
    static Window &get() {
        if (Window *loaded = slot()) return *loaded;
        Window *window = new Window();
        slot() = window;
        window->Form_Load();
        return *window;
    }
    // The loaded window, or nullptr.
    static Window *loaded() { return slot().data(); }
    // Called by the window when it unloads: later uses load a fresh window. The widget
    // itself goes at the next turn of the event loop, since this may run in its handler.
    static void release(Window *window) {
        forget(window);
        if (window) window->deleteLater();
    }
    // Called by a window that unloads while one of its handlers still waits: later uses
    // load a fresh window, and the waiting handler deletes this one when it returns.
    static void forget(Window *window) {
        if (slot() == window) slot() = nullptr;
    }

  private:
    static QPointer<Window> &slot() {
        static QPointer<Window> window;
        return window;
    }
};

} // namespace platform
