// pagora-cli: the headless front end for scripts and administrators.
#include "app/AddinCommand.h"
#include "app/ContactsCommand.h"
#include "app/CountCommand.h"
#include "app/DialPlanCommand.h"
#include "app/DoctorCommand.h"
#include "app/GroupsCommand.h"
#include "app/SendCommand.h"
#include "app/ServiceRequestCommand.h"
#include "app/SigninCommand.h"
#include "history/HistoryCommand.h"
#include "settings/ConfigCommand.h"
#include "settings/TranslationCatalogue.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Prints the command list and returns 2, the bad-arguments code, so error paths can return it
// directly; help calls it with out and ignores the code.
int Usage(QTextStream &err)
{
    // The list is split over several tr() calls joined by newlines, so each part is a separate
    // string for the translators.
    err << Pagora::tr("Usage: pagora-cli COMMAND [ARGUMENTS]\n"
                      "Commands:\n"
                      "  send --to RECIPIENTS --text TEXT [OPTIONS]\n"
                      "                                  send an SMS (\"pagora-cli send --help\" for the options)\n"
                      "  count --text TEXT               print the encoding, the SMS segments and the\n"
                      "                                  characters that force UCS-2\n"
                      "  journal [--from DATE] [--to DATE] (--all | --id N ...)\n"
                      "                                  ask the gateway for the journal of SMS sent\n"
                      "  thread [--from DATE] [--to DATE] --to-numbers TEXT\n"
                      "                                  ask for the messages exchanged with numbers\n"
                      "  scheduled list [--from DATE] [--to DATE]\n"
                      "  scheduled command (--guid TEXT | --id N) [--new-date \"YYYY-MM-DD HH:MM\"]\n"
                      "                    [--delete | --hold | --release]\n"
                      "                                  list or change scheduled SMS at the gateway\n"
                      "  contacts books | list BOOK | search TEXT [--book BOOK ...]\n"
                      "                                  the provider's address books and contacts\n"
                      "  dialplan test [--file FILE] NUMBER...\n"
                      "                                  print how the dial plan converts each number,\n"
                      "                                  one step a line\n"
                      "  dialplan check [FILE]           check that every pattern of a dial plan is valid\n"
                      "  config get NAME                 print a setting as the program reads it\n"
                      "  config set [--machine] NAME VALUE\n"
                      "                                  write a setting (--machine: for every user)\n"
                      "  config list                     print every setting\n"
                      "  signin google [--no-browser]    sign in to Google in the browser for the Gmail provider")
        << '\n'
        << Pagora::tr("  signin microsoft [--no-browser | --device-code]\n"
                      "                                  sign in to Microsoft 365 in the browser, or with a code\n"
                      "                                  on another device")
        << '\n'
        << Pagora::tr("  history [--from DATE] [--to DATE] [--search TEXT] [--json]\n"
                      "                                  list the SMS sent from this computer, newest first")
        << '\n'
        << Pagora::tr("  groups list | show NAME | create NAME | rename NAME NEW | delete NAME\n"
                      "  groups add NAME ENTRY... | remove NAME ENTRY...\n"
                      "                                  the local groups, whose names send to their members")
        << '\n'
        << Pagora::tr("  addin register|unregister [LIBRARY]\n"
                      "                                  register the groupware add-in for every user of this\n"
                      "                                  computer, or remove it")
        << '\n'
        << Pagora::tr("  doctor [--json] [--send-test NUMBER]\n"
                      "                                  check the connection of the chosen provider step by\n"
                      "                                  step and name the step that fails")
        << Qt::endl;
    return 2;
}

} // namespace

// Dispatches on the first argument to a command's Run function, passing it the remaining arguments
// and returning its exit code as the process's.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Pagora"_s);
    QCoreApplication::setOrganizationName(u"Velmar"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(PAGORA_VERSION));
    // The language setting is applied before anything is written, so usage and error text appear
    // in the chosen language.
    TTranslationCatalogue::UseLanguageSetting();

    // Both streams write through the C standard handles; Qt::endl flushes them, which matters
    // because the process exits right after a command returns.
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name; an empty list means no command was given, which is a usage
    // error.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return Usage(err);

    // Only the first argument is matched as a command, exactly and with case; a --version or
    // --help further along is passed to the command.
    const QString &command = arguments.first();
    if (command == "--version"_L1) {
        out << "pagora-cli " << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    }
    // send and count are the only commands given stdin as well as the output streams.
    if (command == "send"_L1) {
        QTextStream in(stdin);
        return RunSendCommand(arguments.mid(1), in, out, err);
    }
    if (command == "count"_L1) {
        QTextStream in(stdin);
        return RunCountCommand(arguments.mid(1), in, out, err);
    }
    if (command == "journal"_L1)
        return RunJournalCommand(arguments.mid(1), out, err);
    if (command == "thread"_L1)
        return RunThreadCommand(arguments.mid(1), out, err);
    if (command == "scheduled"_L1)
        return RunScheduledCommand(arguments.mid(1), out, err);
    if (command == "contacts"_L1)
        return RunContactsCommand(arguments.mid(1), out, err);
    if (command == "groups"_L1)
        return RunGroupsCommand(arguments.mid(1), out, err);
    if (command == "dialplan"_L1)
        return RunDialPlanCommand(arguments.mid(1), out, err);
    if (command == "config"_L1)
        return RunConfigCommand(arguments.mid(1), out, err);
    if (command == "signin"_L1)
        return RunSigninCommand(arguments.mid(1), out, err);
    if (command == "history"_L1)
        return RunHistoryCommand(arguments.mid(1), out, err);
    if (command == "addin"_L1)
        return RunAddinCommand(arguments.mid(1), out, err);
    if (command == "doctor"_L1)
        return RunDoctorCommand(arguments.mid(1), out, err);
    // Help asked for goes to out with exit code 0, unlike the usage printed on errors, which goes
    // to err with exit code 2.
    if (command == "--help"_L1 || command == "-h"_L1 || command == "help"_L1) {
        Usage(out);
        return 0;
    }
    // An unknown command is named first; the usage then follows on err and the process exits with
    // 2.
    err << Pagora::tr("Unknown command \"%1\".").arg(command) << Qt::endl;
    return Usage(err);
}
