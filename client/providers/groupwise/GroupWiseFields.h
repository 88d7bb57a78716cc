#pragma once

#include "contacts/Contact.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <utility>

// How the fields of a groupware address-book entry become TContact fields:
// first by the field's identifier (a MAPI property tag), and for an
// identifier the table does not know, by the field's name in the
// groupware's interface language. The groupware names its fields in its own
// language, whatever language Pagora runs in, so every name here is
// translated into that language, one lookup at a time.
class TGroupWiseFieldMap
{
public:
    using TField = QString TContact::*;

    // Translates the field names into `language` ("en", "de", "fr").
    explicit TGroupWiseFieldMap(const QString &language);

    // The contact field for the identifier alone; null when the table does
    // not know it.
    static TField FieldByID(qint32 id);
    // The contact field for a field name the identifier table does not
    // cover (ASCII letter case ignored); null when no name matches either,
    // and the field is then ignored.
    TField FieldByName(const QString &name) const;

    // The names of the given-name, surname and e-mail address fields in
    // `language`: what the search filters are built with.
    static QString FirstNameFieldName(const QString &language);
    static QString LastNameFieldName(const QString &language);
    static QString EMailFieldName(const QString &language);

private:
    // The translated names upper-cased (ASCII letters only), in table order.
    QList<std::pair<QString, TField>> fNames;
};
