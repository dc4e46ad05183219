#pragma once

#include "platform/filepath.h"

#include <functional>
#include <QObject>
#include <QTimer>

// A saved reading that a later start hands over can arrive at any moment. It is shown only once no
// modal message or dialog is open, so that it never takes a window away from under one, or from under
// the handler that waits for its answer. While it waits, a newer hand-over takes its place: only the
// last would stay on the screen anyway.
class HandedOverReading : public QObject
{
public:
    explicit HandedOverReading(std::function<void(const FilePath& path)> show);

    void receive(const FilePath& path);

private:
    void showWhenFree();

    std::function<void(const FilePath& path)> m_show;
    FilePath m_path;
    QTimer m_wait;
};
