#pragma once

// A private X server for the measured programs, and the top-level windows they map on it. The X events
// are watched through xev, so that the benchmark needs no X library to build.

#include "childprocess.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class Xvfb
{
public:
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

struct WindowEvent
{
    enum Kind
    {
        Mapped,
        Destroyed
    } kind;
    std::string window;
    int width = 0;
    int height = 0;
    Clock::time_point when;
};

// The substructure events of the root window: the top-level windows being created, resized, mapped
// and destroyed. With no window manager on the display, every top-level window is a child of the root.
class RootWatcher
{
public:
    explicit RootWatcher(const std::string& display);
    ~RootWatcher();
    RootWatcher(const RootWatcher&) = delete;
    RootWatcher& operator=(const RootWatcher&) = delete;

    // The next map of a top-level window or destruction of one, or nothing by the deadline.
    std::optional<WindowEvent> next(Clock::time_point deadline);
    // Takes every event until none has come for a while: an ended program's windows go before the next
    // program starts, so that no event of one is taken for the other's.
    void drainUntilQuiet();

private:
    struct Geometry
    {
        int width = 0;
        int height = 0;
    };

    std::optional<WindowEvent> interpret(const std::string& line);
    Geometry geometryOf(const std::string& window) const;

    Pipe m_events;
    LineReader m_reader{m_events.read};
    pid_t m_pid = -1;
    std::string m_kind;
    std::vector<std::pair<std::string, Geometry>> m_geometry;
};

} // namespace bench
