#pragma once

#include "report/reportoutput.h"

#include <memory>

class TPictureCanvas;
class TPreviewList;

// A preview run's output: every sheet a page picture at the screen's resolution, appended to the page list,
// with the sheet's edge and a shadow along its bottom and right sides. The pictures stay in the list, also
// those of a cancelled or failed run; the report composes one exemplar whatever the copies.
class TPreviewOutput : public TPagedOutput
{
public:
    explicit TPreviewOutput(TPreviewList &pages);
    ~TPreviewOutput() override;

    QString StatusText() const override;
    TDrawingSurface &BeginSheet(const TTrvDocument &document) override;
    void EndSheet() override;
    void Finish(TTrvReport &report, bool cancelled) override;
    void Abort() noexcept override;

private:
    TPreviewList &m_pages;
    std::unique_ptr<TPictureCanvas> m_canvas;
};
