#pragma once

#include "automation/TypeLibrary.h"

// The add-in's type library: its interfaces with their dispatch identifiers
// and its one creatable class, the server.
const TTypeLibrary &PagoraTypeLibrary();
const TTypeClass &ServerClass();
