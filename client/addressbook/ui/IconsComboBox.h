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

    // The images of the address book types: 1 and 2 their own, others none.
    static QList<QIcon> BookTypeImages();
    static int BookTypeImage(int bookType) { return bookType == 1 || bookType == 2 ? bookType : -1; }

private:
    QList<QIcon> fImageList;
};
