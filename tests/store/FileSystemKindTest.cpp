/*
 * Checks how TFileSystemKind classifies filesystems. A table of filesystem type codes, each with
 * its expected answer, is run through IsNetworkType. Then a path inside a fresh temporary folder,
 * the folder itself and a path that does not exist must all be judged local by IsNetwork.
 */
#include "store/FileSystemKind.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(FileSystemKind, NetworkAndFuseTypesAreNetworkLocalOnesAreNot)
{
    // Each case carries a name, which is streamed into the failing EXPECT_EQ so the report says
    // which type failed.
    const struct
    {
        std::int64_t type;
        bool network;
        const char *name;
    } cases[] = {
        {0x6969, true, "NFS"},        {0xFF534D42, true, "CIFS"},  {0xFE534D42, true, "SMB2"},
        {0x517B, true, "SMB"},        {0x65735546, true, "FUSE"},  {0x01021997, true, "9P"},
        {0x00C36400, true, "Ceph"},   {0xEF53, false, "ext4"},     {0x9123683E, false, "Btrfs"},
        {0x58465342, false, "XFS"},   {0x01021994, false, "tmpfs"}, {0x794C7630, false, "overlayfs"},
        {0, false, "zero"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFileSystemKind::IsNetworkType(c.type), c.network) << c.name;
}

TEST(FileSystemKind, AFolderOfThisMachineIsLocalAndAMissingFileAsksItsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file "not-yet" is never created, so this checks a path whose own file does not exist
    // inside an existing local folder.
    EXPECT_FALSE(TFileSystemKind::IsNetwork(dir.filePath(u"not-yet"_s)));
    EXPECT_FALSE(TFileSystemKind::IsNetwork(dir.path()));
    // Nothing to ask: taken as local.
    EXPECT_FALSE(TFileSystemKind::IsNetwork(u"/no/such/folder/db"_s));
}
