#pragma once

#include <QStringList>
#include <QTextStream>

// "pagora-cli groups": the local groups, for scripts and administrators.
//   groups list                    one group name a line
//   groups show NAME               one member a line: name, a tab, the number
//   groups create NAME
//   groups rename NAME NEW
//   groups add NAME ENTRY...       entries as the recipient box takes them
//                                  ("Name <number>" or a number), checked as
//                                  for sending; numbers already in the group
//                                  are named on `err` and left out
//   groups remove NAME ENTRY...    the members with the entries' number keys
//   groups delete NAME
// NAME is found as a typed group name is when sending: spelt exactly, else in
// other letter case. The names follow the groups editor's rules: not empty,
// unique without regard to letter case, and the last group deleted leaves an
// empty "Default". Each change is one transaction. Exit codes: 0 done; 1 the
// store cannot be opened or did not take the change (nothing changed); 2 bad
// input (nothing changed).
int RunGroupsCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
