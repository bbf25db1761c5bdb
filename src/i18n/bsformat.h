#pragma once

#include <QString>
#include <QVariantList>

// Fills a text of the program (a catalogue text, perhaps translated) with arguments, in the manner of the
// base library's format strings (BSFormat), but never fails: a faulty translation shows its placeholder
// instead of ending the program. The format strings:
// "%" [index ":"] ["-"] [width] ["." precision] type, where type is d (integer), u (unsigned), x
// (hexadecimal), s (text), f (fixed), e (scientific), g (general) or n (fixed with thousands
// separators); "%%" is a percent sign. Arguments are taken in order (an index sets the position). A
// placeholder without a matching argument, or of another type, stays as it is.
QString BSFormatText(const QString &format, const QVariantList &args);
