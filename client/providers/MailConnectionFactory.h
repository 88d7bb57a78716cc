#pragma once

#include "providers/MailConnection.h"

#include <QString>

// The connection of the given provider code (1..4); nullptr for any other
// code, in which case the caller shows UnknownConnectionTypeMessage() in an
// error box and starts no connect thread.
TMailConnectionPtr CreateMailConnection(int connectionType);
// The same for the ConnectionType setting as stored now.
TMailConnectionPtr CreateMailConnection();

// "Unknown connection type." CR LF "Please check settings or contact your
// system administrator.", translated.
QString UnknownConnectionTypeMessage();
