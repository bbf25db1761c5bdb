#pragma once

class QWidget;
class TTrvPrinter;

// The printer properties dialog of the platform for the selected printer: paper, orientation and
// margins. Answers whether the user confirmed it; the orientation chosen becomes the printer's. Without a
// printer there is no dialog and the answer is false.
bool ShowPrinterProperties(TTrvPrinter &printer, QWidget *parent);
