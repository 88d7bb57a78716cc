#pragma once

#include "app/ui/CompositionControls.h"
#include "contacts/CsvContactsFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The composition window's "Save to csv..." and "Add from csv...": the
// recipients to and from a contacts file, with the file work on a worker
// while a wait window shows.
class TRecipientsCsvCommands : public QObject
{
    Q_OBJECT

public:
    TRecipientsCsvCommands(const TCompositionControls &controls, QObject *parent);

    void Exporttocsv1Click();
    void Importfromcsv1Click();

    // The steps after the dialogs; each reports to the user and returns
    // whether it succeeded.
    bool ExportTo(const QString &fileName);
    bool ImportFrom(const QString &fileName);

    // The recipient box's entries for contacts read from a file: "name<number>",
    // or the number alone.
    static QStringList Entries(const QList<TCsvContact> &contacts);

private:
    TCompositionControls fControls;
};
