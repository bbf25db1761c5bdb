#include "controls/lookuplayout.h"

TLookupListSize LookupListSize(int widestText, int entryCount, bool multiSel, bool titleShown, int screenHeight)
{
    TLookupListSize size;
    int width = widestText;
    if (multiSel)
        width += 20;
    size.listHeight = entryCount * LookupRowHeight;
    // Compared in tenths so that 80 % of any height is exact: 768 pixels allow 614.4, that is 47 rows.
    if (size.listHeight * 10 > screenHeight * 8) {
        size.listHeight = (screenHeight * 8 / (10 * LookupRowHeight)) * LookupRowHeight;
        size.scrolls = true;
        width += 20;
    }
    size.clientHeight = size.listHeight + 2 + (titleShown ? LookupTitleHeight : 0);
    size.clientWidth = width + 8;
    return size;
}
