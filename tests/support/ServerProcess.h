#pragma once

#include <QProcess>

// Ends a test server started by a fixture: asks first, then kills.
inline void StopServerProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
