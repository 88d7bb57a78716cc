#pragma once

#include <QString>

class QWidget;
class TProviderSession;

// Sends a service request to the gateway through the session while the
// window waits (disabled, busy cursor), then tells the user: `accepted` as
// information, or `refused` (with the provider's reason, if any) as an error.
// A gateway address that cannot be used is a warning and nothing is sent.
// True when the provider accepted the mail.
bool SendServiceRequest(QWidget *window, TProviderSession &session, const QString &subject, const QString &body,
                        const QString &accepted, const QString &refused);
