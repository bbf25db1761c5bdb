#pragma once

#include <QString>

class TDrawingSurface;

// What a printer run needs of a printer: copies, the job and its pages, and the canvas of the current
// page. The system's printers provide one; tests use a recording one.
class ITrvPrintJob
{
public:
    virtual ~ITrvPrintJob() = default;

    // Whether the device makes copies itself; then SetCopies sets the job's copy count.
    virtual bool CanCopy() const = 0;
    virtual void SetCopies(int copies) = 0;
    virtual void SetTitle(const QString &title) = 0;
    // Set before the job begins.
    virtual void SetLandscape(bool landscape) = 0;
    // Begins the job with its first page.
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Discards the running job: nothing of it is printed.
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    // The canvas of the current page, valid while the job runs.
    virtual TDrawingSurface &Canvas() = 0;
};
