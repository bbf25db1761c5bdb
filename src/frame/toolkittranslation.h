#pragma once

#include <QLocale>

// The toolkit's own texts (the file dialogs, the buttons of message boxes, the key names of shortcuts such
// as "Strg+P") in the language of the interface: one translator of the process, replaced at every call.
// English, or a language the toolkit has no translation for, leaves its built-in English texts.
// Answers whether a translation is in use.
bool UseToolkitTranslation(const QLocale &interfaceLocale);
