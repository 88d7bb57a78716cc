/*
 * Builds the frameless About dialog. The constructor lays out white labels and a Close button, and
 * paintEvent draws a gradient behind them. showEvent centres the dialog on its owner each time it
 * appears. A mouse press or any key accepts it.
 */
#include "app/ui/AboutForm.h"

#include "common/Pagora.h"
#include "settings/TranslationCatalogue.h"

#include <QDate>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;

} // namespace

TfrmAbout::TfrmAbout(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(u"frmAbout"_s);
    setFixedSize(kWidth, kHeight);
    // This comes before the tr() calls below so that the labels come out in the configured
    // language.
    TTranslationCatalogue::UseLanguageSetting();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 30);
    auto *name = new QLabel(Pagora::tr("Pagora"), this);
    name->setObjectName(u"UProgramName"_s);
    QFont big = name->font();
    // The program name is drawn bold at three times the label font's point size.
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name);
    layout->addStretch();
    UVersion = new QLabel(Pagora::tr("Version: %1").arg(QStringLiteral(PAGORA_VERSION)), this);
    UVersion->setObjectName(u"UVersion"_s);
    layout->addWidget(UVersion);
    // The year is taken from the current date when the dialog is built.
    UCopyright = new QLabel(u"© Velmar "_s + QDate::currentDate().toString(u"yyyy"_s), this);
    UCopyright->setObjectName(u"UCopyright"_s);
    layout->addWidget(UCopyright);
    // The window has no frame: its own button closes it (any key does too).
    auto *close = new QPushButton(Pagora::tr("Close"), this);
    close->setObjectName(u"UbtnClose"_s);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The labels get white text to stand out on the dark gradient; the button keeps the style's
    // colours.
    for (QLabel *label : {name, UVersion, UCopyright}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(colours);
    }
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Puts the dialog's centre on the owner's frame centre; without an owner the dialog stays
    // where the system placed it.
    if (const QWidget *owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
}

void TfrmAbout::paintEvent(QPaintEvent *)
{
    // The splash: a plain gradient stretched over the whole window.
    QPainter painter(this);
    // The gradient runs diagonally from the top-left to the bottom-right corner, blending the two
    // colours set at its ends.
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    gradient.setColorAt(1, QColor(0x2e, 0x86, 0x8c));
    painter.fillRect(rect(), gradient);
}

void TfrmAbout::mousePressEvent(QMouseEvent *)
{
    // A press on the dialog itself accepts it, so closing this way counts as acceptance.
    accept();
}

void TfrmAbout::keyPressEvent(QKeyEvent *)
{
    // Every key accepts, Escape included, so the dialog never ends as rejected from the keyboard.
    accept();
}
