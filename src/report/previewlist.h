#pragma once

#include <QPicture>

#include <memory>
#include <vector>

// The page pictures of a preview run, one per sheet in page order. The list owns its pictures: clearing
// it, or destroying it, frees them. The preview window shows and prints from it without changing it.
class TPreviewList
{
public:
    TPreviewList() = default;
    TPreviewList(const TPreviewList &) = delete;
    TPreviewList &operator=(const TPreviewList &) = delete;

    int Count() const { return int(m_pages.size()); }
    bool IsEmpty() const { return m_pages.empty(); }
    // Page i (0-based); i must lie within 0 .. Count() - 1.
    QPicture &Page(int i);
    const QPicture &Page(int i) const;

    // Appends a new empty picture and returns it; the list keeps it.
    QPicture &Append();
    void Clear() { m_pages.clear(); }

private:
    std::vector<std::unique_ptr<QPicture>> m_pages;
};
