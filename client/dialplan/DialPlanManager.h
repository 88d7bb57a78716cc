#pragma once

#include "dialplan/DialPattern.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The dial plan: an ordered list of patterns that rewrites phone numbers, and
// its XML file (DialPlan.xml). Load and save failures never throw: they return
// false and leave a readable LastError().
class TDialPlanManager
{
public:
    TDialPlanManager() = default;

    // Replaces the plan with the file's patterns. On failure the plan stays.
    bool LoadFromXml(const QString &fromXmlFile);
    bool SaveToXml(const QString &toXmlFile);

    // The same on bytes: the file's content.
    bool LoadFromXmlText(const QByteArray &xml);
    QByteArray ToXmlText() const;

    // Runs the number through the enabled patterns in order; a matching final
    // pattern ends the run. Throws Exception when a pattern it reaches is not
    // a valid expression.
    QString ConvertNumber(const QString &phoneNumber) const;
    QString ConvertNumber(QString &&phoneNumber) const;

    // The readable error (TDialPattern::PatternError) of every pattern that
    // is not a valid expression, enabled or not, in plan order; empty when
    // every pattern can be used. The editor refuses to import such a plan.
    QStringList PatternErrors() const;

    // In plan order; the editor changes the plan through it.
    QList<TDialPattern> &PatternList() { return fPatternList; }
    const QList<TDialPattern> &PatternList() const { return fPatternList; }

    const QString &LastError() const { return fLastError; }

private:
    QList<TDialPattern> fPatternList;
    QString fLastError;
};
