#pragma once

#include <QString>
#include <QStringList>

// The client's command line, as the add-in writes it:
//   -ph NUMBERS   recipients for the recipient box ("_" stands for a blank)
//   -t TEXT       message text, used only together with -ph ("_" likewise)
//   -re ADDRESS   e-mail address of a person to answer
//   -rn NAME      that person's display name
//   -s SUBJECT    subject of the mail being answered
//   sms:NUMBERS?body=TEXT
//                 an SMS link (RFC 5724) as a desktop hands it over: the
//                 numbers (separated by commas) and the text, percent-encoded;
//                 its values are taken as they stand ("_" stays)
// Options are matched without regard to case; the argument after an option is
// its value (empty at the end of the line); a repeated option overwrites the
// earlier value; anything else is skipped.
class TCommandLine
{
public:
    // `arguments` without the program name.
    static TCommandLine Parse(const QStringList &arguments);

    QString Phone;
    QString Text;
    QString ReplyEmail;
    QString ReplyName;
    QString Subject;
    // Phone and Text came from an SMS link: no "_" stands for a blank.
    bool Verbatim = false;

    bool FillsFromReply() const { return !ReplyEmail.isEmpty(); }
    bool FillsFromPhone() const { return !Phone.isEmpty(); }
    // The values as they go into the window: every "_" becomes a blank.
    QString RecipientsText() const;
    QString MessageText() const;

    bool operator==(const TCommandLine &) const = default;
};
