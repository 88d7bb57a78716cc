#pragma once

#include <QComboBox>
#include <QIcon>
#include <QList>
#include <QString>

// A drop-down list whose items carry an image index into ImageList. Index 0
// and any index outside the list show no image; the text keeps its place
// either way.
class TIconsComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TIconsComboBox(QWidget *owner = nullptr);

    void SetImageList(const QList<QIcon> &images) { fImageList = images; }
    const QList<QIcon> &ImageList() const { return fImageList; }

    void AddItem(const QString &text, int imageIndex);
    int ImageIndex(int item) const;
    // A provider's book: shown by its caption, known by its fixed name (the
    // store, the AddressBooks setting and the provider use that one).
    void AddBook(const QString &name, int imageIndex);
    // The fixed name of a book entry; the text of any other entry.
    QString BookName(int item) const;
    // How a book's fixed name is shown: the directory in the user's language.
    static QString BookCaption(const QString &name);

    // The images of the address book types: 1 and 2 their own, others none.
    static QList<QIcon> BookTypeImages();
    static int BookTypeImage(int bookType) { return bookType == 1 || bookType == 2 ? bookType : -1; }
    // The image of the program's own (local) groups in the same list.
    static constexpr int GroupsImage = 3;

private:
    QList<QIcon> fImageList;
};
