#pragma once

class QWidget;
class TTrvDocument;
class TTrvPrinter;

// Runs the page setup dialog on the document, measured on the printer. "OK" keeps the changes in the
// settings file (SaveSettings); anything else restores the stored setup (LoadSettings), on the printer
// then selected. Answers whether the user chose "OK". htmlAllowed enables the HTML settings (reports that
// can write HTML).
bool EditPageSetup(TTrvDocument &document, TTrvPrinter &printer, bool htmlAllowed, QWidget *parent = nullptr);
