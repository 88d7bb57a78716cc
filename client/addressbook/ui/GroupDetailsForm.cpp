/*
 * Shows one group's members in a read-only two-column table (display name and phone number) and
 * sizes the window to fit. There is one row per member, in the order Group.Contacts() gives.
 * Columns are first fitted to their content and then clamped. The window size is worked out last
 * from the fixed row height, the paddings, the header and the clamped widths, so it must stay
 * after the table is filled.
 */
#include "addressbook/ui/GroupDetailsForm.h"

#include "addressbook/GroupShownName.h"
#include "common/Pagora.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fitted widths are held between these two values, so a long name cannot make a column wider than
// 200 and a short one cannot make it narrower than 100.
constexpr int kMinColumnWidth = 100;
constexpr int kMaxColumnWidth = 200;
constexpr int kTopPadding = 3;
constexpr int kBottomPadding = 0;
// Pixels added to the height for the Close button row.
constexpr int kButtonArea = 66;
// The title bar's icon and buttons beside the title.
constexpr int kTitleBarExtras = 140;

} // namespace

TGroupDetailsForm::TGroupDetailsForm(QWidget *AOwner, const TDBGroup &Group) : QDialog(AOwner)
{
    setObjectName(u"GroupDetailsForm"_s);
    setWindowTitle(Pagora::tr("Group details: %1").arg(GroupShownName(Group.Name())));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, kTopPadding, 6, kBottomPadding);
    // The row count is fixed from the member count up front. An empty group shows only the header.
    fList = new QTableWidget(int(Group.Contacts().size()), 2, this);
    fList->setObjectName(u"lvDetails"_s);
    fList->setHorizontalHeaderLabels({Pagora::tr("Display name"), Pagora::tr("Phone number")});
    fList->setShowGrid(true);
    fList->verticalHeader()->setVisible(false);
    // Setting both the minimum and the default to RowHeight makes each row exactly as tall as the
    // height formula below assumes.
    fList->verticalHeader()->setMinimumSectionSize(RowHeight);
    fList->verticalHeader()->setDefaultSectionSize(RowHeight);
    fList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fList->setSelectionBehavior(QAbstractItemView::SelectRows);
    int row = 0;
    for (const TDBContact &member : Group.Contacts()) {
        fList->setItem(row, 0, new QTableWidgetItem(member.Dispalayname()));
        fList->setItem(row, 1, new QTableWidgetItem(member.PhoneNumber()));
        ++row;
    }
    fList->resizeColumnsToContents();
    for (int column = 0; column < 2; ++column)
        fList->setColumnWidth(column, std::clamp(fList->columnWidth(column), kMinColumnWidth, kMaxColumnWidth));
    layout->addWidget(fList, 1);

    auto *buttons = new QHBoxLayout;
    bClose = new QPushButton(Pagora::tr("Close"), this);
    bClose->setObjectName(u"bClose"_s);
    bClose->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(bClose);
    layout->addLayout(buttons);
    connect(bClose, &QPushButton::clicked, this, &QDialog::accept);
    // Wide texts cut by a narrowed column must not leave stale pixels behind.
    connect(fList->horizontalHeader(), &QHeaderView::sectionResized, fList->viewport(), qOverload<>(&QWidget::update));

    // With 10 members and a 20-pixel header the height is 160 + 3 + 0 + 20 + 66 = 249. With 40
    // members it passes 500, the window is capped at MaxHeight and the table scrolls.
    const int height = int(Group.Contacts().size()) * RowHeight + kTopPadding + kBottomPadding +
                       fList->horizontalHeader()->sizeHint().height() + kButtonArea;
    // The 12 matches the 6-pixel left and right margins. The scroll bar's width is always counted,
    // so a capped, scrolling table does not cover the second column.
    const int width = fList->columnWidth(0) + fList->columnWidth(1) + 2 * fList->frameWidth() + 12 +
                      fList->verticalScrollBar()->sizeHint().width();
    // The title shows whole: the group's name is what the window is about.
    const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarExtras;
    // The window is never narrower than 260 pixels, even when both the columns and the title are
    // short.
    resize(std::max({width, titleWidth, 260}), std::min(height, MaxHeight));
}
