#pragma once

#include "addressbook/SelectedPhones.h"

#include <QStringList>

class QAbstractItemView;
class QWidget;
class TContactFilterModel;

// The numbers of every contact selected in `view` (rows of `contacts`), in
// the list's order, each with the contact's name: a contact with one number
// gives it, one with several asks which through the phone choice over
// `owner`. Cancel there ends the choosing; what was chosen so far is kept.
// Contacts without a number are named in `withoutNumbers`; `selected` is
// how many rows were selected.
struct TSelectedContactPhones
{
    TPhonePairs Pairs;
    QStringList WithoutNumbers;
    qsizetype Selected = 0;

    static TSelectedContactPhones Choose(QWidget *owner, const QAbstractItemView &view,
                                         const TContactFilterModel &contacts);
    // The hint for the contacts without a number; empty when there are none.
    QString WithoutNumbersHint() const;
};
