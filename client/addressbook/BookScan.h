#pragma once

#include "addressbook/SelectedPhones.h"
#include "contacts/Contact.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class TDBConnection;
class TDialPlanManager;

// What the contacts of whole address books give when each contact is turned
// into its one best number by the book's phone-field priorities.
struct TBookScanResult
{
    TPhonePairs Pairs; // (number, display name) of every contact with a number
    int WithNumbers = 0;
    int WithoutNumbers = 0;
};

class TBookScan
{
public:
    TBookScan() = delete;

    // The text of the first field in `priorities` that holds a valid number,
    // as it stands; empty when none does. 0 ends the walk; "Phone", unknown
    // identifiers, empty fields and wrong numbers are passed over.
    static QString PickPhoneNumber(const TContact &contact, const QList<qint32> &priorities,
                                   const TDialPlanManager &dialPlan);
    // Every contact of one book with the priorities the store keeps for the
    // book and the contact's e-mail address; without a store, the default
    // priorities. Throws Exception when the dial plan holds an invalid pattern.
    static TBookScanResult Scan(const QString &bookName, const QList<TContact> &contacts, TDBConnection *store,
                                const TDialPlanManager &dialPlan);
};
