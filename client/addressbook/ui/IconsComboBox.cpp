/*
 * Implements a combo box whose items store an image index as their data. Address book entries also
 * store their fixed name under a second role. AddItem turns the index into an icon from the
 * current image list, so SetImageList must come before items are added. A later change to the list
 * leaves existing icons as they are. ImageIndex and BookName read the stored roles back.
 */
#include "addressbook/ui/IconsComboBox.h"

#include "common/Pagora.h"

#include <QApplication>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBookNameRole = Qt::UserRole + 1;

} // namespace

TIconsComboBox::TIconsComboBox(QWidget *owner) : QComboBox(owner) {}

void TIconsComboBox::AddItem(const QString &text, int imageIndex)
{
    // Index 0 and -1 both show no icon; for example, BookTypeImage gives -1 for a book of type 3.
    // The raw index is still stored as the item's data either way.
    const bool shown = imageIndex > 0 && imageIndex < fImageList.size();
    // An empty icon still reserves the image's width, so the texts line up.
    addItem(shown ? fImageList.at(imageIndex) : QIcon(), text, imageIndex);
}

void TIconsComboBox::AddBook(const QString &name, int imageIndex)
{
    AddItem(BookCaption(name), imageIndex);
    // The caption may be translated, so the fixed name is kept apart from the shown text. Entries
    // added through AddItem have no such data.
    setItemData(count() - 1, name, kBookNameRole);
}

QString TIconsComboBox::BookName(int item) const
{
    const QVariant name = itemData(item, kBookNameRole);
    return name.isValid() ? name.toString() : itemText(item);
}

QString TIconsComboBox::BookCaption(const QString &name)
{
    // The name Exchange's directory has in every book list.
    if (name == u"Global Address List"_s)
        return Pagora::tr("Global Address List");
    return name;
}

int TIconsComboBox::ImageIndex(int item) const
{
    const QVariant data = itemData(item);
    // -1 means the item carries no image index.
    return data.isValid() ? data.toInt() : -1;
}

QList<QIcon> TIconsComboBox::BookTypeImages()
{
    const QStyle *style = QApplication::style();
    return {QIcon(), QIcon::fromTheme(u"x-office-address-book"_s, style->standardIcon(QStyle::SP_DirIcon)),
            QIcon::fromTheme(u"system-users"_s, style->standardIcon(QStyle::SP_DriveNetIcon)),
            QIcon::fromTheme(u"user-group-properties"_s, style->standardIcon(QStyle::SP_DirHomeIcon))};
}
