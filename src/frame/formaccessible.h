#pragma once

// How screen readers see the program's forms: a form that is a top-level window of its own, opened over no
// other window (the main window), is a frame, not a dialog; dialogs stay dialogs. Installed once by the
// form base.
void InstallFormAccessibility();
