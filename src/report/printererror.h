#pragma once

#include <QString>

#include <stdexcept>

// A failure of a printer or a print job; the message says what failed.
class ETrvPrinterError : public std::runtime_error
{
public:
    explicit ETrvPrinterError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
