#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A trusted extra bundle through PAGORA_CA_FILE for the length of one test
// (an empty file name: none); the variable is put back afterwards.
class ExtraCaFile
{
public:
    explicit ExtraCaFile(const QString &file)
        : fHad(qEnvironmentVariableIsSet("PAGORA_CA_FILE")), fOld(qgetenv("PAGORA_CA_FILE"))
    {
        if (file.isEmpty())
            qunsetenv("PAGORA_CA_FILE");
        else
            qputenv("PAGORA_CA_FILE", file.toLocal8Bit());
    }
    ~ExtraCaFile()
    {
        if (fHad)
            qputenv("PAGORA_CA_FILE", fOld);
        else
            qunsetenv("PAGORA_CA_FILE");
    }
    ExtraCaFile(const ExtraCaFile &) = delete;
    ExtraCaFile &operator=(const ExtraCaFile &) = delete;

private:
    bool fHad;
    QByteArray fOld;
};
