/*
 * Sends one service request as a mail to the gateway and reports the outcome to the user. The
 * gateway address is checked first; then the window is disabled under a busy cursor while a local
 * event loop waits for the session's operation to finish. The operation's success and failure
 * signals fill local flags, which decide the closing message.
 */
#include "gateway/ui/ServiceRequestSending.h"

#include "common/ui/MessageBox.h"
#include "common/ui/WaitCursor.h"
#include "gateway/ServiceRequestChecks.h"
#include "session/ProviderSession.h"

#include <QEventLoop>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

bool SendServiceRequest(QWidget *window, TProviderSession &session, const QString &subject, const QString &body,
                        const QString &accepted, const QString &refused)
{
    QString gateway;
    // The check fills `gateway` and returns a non-empty text when the address cannot be used.
    if (const QString problem = ServiceRequestChecks::Gateway(gateway); !problem.isEmpty()) {
        TMessageBox::Warning(window, problem);
        return false;
    }
    bool sent = false;
    QString reason;
    {
        TWaitCursor waitCursor;
        // A disabled window cannot start a second send while the local loop keeps the interface
        // painting.
        window->setEnabled(false);
        TProviderOperation *operation = session.SendEmail(subject, body, gateway);
        QObject::connect(operation, &TProviderOperation::Succeeded, operation,
                         [&sent, operation] { sent = operation->Result<bool>(); });
        QObject::connect(operation, &TProviderOperation::Failed, operation,
                         [&reason](const QString &error) { reason = error; });
        QEventLoop loop;
        QObject::connect(operation, &TProviderOperation::Finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Leaving this scope drops the busy cursor before any message box is shown.
        window->setEnabled(true);
    }
    if (sent) {
        TMessageBox::Information(window, accepted);
        return true;
    }
    // The provider's reason, when there is one, goes on its own line below `refused`.
    TMessageBox::Error(window, reason.isEmpty() ? refused : refused + u"\r\n"_s + reason);
    return false;
}
