/*
 * GoogleTest finds these overloads by argument-dependent lookup, as Qt's types live in the global
 * namespace, so they must stay there too.
 */
#ifndef QUARIX_TESTS_APP_NETWORKPRINTERS_H
#define QUARIX_TESTS_APP_NETWORKPRINTERS_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts, page lists and query items in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}

// The texts stand without quotes: "1" and "2-3" print as [1, 2-3].
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '[' << texts.join(", ").toStdString() << ']';
}

inline void PrintTo(const QList<QPair<QString, QString>>& items, std::ostream* os)
{
    // The leading line break puts each pair on its own line; an empty list prints nothing.
    for (const auto& item : items)
        *os << "\n  " << item.first.toStdString() << '=' << item.second.toStdString();
}

#endif
