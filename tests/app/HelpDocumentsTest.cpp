/*
 * Checks THelpDocuments on files made in a temporary application folder: DocumentPath looks in its
 * Docs folder and prefers Name_lang for the given language, compared regardless of case, falls
 * back to the plain name, never tries a copy for English, and gives an empty string for an empty
 * name. OpenProblem tells a missing file from a missing folder, and NoApplicationMessage names the
 * file's extension.
 */
#include "app/HelpDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(HelpDocuments, PrefersTheCopyInTheUsersLanguage)
{
    QTemporaryDir appDir;
    const QDir docs(appDir.filePath(u"Docs"_s));
    ASSERT_TRUE(docs.mkpath(u"."_s));
    // The files stay empty; the cases depend only on which names exist.
    for (const QString &name : {u"Guide.pdf"_s, u"Guide_de.pdf"_s, u"Manual.pdf"_s, u"Guide_en.pdf"_s}) {
        QFile file(docs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct
    {
        QString name;
        QString language;
        QString file;
    } cases[] = {
        {u"Guide.pdf"_s, u"de"_s, u"Guide_de.pdf"_s}, {u"Guide.pdf"_s, u"DE"_s, u"Guide_de.pdf"_s},
        {u"Guide.pdf"_s, u"fr"_s, u"Guide.pdf"_s}, // no French copy
        {u"Guide.pdf"_s, u"EN"_s, u"Guide.pdf"_s}, // English never tries a copy
        {u"Manual.pdf"_s, u"de"_s, u"Manual.pdf"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(THelpDocuments::DocumentPath(c.name, appDir.path(), c.language), docs.filePath(c.file))
            << c.name.toStdString() << " " << c.language.toStdString();
    EXPECT_EQ(THelpDocuments::DocumentPath(QString(), appDir.path(), u"de"_s), QString());
}

TEST(HelpDocuments, SaysWhyADocumentCannotBeOpened)
{
    QTemporaryDir appDir;
    const QDir docs(appDir.filePath(u"Docs"_s));
    ASSERT_TRUE(docs.mkpath(u"."_s));
    QFile file(docs.filePath(u"Guide.pdf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(THelpDocuments::OpenProblem(docs.filePath(u"Guide.pdf"_s)), QString());
    EXPECT_EQ(THelpDocuments::OpenProblem(docs.filePath(u"Manual.pdf"_s)), u"File not found."_s);
    // A directory counts as a missing file; a missing parent folder gives the other message.
    EXPECT_EQ(THelpDocuments::OpenProblem(docs.path()), u"File not found."_s);
    EXPECT_EQ(THelpDocuments::OpenProblem(appDir.filePath(u"Missing/Guide.pdf"_s)), u"Path not found."_s);
    EXPECT_EQ(THelpDocuments::NoApplicationMessage(docs.filePath(u"Guide.pdf"_s)),
              u"You have no application associated with extension \"pdf\"."_s);
}
