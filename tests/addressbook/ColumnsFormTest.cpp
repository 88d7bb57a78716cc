/*
 * Checks TColumnsForm against the stored default column selection. It verifies which boxes start
 * ticked and that box 0 is disabled. It also checks that CollectChosenColumns reads the boxes back
 * as a list indexed like the input and always ColumnCount long.
 */
#include "addressbook/ui/ColumnsForm.h"

#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QCheckBox>

using namespace Qt::Literals::StringLiterals;

TEST(ColumnsForm, DefaultColumnsAreTickedAndReadBackByIndex)
{
    TempSettingsStore settings;
    TColumnsForm window(nullptr, TApplicationSettings::GetSelectedContactColumns());
    EXPECT_EQ(window.windowTitle(), u"Column selection"_s);
    QStringList ticked;
    for (int index = 0; index < TColumnsForm::ColumnCount; ++index) {
        if (window.CheckBox(index)->isChecked())
            ticked.append(window.CheckBox(index)->objectName());
    }
    EXPECT_EQ(ticked, (QStringList{u"cbDisplayName"_s, u"cbMobilePhoneNumber"_s, u"cbOfficePhoneNumber"_s,
                                   u"cbHomePhoneNumber"_s, u"cbOtherPhoneNumber"_s}));
    // Box 0 is the display name. It stays ticked and cannot be changed.
    EXPECT_FALSE(window.CheckBox(0)->isEnabled());
    EXPECT_EQ(window.CheckBox(7)->text(), u"Assistant's phone number"_s);

    window.CheckBox(20)->setChecked(true);
    window.CheckBox(3)->setChecked(false);
    // The expected result is the defaults with the two boxes just changed flipped.
    QList<bool> expected = TApplicationSettings::GetSelectedContactColumns();
    expected[20] = true;
    expected[3] = false;
    EXPECT_EQ(window.CollectChosenColumns(), expected);

    // A short list reads as unticked for the missing columns.
    TColumnsForm shortList(nullptr, {true, true});
    EXPECT_TRUE(shortList.CheckBox(1)->isChecked());
    EXPECT_FALSE(shortList.CheckBox(20)->isChecked());
    // The result is padded to ColumnCount even though the input had only two entries.
    EXPECT_EQ(shortList.CollectChosenColumns().size(), TColumnsForm::ColumnCount);
}
