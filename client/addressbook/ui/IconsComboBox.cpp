#include "addressbook/ui/IconsComboBox.h"

#include <QApplication>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

TIconsComboBox::TIconsComboBox(QWidget *owner) : QComboBox(owner) {}

void TIconsComboBox::AddItem(const QString &text, int imageIndex)
{
    const bool shown = imageIndex > 0 && imageIndex < fImageList.size();
    // An empty icon still reserves the image's width, so the texts line up.
    addItem(shown ? fImageList.at(imageIndex) : QIcon(), text, imageIndex);
}

int TIconsComboBox::ImageIndex(int item) const
{
    const QVariant data = itemData(item);
    return data.isValid() ? data.toInt() : -1;
}

QList<QIcon> TIconsComboBox::BookTypeImages()
{
    const QStyle *style = QApplication::style();
    return {QIcon(), QIcon::fromTheme(u"x-office-address-book"_s, style->standardIcon(QStyle::SP_DirIcon)),
            QIcon::fromTheme(u"system-users"_s, style->standardIcon(QStyle::SP_DriveNetIcon))};
}
