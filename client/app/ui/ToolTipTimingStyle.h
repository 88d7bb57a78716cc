#pragma once

#include <QProxyStyle>

// The application's style with the program's tool-tip timing: a tip shows
// as soon as the pointer rests on a control (and hides after Qt's ten
// seconds).
class TToolTipTimingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
