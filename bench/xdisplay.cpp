#include "xdisplay.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

using namespace std::chrono_literals;

std::string windowOn(const std::string& line)
{
    // The second line of an event names the parent or event window first, then the window itself.
    const auto at = line.find(", window ");
    if (at == std::string::npos)
        return {};
    const auto start = at + 9;
    return line.substr(start, line.find(',', start) - start);
}

} // namespace

Xvfb::Xvfb()
{
    Pipe displayNumber;
    m_pid = spawn({{"Xvfb", "-displayfd", std::to_string(displayNumber.write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"},
                   {},
                   -1,
                   displayNumber.write});
    displayNumber.closeWrite();
    LineReader reader(displayNumber.read);
    const auto line = reader.next(Clock::now() + 20s);
    if (!line || line->empty())
        throw Failure("Xvfb did not start (is the xvfb package installed?)");
    m_display = ":" + *line;
}

Xvfb::~Xvfb()
{
    endChild(m_pid);
}

RootWatcher::RootWatcher(const std::string& display)
{
    m_pid = spawn({{"stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"},
                   {},
                   m_events.write});
    m_events.closeWrite();
}

RootWatcher::~RootWatcher()
{
    endChild(m_pid);
}

std::optional<WindowEvent> RootWatcher::next(Clock::time_point deadline)
{
    while (auto line = m_reader.next(deadline)) {
        if (!line->empty() && line->front() != ' ') {
            m_kind = line->substr(0, line->find(' '));
            continue;
        }
        if (auto event = interpret(*line))
            return event;
    }
    if (m_reader.atEnd())
        throw Failure("xev ended (is the x11-utils package installed?)");
    return std::nullopt;
}

void RootWatcher::drainUntilQuiet()
{
    while (next(Clock::now() + 300ms)) {
    }
}

std::optional<WindowEvent> RootWatcher::interpret(const std::string& line)
{
    const std::string window = windowOn(line);
    if (window.empty())
        return std::nullopt;
    if (m_kind == "CreateNotify" || m_kind == "ConfigureNotify") {
        const auto size = line.find("width ");
        Geometry geometry;
        if (size != std::string::npos &&
            std::sscanf(line.c_str() + size, "width %d, height %d", &geometry.width, &geometry.height) == 2)
            m_geometry.emplace_back(window, geometry);
        return std::nullopt;
    }
    if (m_kind == "MapNotify" && line.find("override NO") != std::string::npos) {
        const Geometry geometry = geometryOf(window);
        return WindowEvent{WindowEvent::Mapped, window, geometry.width, geometry.height, Clock::now()};
    }
    if (m_kind == "DestroyNotify") {
        std::erase_if(m_geometry, [&window](const auto& entry) { return entry.first == window; });
        return WindowEvent{WindowEvent::Destroyed, window, 0, 0, Clock::now()};
    }
    return std::nullopt;
}

RootWatcher::Geometry RootWatcher::geometryOf(const std::string& window) const
{
    const auto entry = std::find_if(m_geometry.rbegin(), m_geometry.rend(),
                                    [&window](const auto& e) { return e.first == window; });
    return entry == m_geometry.rend() ? Geometry{} : entry->second;
}

} // namespace bench
