/*
 * Page access and appending for the preview's list of owned page pictures.
 */
#include "report/previewlist.h"

QPicture &TPreviewList::Page(int i)
{
    // at() throws std::out_of_range for any index outside the list. A negative i becomes a huge
    // size_t and is rejected the same way.
    return *m_pages.at(size_t(i));
}

const QPicture &TPreviewList::Page(int i) const
{
    return *m_pages.at(size_t(i));
}

QPicture &TPreviewList::Append()
{
    m_pages.push_back(std::make_unique<QPicture>());
    return *m_pages.back();
}
