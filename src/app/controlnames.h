#pragma once

class QWidget;

// Gives every control of the form that takes the keyboard focus and has no accessible name yet the name
// a screen reader reads: the text of the label whose buddy it is, or its own caption (a button), without
// the accelerator mark, the trailing colon or the dots of a caption that opens a dialog.
void NameControlsForScreenReaders(QWidget *form);
