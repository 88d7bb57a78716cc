#include "common/ui/HeaderWidths.h"

#include <QHeaderView>

void WidenToHeaderTexts(QHeaderView *header)
{
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        // The hint measures the caption with the header's font, margins and
        // sort indicator included.
        const int needed = header->sectionSizeHint(section);
        if (header->sectionSize(section) < needed)
            header->resizeSection(section, needed);
    }
}
