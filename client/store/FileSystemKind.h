#pragma once

#include <QString>

#include <cstdint>

// What kind of file system holds a file, as far as the local store cares:
// SQLite's write-ahead log keeps its index in shared memory, which other
// machines using the same network file system cannot see.
class TFileSystemKind
{
public:
    // True when the folder holding `path` (the file itself when it exists)
    // is on a network or cluster file system, or on a FUSE one, which may be
    // either; false when it is local or cannot be asked.
    static bool IsNetwork(const QString &path);
    // The same for a file system type number as statfs() gives it.
    static bool IsNetworkType(std::int64_t type);
};
