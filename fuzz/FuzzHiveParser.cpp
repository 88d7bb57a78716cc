// The settings hive parser on any file content: never crashes, and what it
// reads survives being written and read again.
#include "FuzzInput.h"

#include "registry/FileRegistryHive.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString root = QStringLiteral("HKEY_CURRENT_USER");
    const FileRegistryHive::Contents read = FileRegistryHive::Parse(FuzzInput(data, size).Bytes(), root);
    if (!read.valid)
        return 0;
    const FileRegistryHive::Contents again = FileRegistryHive::Parse(FileRegistryHive::Serialize(read, root), root);
    if (!again.valid || again.keys.size() != read.keys.size())
        std::abort();
    for (qsizetype k = 0; k < read.keys.size(); ++k) {
        const auto &a = read.keys[k];
        const auto &b = again.keys[k];
        if (a.path != b.path || a.values.size() != b.values.size())
            std::abort();
        for (qsizetype v = 0; v < a.values.size(); ++v) {
            // A value read from a file may hold what the file form escapes.
            if (a.values[v].name != b.values[v].name || a.values[v].text != b.values[v].text)
                std::abort();
        }
    }
    return 0;
}
