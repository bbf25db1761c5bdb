#pragma once

class QWidget;
class TTrvDocument;

// Runs the page setup dialog on the document. "OK" keeps the changes in the settings file
// (SaveSettings); anything else restores the stored setup (LoadSettings). Answers whether the user chose
// "OK". htmlAllowed enables the HTML settings (reports that can write HTML).
bool EditPageSetup(TTrvDocument &document, bool htmlAllowed, QWidget *parent = nullptr);
