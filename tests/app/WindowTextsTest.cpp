/*
 * Checks every window listed by AllWindows in English, German and French. At each window's
 * smallest size, labels, column titles, toolbar buttons and titles must not be cut, and every
 * control must have a name for screen readers. A separate test checks that choosing a send time
 * does not widen the composition window. The fixture sets SMTP settings, a message box that
 * answers Ok and a session with fake connections, then applies the language from the test
 * parameter. ForEachWindow makes, shows, shrinks and lays out each window in turn before handing
 * it to a check.
 */
#include "AllWindows.h"

#include "app/ui/frmNewSMS.h"
#include "common/ui/MessageBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every window in English, German and French, at its smallest size: what a
// user reads and what a screen reader says.
class WindowTextsTest : public ::testing::TestWithParam<QString>
{
protected:
    // Members are built before this body runs, so the settings written here go into the temporary
    // store. Both the application setting and the translation catalogue get the language, so the
    // windows show the chosen one.
    WindowTextsTest()
    {
        TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
        TApplicationSettings::SetSMSGateway(u"sms@gateway.example.com"_s);
        TMessageBox::SetAnswerer([](const TMessageBox::Shown &) { return QMessageBox::Ok; });
        session.SetConnectionFactory([](int) { return std::make_shared<FakeMailConnection>(); });
        TApplicationSettings::SetLanguage(GetParam());
        TTranslationCatalogue::SetLanguage(GetParam());
    }

    // The language goes back to English for later tests. The session is shut down and must finish
    // within 30 seconds, and the message-box answerer is cleared last.
    ~WindowTextsTest() override
    {
        TTranslationCatalogue::SetLanguage(u"en"_s);
        session.Shutdown();
        EXPECT_TRUE(session.Finish(30000));
        TMessageBox::SetAnswerer({});
    }

    // Each window shown at its smallest size, laid out; `check` looks at it.
    void ForEachWindow(const std::function<void(const QString &, QWidget &)> &check)
    {
        for (const TWindowMaker &maker : AllWindows()) {
            SCOPED_TRACE(maker.Name.toStdString());
            // Each window is made fresh from its maker with the session, the database and the
            // temporary folder. The unique_ptr destroys it at the end of the iteration.
            std::unique_ptr<QWidget> window = maker.Make(session, store, dir.path());
            window->show();
            // An ASSERT here returns from ForEachWindow, so a window that never appears also stops
            // the checks of the remaining windows.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            // The smallest size is the larger of the minimum size hint and any explicit minimum
            // size. Activating the layout applies the new size to the children before the check
            // measures them.
            window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
            if (window->layout())
                window->layout()->activate();
            check(maker.Name, *window);
            window->hide();
        }
    }

    TempSettingsStore settings;
    QTemporaryDir dir;
    // This is built from dir, so dir must be declared before it, because members are constructed
    // in declaration order.
    TDBConnection store{dir.filePath(u"db"_s)};
    TProviderSession session;
};

// Any button, line edit, combo box, spin box, item view, rich text edit or slider counts as a
// control. Only these are checked for a screen-reader name.
bool Interactive(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget);
}

TEST_P(WindowTextsTest, NoTextIsCutAtTheSmallestSize)
{
    ForEachWindow([](const QString &, QWidget &window) {
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            // Labels that are hidden, wrap words, are empty, have an Ignored horizontal size
            // policy or show a picture are not checked.
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() ||
                label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored || !label->pixmap().isNull())
                continue;
            // A label narrower than its minimum size hint cannot show its text whole.
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << "label cut: " << label->text().toStdString();
        }
        for (const QHeaderView *header : window.findChildren<QHeaderView *>()) {
            if (!header->isVisible() || header->orientation() != Qt::Horizontal)
                continue;
            for (int section = 0; section < header->count(); ++section) {
                // When the header stretches its last section, every section is skipped, not only
                // the last one.
                if (header->isSectionHidden(section) || header->stretchLastSection())
                    continue;
                EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section))
                    << "column title cut: "
                    << header->model()->headerData(section, Qt::Horizontal).toString().toStdString();
            }
        }
        for (QToolBar *bar : window.findChildren<QToolBar *>()) {
            for (QAction *action : bar->actions()) {
                // A toolbar that is too narrow moves actions into its extension menu and hides
                // their buttons, so a visible action with a hidden button has been folded away.
                if (QWidget *button = bar->widgetForAction(action); button && action->isVisible()) {
                    EXPECT_TRUE(button->isVisible()) << "folded away: " << action->text().toStdString();
                }
            }
        }
        // The title bar also holds the window manager's buttons.
        const QString title = window.windowTitle();
        // The title needs 100 pixels beyond its width in the window's font. For example, a title
        // 250 pixels wide needs a window at least 350 pixels wide.
        EXPECT_GE(window.width(), window.fontMetrics().horizontalAdvance(title) + 100)
            << "title wider than the window: " << title.toStdString();
    });
}

TEST_P(WindowTextsTest, EveryControlHasANameForScreenReaders)
{
    ForEachWindow([](const QString &, QWidget &window) {
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            // Hidden widgets, non-controls, widgets that cannot take focus and any widget whose
            // parent is a spin box are skipped.
            if (!widget->isVisible() || !Interactive(widget) || widget->focusPolicy() == Qt::NoFocus ||
                qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
                continue; // a spin box's own line edit is read as part of it
            // An ASSERT here returns only from the lambda, so the rest of this window is skipped
            // but later windows are still checked.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            QString name = accessible->text(QAccessible::Name);
            // A text field says what it holds when nothing names it otherwise.
            if (name.isEmpty())
                name = accessible->text(QAccessible::Description);
            EXPECT_FALSE(name.trimmed().isEmpty())
                << "no name: " << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
        // The status bar's panels are read as text.
        for (const QLabel *label : window.findChildren<QLabel *>(QRegularExpression(u"^UStatusPanel"_s))) {
            // queryAccessibleInterface takes a non-const pointer, hence the const_cast. The label
            // is only read.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label));
            EXPECT_EQ(accessible->role(), QAccessible::StaticText);
            EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
        }
    });
}

// Choosing to send later shows the date and time without widening the
// composition window, in every language.
TEST_P(WindowTextsTest, ASendTimeKeepsTheCompositionWindowsWidth)
{
    // This window is built directly, not through AllWindows, and keeps the size it opens with
    // instead of being shrunk.
    TfrmNewSMS window(session);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int width = window.width();
    auto *sendTime = window.findChild<QComboBox *>(u"UcbScheduledSMS"_s);
    // Index 1 must show UpnlScheduledSMS. The assertion makes sure the panel appeared before the
    // widths are compared.
    sendTime->setCurrentIndex(1);
    ASSERT_TRUE(window.findChild<QWidget *>(u"UpnlScheduledSMS"_s)->isVisible());
    // Activating the layout applies the panel's size now, so the width is read after the relayout
    // and not before a pending one.
    window.layout()->activate();
    EXPECT_EQ(window.width(), width);
    EXPECT_LE(window.minimumSizeHint().width(), width);
}

// Each instance is named after its language code, for example
// Languages/WindowTextsTest.NoTextIsCutAtTheSmallestSize/de.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTextsTest, ::testing::Values(u"en"_s, u"de"_s, u"fr"_s),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace
