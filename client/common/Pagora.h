#pragma once

#include <QCoreApplication>

// The context of every user-visible text: Pagora::tr("Send SMS"). One
// context keeps each English text translated once for the whole program.
class Pagora
{
    Q_DECLARE_TR_FUNCTIONS(Pagora)
};
