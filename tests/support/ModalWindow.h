#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Acts on a modal window of type Window once it is the active modal one
// (another modal window may come first); for tests that open modal windows.
template <typename Window> void WhenModalShows(std::function<void(Window *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(window);
        }
    });
    timer->start();
}
