#pragma once

#include "base/Exception.h"

#include <QString>

#include <atomic>
#include <exception>

// Runs an operation of a provider whose failures mean the session broke
// (Gmail, Microsoft 365): an error clears `connected` and is raised again as
// the program's Exception with its message.
template <class F> auto RunClearingConnected(std::atomic<bool> &connected, F &&operation)
{
    try {
        return operation();
    } catch (const Exception &error) {
        connected = false;
        throw Exception(error.Message());
    } catch (const std::exception &error) {
        connected = false;
        throw Exception(QString::fromLocal8Bit(error.what()));
    }
}
