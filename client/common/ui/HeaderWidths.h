#pragma once

class QHeaderView;

// Widens every section of `header` that is narrower than its own caption
// needs, so that no translated column title is cut; wider sections stay.
void WidenToHeaderTexts(QHeaderView *header);
