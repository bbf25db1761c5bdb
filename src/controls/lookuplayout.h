#pragma once

// The size of a lookup popup, in pixels, from the widest text (title or entry), the number of entries and
// the screen height. Rows are 13 pixels; the list is at most 80 % of the screen high, cut to whole rows,
// and then gets 20 pixels more width for its scroll bar. Multiple choice adds 20 pixels for check boxes.
struct TLookupListSize {
    int listHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool scrolls = false;
};

inline constexpr int LookupRowHeight = 13;
inline constexpr int LookupTitleHeight = 17;

TLookupListSize LookupListSize(int widestText, int entryCount, bool multiSel, bool titleShown, int screenHeight);
