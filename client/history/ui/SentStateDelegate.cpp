/*
 * Changes each cell's style by the row's StateRole value. Cells without that role and sent rows
 * keep the default look. Failed rows get a fixed text colour. In the state column, failed rows
 * also get a warning icon and unconfirmed rows an information icon.
 */
#include "history/ui/SentStateDelegate.h"

#include "history/SentMessagesModel.h"
#include "store/DBSms.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

void TSentStateDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant stateValue = index.data(TSentMessagesModel::StateRole);
    // A model without StateRole gives an invalid value, and the cell is left as styled.
    if (!stateValue.isValid())
        return;
    const auto state = TDBSms::TState(stateValue.toInt());
    if (state == TDBSms::TState::Sent)
        return;
    const bool failed = state == TDBSms::TState::Failed;
    // The selected row keeps its highlight colours, so it stays readable.
    if (failed)
        option->palette.setColor(QPalette::Text, QColor(0xB0, 0x1C, 0x1C));
    if (index.column() == TSentMessagesModel::StateColumn) {
        // The widget's style is used when there is one, otherwise the application's, so the icons
        // match the view.
        const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
        option->icon = style->standardIcon(failed ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation,
                                           nullptr, option->widget);
        // Without the HasDecoration flag the icon would not be drawn; 16×16 keeps the rows at text
        // height.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(16, 16);
    }
}
