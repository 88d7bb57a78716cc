#include "store/FileSystemKind.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

#include <sys/vfs.h>

bool TFileSystemKind::IsNetworkType(std::int64_t type)
{
    // From linux/magic.h and the file systems' own headers.
    static constexpr std::array<std::int64_t, 14> Network = {
        0x6969,     // NFS
        0x517B,     // SMB
        0xFF534D42, // CIFS
        0xFE534D42, // SMB2
        0x73757245, // Coda
        0x5346414F, // AFS
        0x6B414653, // kAFS
        0x01021997, // 9P
        0x564C,     // NCP
        0x00C36400, // Ceph
        0x0BD00BD0, // Lustre
        0x7461636F, // OCFS2
        0x01161970, // GFS2
        0x65735546, // FUSE (sshfs, GlusterFS, ...)
    };
    return std::find(Network.begin(), Network.end(), type) != Network.end();
}

bool TFileSystemKind::IsNetwork(const QString &path)
{
    const QFileInfo info(path);
    const QString probe = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    struct statfs result = {};
    if (::statfs(probe.toLocal8Bit().constData(), &result) != 0)
        return false;
    return IsNetworkType(static_cast<std::int64_t>(result.f_type));
}
